#pragma once
/// The platform's game service (player sign-in, its achievements screen). A desktop has none: a
/// sign-in is answered "refused" on the next frame's web turn, and nothing else does anything.

#include <functional>
#include <string>

namespace platform {

class GameService {
public:
    GameService() = delete;
    /// Asks to sign the local player in; `answer` gets whether it worked.
    static void signIn(std::function<void(bool)> answer);
    static bool signedIn();
    static std::string playerName();
    static void showAchievements();
    /// How many sign-ins were asked for in this run (for tests).
    static int requests();
};

} // namespace platform
