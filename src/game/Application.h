#pragma once

#include <string>

namespace zelt {

class Director;

/// The game as the engine runs it: the hooks by which a host starts it and tells it of the background.
class Application {
public:
    /// The storage path the activity reported, and the activity's class path, which is not used.
    static void setAndroid_sdcardpath(const std::string& path, const std::string& classPath);

    /// Starts every service and the game timer, and hands the director's background hooks to this object.
    bool applicationDidFinishLaunching(Director& director);
    void applicationDidEnterBackground();
    void applicationWillEnterForeground();

    /// Releases every service, once the frame loop has ended.
    void applicationWillTerminate();

private:
    Director* m_director = nullptr;
};

} // namespace zelt
