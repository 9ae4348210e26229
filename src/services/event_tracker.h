#pragma once
/// EventTracker: the queue of the game's events for the web service. An event is recorded only when
/// the installation has its id ("_userID"); it goes to the end of the queue, which is kept in memory
/// and in "eventQueue.json" of the persistent folder (rewritten whole and atomically after every change),
/// so nothing recorded offline or in an earlier run is lost. At most `maxEvents` wait; past that the
/// oldest goes. Every five seconds a pass delivers the queue oldest first, one POST to "/track_event"
/// at a time, the next only after the last succeeded; a failure ends the pass and the event is tried
/// first in the next one. An unreadable queue file is set aside beside it and the queue starts empty.

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <deque>
#include <filesystem>
#include <string>

class EventTracker : public engine::Component {
public:
    /// The live tracker; null until one is made.
    inline static engine::Ref<EventTracker> Instance;

    static constexpr const char* endpointPath = "/track_event";
    static constexpr const char* queueFileName = "eventQueue.json";
    static constexpr std::size_t maxEvents = 2000;
    static constexpr float passInterval = 5;   ///< seconds between two delivery passes
    static constexpr float addressWait = 0.5f; ///< seconds between two looks for the address

    /// The events waiting, oldest first: {"id","type","user_timestamp","payload"}.
    std::deque<nlohmann::ordered_json> eventQueue;
    std::filesystem::path queueFilePath;

    void awake() override;
    void start() override;

    /// Records an event of `type` with `payload` (an object, its fields in order) for this installation.
    void TrackEvent(const std::string& type, nlohmann::ordered_json payload);
    /// Whether the installation has its id.
    bool HasUserID() const;

    void SaveQueueToDisk();
    void LoadQueueFromDisk();

    /// The JSON text of an event as it is sent and kept: compact, non-ASCII as \u escapes.
    static std::string text(const nlohmann::ordered_json& value);

private:
    engine::Routine EventSenderRoutine();
    engine::Routine SendEvents();

    bool sending_ = false; ///< the head of the queue is on its way
};
