/*
 * Decides from a stored time whether a flower asks for water. Reload() switches marker and tap
 * off, reads the time, and turns them on again only when it is due, starting bob() to move the
 * marker. awake() has to come first, as it supplies the collider and the height the bob starts
 * from. The marker is found by position, as the parent's last child, so a child added behind it
 * would be taken for it. The two Disable overloads differ: one quiets this component, the static
 * one only writes to the store.
 */
#include "garden/fluer.h"

#include "engine/app/host.h"
#include "engine/scene/world.h"
#include "platform/log.h"
#include "platform/store.h"
#include "shell/math_anim_function.h"
#include "shell/save_system.h"

#include <fmt/format.h>

#include <cctype>
#include <optional>
#include <string_view>

namespace {

/// Reads digits at `pos` into `out`: at least one and at most `most`.
bool readNumber(std::string_view text, std::size_t& pos, int most, int& out) {
    std::size_t start = pos;
    out = 0;
    // The cap keeps the value small enough for an int and makes a long run of digits fail at the
    // separator that should follow.
    while (pos < text.size() && pos - start < static_cast<std::size_t>(most) &&
           std::isdigit(static_cast<unsigned char>(text[pos]))) {
        out = out * 10 + (text[pos] - '0');
        ++pos;
    }
    return pos > start;
}

// Leaves `pos` alone on a miss, so a caller can try ' ' and then 'T' at the same place.
bool skip(std::string_view text, std::size_t& pos, char c) {
    if (pos < text.size() && text[pos] == c) {
        ++pos;
        return true;
    }
    return false;
}

/// A lenient reading of a care time: "yyyy-MM-dd", then optionally " HH:mm" or "THH:mm" with optional
/// ":ss", whatever surrounds it in blanks; single-digit fields are accepted. Any other form the save
/// knows (tick counts, round-trip times) is read as such.
std::optional<platform::Ticks> parseCareTime(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    std::size_t pos = 0;
    int year, month, day, hour = 0, minute = 0, second = 0;
    bool ok = readNumber(text, pos, 4, year) && skip(text, pos, '-') && readNumber(text, pos, 2, month) &&
              skip(text, pos, '-') && readNumber(text, pos, 2, day);
    // A date alone means midnight. "T9:5" gives 09:05:00, while anything left over, such as a
    // fraction of a second, rejects this reading and passes the whole text to parseTime.
    if (ok && pos < text.size()) {
        ok = (skip(text, pos, ' ') || skip(text, pos, 'T')) && readNumber(text, pos, 2, hour) &&
             skip(text, pos, ':') && readNumber(text, pos, 2, minute);
        if (ok && skip(text, pos, ':')) ok = readNumber(text, pos, 2, second);
        ok = ok && pos == text.size();
    }
    if (ok) return platform::fromCivil(year, month, day, hour, minute, second);
    return platform::parseTime(text);
}

} // namespace

// ---- care times ------------------------------------------------------------------------------------

platform::Ticks Fluer::LoadDateTime(const std::string& key) {
    // The minimum stands for "never set", and Reload() tests for exactly that value.
    return parseCareTime(shell::SaveSystem::GetString(key)).value_or(platform::ticks::min);
}

void Fluer::SaveDateTime(const std::string& key, platform::Ticks time) {
    platform::CivilTime c = platform::toCivil(time);
    shell::SaveSystem::Save(key, fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", c.year, c.month, c.day,
                                             c.hour, c.minute, c.second));
}

// ---- the flower ------------------------------------------------------------------------------------

void Fluer::awake() {
    // With fewer than two children StartPos stays at zero; with three, the child at index 1 is
    // taken.
    if (engine::Object* parent = object().parent(); parent && parent->childCount() >= 2)
        StartPos = parent->child(parent->childCount() - 2).localPosition;
    if (auto* collider = find<engine::Collider>()) tapCollider = engine::Ref<engine::Collider>(*collider);
}

engine::Object& Fluer::marker() const {
    engine::Object* parent = object().parent();
    if (!parent) throw engine::MissingReference("flower '" + object().name + "' has no water marker");
    return parent->child(parent->childCount() - 1);
}

void Fluer::Reload() {
    const std::string& name = object().name;
    engine::Object* parent = object().parent();
    // Switched off first, so that each early return below leaves the flower not asking.
    if (parent && parent->childCount() > 0) parent->child(parent->childCount() - 1).setActive(false);
    if (tapCollider) tapCollider->setEnabled(false);
    platform::Ticks now = platform::clock().nowLocal();
    // Both times count from the same `now`: at 10:00 each is stored as 18:00.
    auto careAhead = [&] {
        SaveDateTime(name, now + careInterval);
        SaveDateTime(name + "Fertilizer", now + careInterval);
    };
    try {
        platform::Ticks watering = LoadDateTime(name);
        if (watering >= now) return;
        if (watering == platform::ticks::min) {
            careAhead();
            return;
        }
        // A hidden flower keeps its overdue time, so a later Reload() can still ask once it is
        // shown.
        if (!object().activeInHierarchy()) return;
        marker().setActive(true);
        tapCollider->setEnabled(true);
        // Reload() may run again while the flower is waiting; a second bob would move the same
        // marker.
        if (!bobbing_) run(bob());
    } catch (const std::exception&) {
        // A broken flower stops asking for water rather than failing at every test.
        careAhead();
    }
}

void Fluer::Disable() {
    setEnabled(false);
    stopAllRoutines();
    if (engine::Object* parent = object().parent(); parent && parent->childCount() > 0)
        parent->child(parent->childCount() - 1).setActive(false);
    if (tapCollider) tapCollider->setEnabled(false);
}

namespace {
const platform::Log careLog("Fluer");
} // namespace

void Fluer::Disable(const std::string& name) {
    for (const std::string& key : {name, name + "DeadLine"}) {
        // Inside the loop, so a failure on the first key doesn't keep the second from being
        // written.
        try {
            engine::host().store().setString(key, "0");
        } catch (const std::exception& e) {
            careLog.debug("the care key {} was not reset: {}", key, e.what());
        }
    }
}

// Never finishes by itself: it swings the marker between 0.03 and 0.07 above StartPos.y until the
// routine is stopped.
engine::Routine Fluer::bob() {
    // Marks the bob as running for as long as the routine lives, also when it ends with its object.
    struct Running {
        bool& flag;
        explicit Running(bool& f) : flag(f) { flag = true; }
        ~Running() { flag = false; }
    } running(bobbing_);
    float low = StartPos.y + 0.03f;
    float high = StartPos.y + 0.07f;
    float from = low;
    float to = high;
    for (;;) {
        // One pass takes about a second of game time. As t starts at 0, each pass waits at least
        // one frame, however long the frames are.
        for (float t = 0; t < 1; t += engine::time().deltaTime) {
            marker().localPosition = {StartPos.x, from + (to - from) * MathAnimFunction::easedShare(t),
                                      StartPos.z};
            co_await engine::nextFrame();
        }
        // The loop leaves before t reaches exactly 1, so the end is set here, and the swap starts
        // the next pass from it.
        marker().localPosition = {StartPos.x, to, StartPos.z};
        std::swap(from, to);
    }
}
