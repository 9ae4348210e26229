// The game side of the playtest driver: the real game, headless, with simulated time that runs as fast
// as it can, and a command loop in place of the player.

#include "child.h"

#include "game.h"
#include "script.h"

#include "engine/app/host.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/device.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/render/text_mesh.h"
#include "engine/ui/canvas.h"
#include "engine/ui/hit.h"
#include "engine/ui/label.h"
#include "engine/ui/rect.h"
#include "platform/clock.h"
#include "platform/http.h"
#include "platform/links.h"
#include "platform/notifications/notifications.h"
#include "platform/service_address.h"
#include "platform/store.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <iostream>
#include <thread>
#include <unistd.h>
#include <utility>

using nlohmann::json;

namespace playtest {
namespace {

// Runs a game inside one process and turns command lines into JSON answers. runChild reads a line
// and parses it, Session::handle acts on the host, and answer() writes one line back before the
// next line is read. Simulated time passes in Session::frames, so commands that feed input run
// frames before they return and the next command sees their effect. Touches go in window
// coordinates, either given as numbers or looked up from a target's path. The run ends on
// `__quit`, on the game's own wish to quit or at the end of the input, and the first two also
// report the clock for the next run.
constexpr float frameTime = 1.0f / 60;

// Gives at least one part: "" yields one empty name, and "a//b" yields "a", "" and "b".
std::vector<std::string> splitPath(const std::string& path) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (;;) {
        std::size_t slash = path.find('/', start);
        parts.push_back(path.substr(start, slash == std::string::npos ? std::string::npos : slash - start));
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return parts;
}

/// Whether `want` (names joined by '/') is a run of whole names within `path`.
bool pathHas(const std::string& path, const std::string& want) {
    auto have = splitPath(path), parts = splitPath(want);
    if (parts.size() > have.size()) return false;
    // With path "HUD/Bar/StoreButton" and want "Bar/StoreButton", i = 0 fails on "HUD" and i = 1
    // matches both names. "Store" alone matches nothing, because names are compared whole.
    for (std::size_t i = 0; i + parts.size() <= have.size(); ++i) {
        bool all = true;
        for (std::size_t k = 0; k < parts.size() && all; ++k) all = have[i + k] == parts[k];
        if (all) return true;
    }
    return false;
}

/// A number as scripts write it, read the same in every locale.
double number(const std::string& text, const char* what) {
    double v = 0;
    const char* end = text.data() + text.size();
    // from_chars stops at the first character that is no part of a number, so `p != end` is what
    // refuses "12px". It also reads "inf" and "nan", which isfinite then refuses. Empty text comes
    // back as an error code.
    auto [p, ec] = std::from_chars(text.data(), end, v);
    if (ec != std::errc() || p != end || !std::isfinite(v))
        throw std::invalid_argument(fmt::format("{} must be a number, not '{}'", what, text));
    return v;
}

/// A local time as the command line and `clock` write it: 2026-12-26T12:00:00 (or any form the clock
/// reads).
std::optional<platform::Ticks> parseLocal(const std::string& text) {
    // The time of day starts at zero so that a date alone means midnight.
    int y, mo, d, h = 0, mi = 0, sec = 0;
    char tail = 0;
    // `tail` catches a character after the seconds: "2026-12-26T12:00:00" fills 6 fields and
    // "2026-12-26" fills 3, but "2026-12-26T12:00:00Z" fills 7 and goes on to parseTime, as does a
    // time without seconds, which fills 5.
    int n = std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%c", &y, &mo, &d, &h, &mi, &sec, &tail);
    if (n == 6 || n == 3) return platform::fromCivil(y, mo, d, h, mi, sec);
    return platform::parseTime(text);
}

// One started game and the state its commands share. The link opener registered in the constructor
// holds `this`, so a Session must stay where it was built and take the opener back when it goes.
class Session {
public:
    explicit Session(const Options& options) {
        // Offline unless a service is named: the environment does not reach a script.
        platform::setServiceBase(options.service);
        // A page a script opens goes nowhere: a run opens no browser on the machine it runs on.
        platform::Links::setProgram("true");
        // Decides whether frames() may slow down to real time; without a service it runs
        // unthrottled.
        live_ = !options.service.empty();
        engine::HostOptions h;
        h.home = options.home;
        h.width = options.width;
        h.height = options.height;
        h.headless = true;
        h.seed = options.seed;
        if (!options.clock.empty()) {
            auto t = parseLocal(options.clock);
            if (!t) throw std::invalid_argument("--clock is not a time: " + options.clock);
            h.clock = *t;
        } else {
            // Without a given time the run begins at the present local time, and from there
            // frames() carries the clock on.
            h.clock = platform::clock().nowLocal();
        }
        // Links are noted for `opened`, never handed to a browser.
        platform::Links::setOpener([this](const std::string& link) {
            opened_.push_back(link);
            return true;
        });
        host_ = std::make_unique<engine::Host>(h);
        game::install(*host_);
        game::start(*host_);
        // One frame runs before any command, so the first command already meets a game that has
        // been through a frame.
        frames(1);
    }

