#pragma once
/// The real game, headless, on a save of its own in a temporary folder: the same scenes, builders and
/// store a player has, driven frame by frame, so that the benchmarks time what the game does.

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Host;
}

namespace bench {

using Clock = std::chrono::steady_clock;

inline double millisecondsSince(Clock::time_point t0) {
    return std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
}

double median(std::vector<double> v);

/// Every ItemNumber of the five item tables, in table order.
std::vector<int> everyItem();
/// "I" and the numbers joined by "I", as the game saves its lists.
std::string itemList(const std::vector<int>& numbers);

/// One game for the whole run: a Host is made once per process.
class GameSession {
public:
    /// The game started on a played-in save (the tutorial done, English), in the home, headless.
    static GameSession& shared();
    /// The same game in a window of its own (the only game of a child process).
    static std::unique_ptr<GameSession> windowed();

    engine::Host& host() { return *host_; }

    /// Owns and places every item of the tables, with both locations bought.
    void ownEverything();
    /// Owns and places the starter items only.
    void ownStarters();

    /// Runs `count` frames of 1/60 s; returns the milliseconds they took.
    double frames(int count);
    /// Asks for `scene` and runs frames until it is the scene shown, then `after` more; returns the
    /// milliseconds of that work, from the request to the last of those frames.
    double enter(const std::string& scene, int after);
    /// The store scene opened at the store's tab `tab` (1 the home's … 6 the tent's); the
    /// milliseconds as for `enter`.
    double openStore(int tab, int after);
    /// The store scene opened on the inventory at location tab `tab` (0 the home's … 4 the tent's).
    double openInventory(int tab, int after);

    /// The pixel size of the window.
    int width() const;
    int height() const;

    ~GameSession();

private:
    explicit GameSession(bool headless);

    std::filesystem::path home_;
    std::unique_ptr<engine::Host> host_;
};

/// Prints a figure against its limit as one line a reader can find, with the floor it was measured
/// beside when there is one: "LIMIT name: 87.30 ms <= 150 ms  pass  (floor: empty scene 2.10 ms)".
bool reportLimit(const std::string& what, double value, double limit, const char* unit,
                 const std::string& floor = {});

} // namespace bench
