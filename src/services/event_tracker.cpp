/*
 * Records events in a queue mirrored to disk and delivers them from a routine that runs as long as
 * the tracker. TrackEvent appends at the back while SendEvents works at the front, and both save
 * the queue after changing it. New events can arrive while a request is awaited, so sending_ tells
 * TrackEvent that the head must not be removed. awake loads the saved queue before start launches
 * the sender.
 */
#include "services/event_tracker.h"

#include "engine/app/host.h"
#include "engine/scene/object.h"
#include "engine/scene/routine.h"
#include "engine/scene/world.h"
#include "platform/files.h"
#include "platform/http.h"
#include "platform/log.h"
#include "platform/store.h"
#include "platform/web_services.h"
#include "services/event_payload.h"
#include "services/server_config_manager.h"

#include <system_error>

namespace {

const platform::Log eventLog{"EventTracker"};

std::string userId() {
    // Without a host the id reads as empty, which callers treat as not yet assigned.
    return engine::hasHost() ? engine::host().store().getString("_userID", "") : std::string{};
}

} // namespace

std::string EventTracker::text(const nlohmann::ordered_json& value) {
    // The replace handler swaps invalid UTF-8 for the replacement character; the default handler
    // would throw, and one bad string could then stop the queue from being saved or sent.
    return value.dump(-1, ' ', true, nlohmann::json::error_handler_t::replace);
}

void EventTracker::awake() {
    // A second tracker destroys itself before it touches the queue file, so a single queue owns
    // it.
    if (Instance && Instance.get() != this) {
        object().destroy();
        return;
    }
    Instance = engine::Ref<EventTracker>(this);
    engine::Object* root = &object();
    while (root->parent()) root = root->parent();
    world().keep(*root);
    queueFilePath = platform::Files::persistentFolder() / queueFileName;
    eventLog.info("[EventTracker]{}", queueFilePath.string());
    LoadQueueFromDisk();
}

void EventTracker::start() {
    // A duplicate that still reaches start must not launch a second sender.
    if (Instance.get() != this) return;
    run(EventSenderRoutine());
}

bool EventTracker::HasUserID() const {
    std::string id = userId();
    eventLog.debug("HasUserID: {}", id);
    return !id.empty();
}

void EventTracker::LoadQueueFromDisk() {
    eventQueue.clear();
    if (!platform::Files::exists(queueFilePath)) return;
    auto textRead = platform::Files::readText(queueFilePath);
    // Parsing with exceptions off yields a discarded value for broken text. That, a failed read
    // and valid JSON of another kind all fail the array test below.
    auto parsed =
        textRead ? nlohmann::ordered_json::parse(*textRead, nullptr, false) : nlohmann::ordered_json();
    if (!parsed.is_array()) {
        // Kept for a look by hand; the next write starts a fresh file.
        auto aside = queueFilePath;
        aside += ".unreadable";
        std::error_code ec;
        std::filesystem::rename(queueFilePath, aside, ec);
        eventLog.warn("the event queue file could not be read; set aside as {}{}", aside.filename().string(),
                      ec ? " (failed: " + ec.message() + ")" : "");
        return;
    }
    // Entries that are not objects are skipped, and the limit is applied again, dropping from the
    // oldest end.
    for (auto& e : parsed)
        if (e.is_object()) eventQueue.push_back(std::move(e));
    while (eventQueue.size() > maxEvents) eventQueue.pop_front();
}

void EventTracker::SaveQueueToDisk() {
    nlohmann::ordered_json all = nlohmann::ordered_json::array();
    for (const auto& e : eventQueue) all.push_back(e);
    // A failed write keeps the events in memory; the next change writes them all again.
    if (!platform::Files::writeAtomic(queueFilePath, text(all)))
        eventLog.warn("the event queue could not be written to {}", queueFilePath.string());
}

void EventTracker::TrackEvent(const std::string& type, nlohmann::ordered_json payload) {
    std::string id = userId();
    eventLog.debug("[TrackEvent] {}", id);
    eventLog.debug("[TrackEvent] {}", id.empty() ? "True" : "False");
    if (id.empty()) {
        eventLog.warn("❗ user_id ещё не установлен, событие не будет отправлено.");
        return;
    }
    nlohmann::ordered_json event;
    event["id"] = id;
    event["type"] = type;
    event["user_timestamp"] = events::timestamp();
    // A payload that is not an object, null included, is sent as {}.
    event["payload"] = payload.is_object() ? std::move(payload) : nlohmann::ordered_json::object();
    eventLog.debug("📤 Подготовлено событие: {}", text(event));
    eventQueue.push_back(std::move(event));
    // SendEvents pops the front after a success, so removing the head during a request would make
    // it pop an unsent event. With 2001 events, index 1 goes while a request is out and index 0
    // otherwise.
    if (eventQueue.size() > maxEvents) {
        // The event on its way stays at the head until its answer comes.
        eventQueue.erase(eventQueue.begin() + (sending_ ? 1 : 0));
        eventLog.info("the event queue is full: its oldest waiting event is dropped");
    }
    SaveQueueToDisk();
}

engine::Routine EventTracker::EventSenderRoutine() {
    for (;;) {
        bool reachable = platform::servicesReachable();
        eventLog.debug("[EventTracker[]]");
        eventLog.debug("[EventTracker[]] {}", reachable ? "Reachable" : "NotReachable");
        eventLog.debug("[EventTracker[]] {}", eventQueue.size());
        if (!HasUserID())
            eventLog.debug("⏳ Ожидание user_id для отправки событий...");
        else if (reachable && !eventQueue.empty())
            co_await SendEvents();
        // The wait begins when the pass has ended, so a slow pass delays the next one and two
        // never overlap.
        co_await engine::seconds(passInterval);
    }
}

engine::Routine EventTracker::SendEvents() {
    while (!eventQueue.empty()) {
        std::string base = ServerConfigManager::readyUrl();
        // A missing address does not end the pass: the loop looks again every half second until
        // there is one.
        if (base.empty() || !engine::hasHost()) {
            eventLog.debug("⏳ Ожидание загрузки ServerConfigManager...");
            co_await engine::seconds(addressWait);
            continue;
        }
        // The text is taken before the wait and used again in the failure log, so it does not
        // depend on what happens to the queue meanwhile.
        std::string body = text(eventQueue.front());
        std::string url = base + endpointPath;
        eventLog.debug("📤 Отправка события на сервер: {}", body);
        eventLog.debug("🌐 URL: {}", url);
        sending_ = true;
        auto request = engine::host().http().post(url, body, {{"Content-Type", "application/json"}});
        co_await request;
        sending_ = false;
        // Any status from 1 to 399 counts as delivered, redirects included; 0, 400 and above, or
        // an error text leave the event at the head.
        if (request->error.empty() && request->status > 0 && request->status < 400) {
            eventLog.debug("✅ Событие успешно отправлено");
            // The event leaves memory and file only after the answer, so a run that ends during
            // the request finds it again at the next start.
            eventQueue.pop_front();
            SaveQueueToDisk();
            continue;
        }
        eventLog.warn("❌ Ошибка отправки события: {} {}", url,
                      request->error.empty() ? "HTTP " + std::to_string(request->status) : request->error);
        eventLog.warn("📦 Событие, вызвавшее ошибку: {}", body);
        co_return;
    }
}