    // The members are destroyed after this body, opened_ before host_. Taking the opener back
    // first keeps a link opened during the host's teardown from being written into a list that is
    // gone.
    ~Session() { platform::Links::setOpener({}); }

    // Carries out one command. A check that does not hold returns fail(), while wrong usage or a
    // bad number throws, and runChild turns the exception into a failed answer; the game goes on
    // in both cases.
    json handle(const Command& c) {
        const auto& w = c.words;
        // Counts the words after the command's name. It has to run before w or c.quoted is
        // indexed, since those accesses are not checked.
        auto need = [&](std::size_t n, const char* usage) {
            if (w.size() != n) throw std::invalid_argument(std::string("usage: ") + usage);
        };
        const std::string& n = c.name;
        // Nothing is left to do here: a Session that can handle a command has already started its
        // game.
        if (n == "__ready") return ok();
        if (n == "set") {
            need(2, "set KEY VALUE");
            json v = parseValue(w[1], c.quoted[1]);
            auto& s = host_->store();
            // Integers are tested first because is_number() is true for them too, and 3 would
            // otherwise be stored as a double. A value that is neither number, null nor string
            // makes the last get() throw, which becomes a failed answer.
            if (v.is_number_integer()) {
                s.setInt(w[0], v.get<std::int64_t>());
            } else if (v.is_number()) {
                s.setDouble(w[0], v.get<double>());
            } else if (v.is_null()) {
                s.remove(w[0]);
            } else {
                s.setString(w[0], v.get<std::string>());
            }
            s.commit();
            return ok();
        }
        if (n == "get" || n == "expect") {
            // The lookup comes before the word count is checked, so a missing key is read as ""
            // here and the result is dropped when need() throws.
            json have = stored(w.empty() ? "" : w[0]);
            if (n == "get") {
                need(1, "get KEY");
                json a = ok();
                a["value"] = have;
                return a;
            }
            need(2, "expect KEY VALUE");
            json want = parseValue(w[1], c.quoted[1]);
            if (valuesMatch(have, want)) return ok();
            return fail(fmt::format("{} is {}, not {}", w[0], have.dump(), want.dump()));
        }
        if (n == "wait") {
            need(1, "wait SECONDS");
            double s = number(w[0], "the seconds to wait");
            if (s < 0) throw std::invalid_argument("wait takes seconds from now on");
            // Waiting is rounded to whole frames: 0.5 seconds are 30 frames, 0.01 seconds (0.6
            // frames) become 1, and 0.005 seconds (0.3 frames) become none.
            frames(static_cast<int>(std::lround(s * 60)));
            return ok();
        }
        if (n == "clock") {
            need(1, "clock +26h | clock 2027-01-01T00:00:00");
            moveClock(w[0]);
            return ok();
        }
        if (n == "scene") {
            // `scene NAME` also checks that NAME is the scene shown.
            std::string shown = host_->world().activeSceneName();
            if (!w.empty() && w[0] != shown) return fail("the scene is " + shown + ", not " + w[0]);
            json a = ok();
            a["name"] = shown;
            return a;
        }
        if (n == "targets") {
            json list = json::array();
            for (auto& t : host_->input().targets()) {
                // A target without an object has no path to report.
                if (!t.object) continue;
                list.push_back({{"path", t.object->path()},
                                {"label", t.label},
                                {"x", std::lround(t.window.x)},
                                {"y", std::lround(t.window.y)}});
            }
            json a = ok();
            a["targets"] = list;
            return a;
        }
        if (n == "texts") {
            json a = ok();
            a["texts"] = texts();
            return a;
        }
        if (n == "tap") {
            engine::Vec2 at;
            // Two words are always read as coordinates, so a path has to be a single word. Any
            // other count passes an empty path on, which targetPoint refuses with the usage text.
            if (w.size() == 2) {
                at = point(w[0], w[1]);
                if (!reachableAt(at)) return fail(fmt::format("no touch would reach {} {}", w[0], w[1]));
            } else {
                at = targetPoint(w.size() == 1 ? w[0] : "");
            }
            // The press and the release each get a frame of their own; without the one between
            // them both would arrive in the same frame.
            input().pressAt(at);
            frames(1);
            input().release();
            frames(1);
            return ok();
        }
        if (n == "down") {
            need(2, "down X Y");
            // The touch stays down after the answer, so a script can hold or steer it with `wait`
            // and `move` until `up`. Unlike `tap`, this does not check that something lies at the
            // point.
            input().pressAt(point(w[0], w[1]));
            frames(1);
            return ok();
        }
        if (n == "move") {
            need(2, "move X Y");
            input().moveTo(point(w[0], w[1]));
            frames(1);
            return ok();
        }
        if (n == "up") {
            input().release();
            frames(1);
            return ok();
        }
        if (n == "drag") {
            if (w.size() != 2 && w.size() != 3) throw std::invalid_argument("usage: drag PATH PATH [STEPS]");
            // Fewer steps carry the finger across less of what lies between (1: straight there).
            int steps = w.size() > 2 ? static_cast<int>(number(w[2], "the drag's steps")) : 12;
            // The number was cut to a whole one: 2.9 gives 2 steps, and 0.5 gives 0, which is
            // refused here before drag() would divide by it.
            if (steps < 1) throw std::invalid_argument("a drag takes at least one step");
            // Both ends are looked up before the finger goes down, so the goal is where the second
            // target stood before the drag moved anything.
            drag(targetPoint(w[0]), targetPoint(w[1]), steps);
            return ok();
        }
        if (n == "wheel") {
            need(3, "wheel X Y STEPS");
            // No frame runs between the move and the wheel, so the game gets both in the same
            // frame.
            input().moveTo(point(w[0], w[1]));
            input().wheel({0, static_cast<float>(number(w[2], "the wheel's steps"))});
            frames(1);
            return ok();
        }
        if (n == "key") {
            need(1, "key NAME");
            input().key(w[0], true);
            frames(1);
            input().key(w[0], false);
            frames(1);
            return ok();
        }
        if (n == "type") {
            need(1, "type TEXT");
            input().text(w[0]);
            frames(1);
            return ok();
        }
        if (n == "tilt") {
            need(1, "tilt X");
            input().tilt(static_cast<float>(number(w[0], "the tilt")));
            frames(1);
            return ok();
        }
        if (n == "minimize" || n == "restore") {
            // Frames go on being run and the clock goes on moving while the host is paused, so
            // `wait` still passes time then.
            host_->setPaused(n == "minimize");
            frames(1);
            return ok();
        }
        if (n == "scheduled") {
            // `scheduled ID TIME` checks one reminder's local due time ("none": not scheduled).
            auto local = [](const platform::Notification& r) {
                // Due times are held in UTC, and the clock's present offset makes them local: with
                // an offset of two hours, a reminder for 10:00 UTC reads 12:00. The layout is the
                // one `clock` accepts, so a script can compare the two.
                auto c = platform::toCivil(r.fireUtc + platform::clock().utcOffset());
                return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", c.year, c.month, c.day, c.hour,
                                   c.minute, c.second);
            };
            auto& schedule = platform::notifications();
            if (w.size() == 2) {
                const auto* r = schedule.scheduled(static_cast<int>(number(w[0], "the id")));
                std::string have = r ? local(*r) : "none";
                if (have != w[1]) return fail(fmt::format("reminder {} is due {}, not {}", w[0], have, w[1]));
                return ok();
            }
            json list = json::array();
            for (const auto& r : schedule.scheduled())
                list.push_back(
                    {{"id", r.id}, {"time", local(r)}, {"title", r.title}, {"channel", r.channel}});
            json a = ok();
            a["scheduled"] = list;
            return a;
        }
        if (n == "opened") {
            // `opened` lists the links opened since the last `opened`; `opened LINK` checks that just
            // that one was (`*END`: a link that ends so), `opened none` that none was.
            auto links = std::exchange(opened_, {});
            // The list has been emptied by now, so a check that fails uses up the links just as
            // one that holds does.
            if (w.empty()) {
                json a = ok();
                a["opened"] = links;
                return a;
            }
            need(1, "opened [LINK|none]");
            const std::string& want = w[0];
            const bool matches = want == "none"      ? links.empty()
                                 : links.size() != 1 ? false
                                 : want.starts_with("*")
                                     ? links[0].ends_with(std::string_view(want).substr(1))
                                     : links[0] == want;
            if (!matches) return fail(fmt::format("opened {}, not {}", json(links).dump(), want));
            return ok();
        }
        if (n == "monkey") {
            need(1, "monkey SECONDS");
            monkey(number(w[0], "the seconds of random play"));
            return ok();
        }
        if (n == "back") {
            need(0, "back");
            return back();
        }
        if (n == "errors") {
            json a = ok();
            // The entries are copied and not cleared by this command.
            a["errors"] = host_->world().errors().entries;
            return a;
        }
        if (n == "shot") {
            need(1, "shot FILE");
            auto image = host_->capture();
            if (!engine::render::Device::savePng(image, w[0])) return fail("cannot write " + w[0]);
            return ok();
        }
        if (n == "size") {
            need(2, "size WIDTH HEIGHT");
            host_->resize(static_cast<int>(number(w[0], "the width")),
                          static_cast<int>(number(w[1], "the height")));
            frames(1);
            return ok();
        }
        return fail("unknown command: " + n);
    }

