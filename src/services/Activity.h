#pragma once

#include <memory>
#include <optional>
#include <string>

namespace zelt {

/// The static methods of the application's Java activity, as the host answers them. Each answers nothing (nullopt or
/// false) when the activity lacks the method; the glue below turns that into its failure value.
class Activity {
public:
    virtual ~Activity() = default;

    virtual std::optional<std::string> getSDPath() = 0;
    virtual std::optional<std::string> isFirstRun() = 0;
    virtual bool copyFileToSDCard() = 0;
    virtual bool setupAPK(const std::string& path) = 0;
    virtual std::optional<std::string> getToken() = 0;
    virtual std::optional<std::string> getUserName() = 0;
    virtual std::optional<std::string> getUID() = 0;
    virtual bool buyGold(int amount, const std::string& product, const std::string& userId, int zone, int billNo,
                         int chargeId) = 0;
};

/// The activity that the glue calls; the host sets it before the game starts. Without one every call fails.
void setActivity(std::unique_ptr<Activity> activity);

// The glue: one function a method, each with the failure value the game relies on.

/// The external storage path; empty when the activity gives none.
std::string getSdcardPath();
/// True only when the activity answers exactly "ok".
bool isFirstRun();
/// Starts the first-run copy; the activity reports its progress and its end through the update service.
void copyFileToSDCard();
/// Hands a downloaded application package to the activity's installer.
void callSetupAPK(const char* path);
std::string getToken();
std::string getUserName();
/// The store platform's user id; empty when there is none.
std::string getUID();
void buyGold(int amount, const char* product, const char* userId, int zone, int billNo, int chargeId);

} // namespace zelt
