/*
 * Forwards free-function calls to the one Activity object held behind current(), and turns a
 * missing activity or an unanswered method into a failure value. setActivity replaces that object
 * and destroys the one before it.
 */
#include "services/Activity.h"

#include "base/Log.h"

namespace zelt {
namespace {

std::unique_ptr<Activity>& current()
{
    static std::unique_ptr<Activity> activity;
    return activity;
}

void reportMissingMethod(const char* method)
{
    log::debug("Activity.cpp {}: error to get methodInfo", method);
}

std::string text(std::optional<std::string> (Activity::*method)(), const char* name)
{
    std::optional<std::string> answer;
    if (current())
        answer = (current().get()->*method)();
    // An empty string counts as an answer and passes through unlogged; the log line is for a
    // missing activity or a missing value.
    if (!answer) {
        reportMissingMethod(name);
        return {};
    }
    return *answer;
}

} // namespace

void setActivity(std::unique_ptr<Activity> activity)
{
    current() = std::move(activity);
}

std::string getSdcardPath()
{
    return text(&Activity::getSDPath, "getSDPath");
}

bool isFirstRun()
{
    log::debug("------------------------------------------------------------isFirstRun ");
    return text(&Activity::isFirstRun, "isFirstRun") == "ok";
}

void copyFileToSDCard()
{
    if (!current() || !current()->copyFileToSDCard())
        reportMissingMethod("copyFileToSDCard");
}

void callSetupAPK(const char* path)
{
    // A null path becomes an empty text because a std::string cannot be built from null. The
    // activity's own result is not used here.
    if (current())
        current()->setupAPK(path ? path : "");
}

std::string getToken()
{
    return text(&Activity::getToken, "getToken");
}

std::string getUserName()
{
    return text(&Activity::getUserName, "getUserName");
}

std::string getUID()
{
    return text(&Activity::getUID, "getUID");
}

void buyGold(int amount, const char* product, const char* userId, int zone, int billNo, int chargeId)
{
    if (!current() || !current()->buyGold(amount, product ? product : "", userId ? userId : "", zone, billNo, chargeId))
        reportMissingMethod("buyGold");
}

} // namespace zelt