    /// The clock to carry over to the next run.
    std::string clockText() const {
        auto t = platform::toCivil(platform::clock().nowLocal());
        return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", t.year, t.month, t.day, t.hour, t.minute,
                           t.second);
    }

    // Destroys the host, and the running game with it. handle() must not be called afterwards, as
    // it uses host_ unchecked; quitRequested() may be, since it tests host_ first.
    void quit() { host_.reset(); }
    bool quitRequested() const { return host_ && host_->quitRequested(); }

private:
    engine::Input& input() { return host_->input(); }

    // Passes `count` sixtieths of a second, moving the host first and then the day's clock, so 60
    // frames are one second of play. The pace is decided anew each frame: with a request running,
    // a frame also sleeps about 16.7 ms, and full speed returns once none is left.
    void frames(int count) {
        for (int i = 0; i < count; ++i) {
            host_->frame(frameTime);
            // A live service answers in real time: while it is asked something, frames keep its pace
            // rather than outrunning it.
            if (live_ && host_->http().running() > 0)
                std::this_thread::sleep_for(std::chrono::microseconds(1'000'000 / 60));
            // The day's clock moves with the frames, as fast as they run.
            platform::clock().advance(platform::ticks::perSecond / 60);
        }
    }

    // Reads a value in the form parseValue's results are compared with: null for a key that is not
    // there, text as text. A number held as 3.0 comes back as 3, while 2.5 stays real because no
    // whole number equals it.
    json stored(const std::string& key) {
        auto& s = host_->store();
        if (!s.has(key)) return nullptr;
        if (s.holdsText(key)) return s.getString(key);
        // A number: whole numbers come back as integers.
        double real = s.getDouble(key);
        auto whole = s.getInt(key);
        if (static_cast<double>(whole) == real) return whole;
        return real;
    }

    void moveClock(const std::string& how) {
        if (!how.empty() && how[0] == '+') {
            char unit = how.back();
            if (std::string("smhd").find(unit) == std::string::npos)
                throw std::invalid_argument("clock +N takes a unit: s, m, h or d (clock +26h)");
            // Drops the sign and the unit: "+26h" leaves "26". A lone "+" never gets here, since
            // its last character is no unit, so the length is at least 2 and the subtraction
            // cannot wrap.
            double amount = number(how.substr(1, how.size() - 2), "the clock's step");
            double perUnit = unit == 's'   ? 1
                             : unit == 'm' ? 60
                             : unit == 'h' ? 3600
                             : unit == 'd' ? 86400
                                           : -1;
            if (perUnit < 0 || !(amount >= 0)) throw std::invalid_argument("clock +N with s, m, h or d");
            // "+26h" is 26 * 3600 = 93,600 seconds, or 936,000,000,000 ticks at 1e7 a second. The
            // clock jumps at once and no frame runs, so the game can notice only with a later
            // command that runs frames.
            platform::clock().advance(static_cast<platform::Ticks>(amount * perUnit * 1e7));
        } else {
            auto t = parseLocal(how);
            if (!t) throw std::invalid_argument("not a time: " + how);
            // An absolute time is not compared with the present one, so a script may ask for an
            // earlier time as well; only the "+" form refuses to go back.
            platform::clock().simulate(*t);
        }
    }

    static engine::Vec2 point(const std::string& x, const std::string& y) {
        return {static_cast<float>(number(x, "x")), static_cast<float>(number(y, "y"))};
    }

    /// What a touch at `window` would reach: an interface control, else a collider; null for nothing.
    engine::Object* reachableAt(engine::Vec2 window) {
        // The layout is refreshed first so that the hit test works on the present positions. The
        // interface is asked before the world, so a control wins over a collider at the same
        // point.
        engine::ui::layoutCanvases();
        if (auto hit = engine::ui::hitAt(window)) return hit.target;
        auto* camera = engine::render::Camera::main();
        // Without a main camera a window point has no place in the world, so only interface
        // controls can be reached.
        if (!camera) return nullptr;
        engine::Vec3 world = camera->windowToWorld(window);
        auto colliders = engine::physics::collidersAt({world.x, world.y});
        return colliders.empty() ? nullptr : &colliders.front()->object();
    }

    // Turns a path into the window point of the one target it names. No match and several matches
    // both throw, and the second lists the candidates: if "Close" fits two windows, the script has
    // to add a parent's name, as in "Shop/Close".
    engine::Vec2 targetPoint(const std::string& path) {
        if (path.empty()) throw std::invalid_argument("usage: tap PATH | tap X Y");
        std::vector<engine::Input::Target> hits;
        for (auto& t : input().targets())
            if (t.object && pathHas(t.object->path(), path)) hits.push_back(t);
        if (hits.empty()) throw std::invalid_argument("no touch would reach " + path);
        if (hits.size() > 1) {
            std::string all;
            for (auto& h : hits) all += (all.empty() ? "" : ", ") + h.object->path();
            throw std::invalid_argument(fmt::format("{} picks {} targets: {}", path, hits.size(), all));
        }
        return hits.front().window;
    }

    // Takes steps + 2 frames: one for the press, one for each step and one for the release. From x
    // = 100 to x = 220 in 12 steps the finger stops at 110, 120 and so on; the last step has the
    // factor 1 and so ends on the goal.
    void drag(engine::Vec2 from, engine::Vec2 to, int steps = 12) {
        input().pressAt(from);
        frames(1);
        for (int i = 1; i <= steps; ++i) {
            input().moveTo(from + (to - from) * (static_cast<float>(i) / steps));
            frames(1);
        }
        input().release();
        frames(1);
    }

    json texts() {
        json out = json::array();
        engine::ui::layoutCanvases();
        const engine::ui::Box screen{{0, 0}, {engine::screen().canvasWidth(), engine::screen().canvasHeight}};
        for (auto* l : host_->world().findAllOfType<engine::ui::Label>()) {
            if (!l->isActiveAndEnabled() || l->text.empty()) continue;
            // The label's own alpha and its group's are multiplied, so an opaque label in a group
            // faded to 0.005 is left out.
            if (l->color.a * l->groupAlpha() <= 0.01f) continue; // faded out
            engine::ui::Box box = l->rect().worldRect();
            // Overlap has to be more than a shared edge: a label spanning x from -50 to 0 is off
            // the screen, and one from -50 to 10 is on it.
            bool onScreen = box.min.x < screen.max().x && box.max().x > 0 && box.min.y < screen.max().y &&
                            box.max().y > 0;
            if (onScreen) out.push_back(l->text);
        }
        // Texts in the world are tested only for being active and not empty, so one outside the
        // camera's view or faded out is listed too.
        for (auto* t : host_->world().findAllOfType<engine::render::TextMesh>())
            if (t->isActiveAndEnabled() && !t->text.empty()) out.push_back(t->text);
        return out;
    }

    /// Controls that close the game carry the tag "Quit" (on them or above them); random play
    /// never touches them.
    static bool quits(const engine::Object* object) {
        // Null gives false: a point where nothing would be touched is free for random play.
        for (const engine::Object* o = object; o; o = o->parent())
            if (o->tag == "Quit") return true;
        return false;
    }
    // Here a missing object counts as a quit control, the opposite of the overload above, so that
    // a target without an object stays out of the lists built from this test.
    static bool quits(const engine::Input::Target& t) { return !t.object || quits(t.object.get()); }

    // Mixes taps on known targets with drags between random points. It draws from the world's own
    // random source, so random play also shifts the numbers the game gets from it later.
    void monkey(double seconds) {
        auto& rng = host_->world().random();
        int total = static_cast<int>(std::lround(seconds * 60));
        engine::Vec2 size{static_cast<float>(engine::screen().width),
                          static_cast<float>(engine::screen().height)};
        // `done` counts frames, and a gesture that has begun is finished, so the play can run over
        // by up to 13 frames: a drag begun at 59 of 60 ends at 73.
        for (int done = 0; done < total;) {
            // The targets are collected again for each gesture, since the last one may have
            // opened, closed or moved something.
            std::vector<engine::Input::Target> pool;
            for (auto& t : input().targets())
                if (!quits(t)) pool.push_back(t);
            int pick = rng.range(0, 10);
            // The upper bound of range() is left out, as the index into the pool below also needs,
            // so 7 draws in 10 tap a target. With an empty pool the gesture is a drag.
            if (pick < 7 && !pool.empty()) {
                auto& t = pool[static_cast<std::size_t>(rng.range(0, static_cast<int>(pool.size())))];
                input().pressAt(t.window);
                frames(2);
                input().release();
                frames(4);
                done += 6;
            } else {
                engine::Vec2 a{rng.range(0.0f, size.x), rng.range(0.0f, size.y)};
                engine::Vec2 b{rng.range(0.0f, size.x), rng.range(0.0f, size.y)};
                // Both ends are tested, as the finger goes down on one and is lifted on the other.
                // A refused pair costs no frames and is simply drawn again.
                if (quits(reachableAt(a)) || quits(reachableAt(b))) continue;
                drag(a, b);
                // The 14 frames of a drag with its default 12 steps; a change to drag() has to be
                // matched here.
                done += 14;
            }
        }
    }

    /// Goes back as a player would after random play: taps what shows the hidden HUD or closes the
    /// topmost thing open (a close or back control, a leave or done button, a comic's next page, a zoomed
    /// photo's backdrop) until the HUD's store button can be reached, and fails when nothing closes or 40
    /// taps have not got there.
    json back() {
        // A talk is read through: "Faster" ends the line being typed, "Next" moves on.
        // A zoomed photo goes back with a tap on its dimmed backdrop.
        static const char* const closers[] = {"Show", "Close", "Back",   "Leave",
                                              "Done", "Next",  "Faster", "Dim"};
        // Uses the object unchecked, so it may be given only targets from `open`, which leaves out
        // those without one.
        auto name = [](const engine::Input::Target& t) { return t.object->name; };
        auto endsWith = [](const std::string& s, std::string_view end) {
            return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
        };
        std::vector<std::string> taps;
        for (int step = 0;; ++step) {
            frames(120); // a scene load or a closing animation finishes
            std::vector<engine::Input::Target> open;
            for (auto& t : input().targets())
                if (t.object && !quits(t)) open.push_back(t);
            // Success is tested before a tap is chosen, so a HUD that is already free gives an
            // empty list of taps.
            for (auto& t : open)
                if (name(t) == "StoreButton" && pathHas(t.object->path(), "HUD")) {
                    json a = ok();
                    a["taps"] = taps;
                    return a;
                }
            const engine::Input::Target* pick = nullptr;
            // The order of `closers` decides, not that of the targets: with "TalkNext" and
            // "ShopClose" both open, "ShopClose" is tapped. Only the end of a name counts, so
            // "CloseButton" does not match.
            for (const char* c : closers) {
                for (auto& t : open)
                    if (endsWith(name(t), c)) {
                        pick = &t;
                        break;
                    }
                if (pick) break;
            }
            // Steps 0 to 39 each make a tap, so at step 40 the result of the fortieth tap has been
            // looked at before giving up.
            if (!pick || step == 40) {
                std::string all;
                for (auto& t : open) all += (all.empty() ? "" : ", ") + t.object->path();
                return fail(fmt::format("the store button cannot be reached; after {} taps there are: {}",
                                        taps.size(), all));
            }
            // The path is noted before the tap, which may destroy the object. `pick` points into
            // `open`, which stays unchanged until the next round.
            taps.push_back(pick->object->path());
            input().pressAt(pick->window);
            frames(1);
            input().release();
            frames(1);
        }
    }

    std::unique_ptr<engine::Host> host_;
    std::vector<std::string> opened_; ///< links opened since the last `opened`
    bool live_ = false;               ///< a service is named: its answers take real time
};

// dump() writes no line breaks and escapes those inside strings, so the newline added here marks
// the end of the answer. The flush is needed because the other side waits for the answer before it
// sends more.
void answer(FILE* out, const json& a) {
    std::string line = a.dump();
    line.push_back('\n');
    std::fputs(line.c_str(), out);
    std::fflush(out);
}

} // namespace

int runChild(const Options& options, int inFd, int outFd) {
    FILE* in = fdopen(inFd, "r");
    FILE* out = fdopen(outFd, "w");
    std::unique_ptr<Session> session;
    try {
        session = std::make_unique<Session>(options);
    } catch (const std::exception& e) {
        // The first command (the driver's readiness check) learns why the game did not start.
        std::string line;
        // The waiting command is read to its end before the answer goes out, keeping to one answer
        // for one command.
        for (int ch; (ch = std::fgetc(in)) != EOF && ch != '\n';) line.push_back(static_cast<char>(ch));
        answer(out, fail(std::string("the game did not start: ") + e.what()));
        return 1;
    }
    std::string line;
    for (;;) {
        line.clear();
        int ch;
        while ((ch = std::fgetc(in)) != EOF && ch != '\n') line.push_back(static_cast<char>(ch));
        // A last line without a newline is still carried out; the loop ends on the next read,
        // which finds nothing.
        if (ch == EOF && line.empty()) break;
        std::optional<Command> cmd;
        try {
            cmd = parseLine(line);
        } catch (const std::exception& e) {
            // Every line read has to be answered, even one that cannot be parsed, or the driver
            // would wait for an answer that does not come.
            answer(out, fail(e.what()));
            continue;
        }
        if (!cmd) {
            answer(out, fail("empty command"));
            continue;
        }
        if (cmd->name == "__quit") {
            json a = ok();
            a["clock"] = session->clockText();
            // The game is taken down before the answer is sent, so the driver hears of the end
            // only after the host is gone.
            session->quit();
            answer(out, a);
            return 0;
        }
        json a;
        try {
            a = session->handle(*cmd);
        } catch (const std::exception& e) {
            a = fail(e.what());
        }
        // A quit control ends this run as the window's loop would: saved, and the driver told.
        if (session->quitRequested()) {
            // Added to the command's own answer, so the driver still learns whether the command
            // that led to the quit went well.
            a["quit"] = true;
            a["clock"] = session->clockText();
            session->quit();
            answer(out, a);
            return 0;
        }
        answer(out, a);
    }
    // The input ended without `__quit`, so the game is closed without an answer and the clock is
    // not reported.
    session->quit();
    return 0;
}

} // namespace playtest
