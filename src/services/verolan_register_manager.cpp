/*
 * Keeps one stored id per installation and obtains it from the web service in two ways: `start`
 * registers anonymously when no id is stored, and `UpgradeToFullRegistration` sends the stored id
 * with an account's e-mail and password. Both routines wait for the server address, post the same
 * JSON shape and pass the answer through `succeeded` and then `storeReply`. The store is what
 * links them: the upgrade can only use an id that an earlier registration wrote. `awake` has to
 * come before `start`, because it decides which instance is the primary one.
 */
#include "services/verolan_register_manager.h"

#include "engine/app/host.h"
#include "engine/scene/object.h"
#include "engine/scene/routine.h"
#include "engine/scene/world.h"
#include "platform/http.h"
#include "platform/log.h"
#include "platform/store.h"
#include "services/server_config_manager.h"

#include <nlohmann/json.hpp>

namespace {

const platform::Log registerLog{"VerolanRegisterManager"};

platform::Store& prefs() { return engine::host().store(); }

/// Stores the reply of a registration: its id and public number; nothing unless it gives an id.
bool storeReply(const std::string& body) {
    // An unreadable answer or an empty id leaves before the first write, so an id already in the
    // store survives a bad reply.
    auto reply = RegisterResponse::fromJson(body);
    if (!reply || reply->internal_id.empty()) return false;
    prefs().setString("_userID", reply->internal_id);
    prefs().setInt("public_uid", reply->user_id);
    return true;
}

// Reasons are tried in order: the transport's error, then a status from 400 up, and last an answer
// that `storeReply` refused.
std::string failure(const platform::Request& r) {
    if (!r.error.empty()) return r.error;
    if (r.status >= 400) return "status " + std::to_string(r.status);
    return "the answer holds no id";
}

// Status 0 counts as failure even without an error text; 200 and 302 pass, 404 does not.
bool succeeded(const platform::Request& r) { return r.error.empty() && r.status > 0 && r.status < 400; }

} // namespace

std::string FullRegisterRequest::toJson() const {
    nlohmann::ordered_json body;
    body["email"] = email;
    body["password"] = password;
    body["user_id"] = user_id;
    // Compact output with everything beyond ASCII escaped. The `replace` handler substitutes
    // invalid UTF-8 in typed text, where the default handler would throw.
    return body.dump(-1, ' ', true, nlohmann::json::error_handler_t::replace);
}

std::optional<RegisterResponse> RegisterResponse::fromJson(const std::string& text) {
    // With exceptions off, malformed text gives a discarded value, which is no object either, so
    // it leaves by the same return as an array or a number.
    auto j = nlohmann::json::parse(text, nullptr, false);
    if (!j.is_object()) return std::nullopt;
    RegisterResponse r;
    // The type is checked before `get`, so a "user_id" sent as the string "12" leaves 0 instead of
    // throwing.
    if (auto it = j.find("user_id"); it != j.end() && it->is_number_integer())
        r.user_id = it->get<std::int64_t>();
    if (auto it = j.find("internal_id"); it != j.end() && it->is_string())
        r.internal_id = it->get<std::string>();
    if (auto it = j.find("message"); it != j.end() && it->is_string()) r.message = it->get<std::string>();
    return r;
}

void VerolanRegisterManager::IsUserFresh() {
    // -1 stands for "nothing stored"; a version already there, even an older one, is left alone.
    if (engine::hasHost() && prefs().getInt("analytics_version", -1) == -1)
        prefs().setInt("analytics_version", ANALYTICS_VERSION);
}

void VerolanRegisterManager::awake() {
    IsUserFresh();
    // A second instance leaves before `primary_` is set, so its `start` would do nothing and the
    // first instance stays registered.
    if (Instance && Instance.get() != this) {
        object().destroy();
        return;
    }
    Instance = engine::Ref<VerolanRegisterManager>(this);
    primary_ = true;
    RegistrationUpgrade::current = this;
    // `keep` is given the topmost ancestor, so climb from this object until there is no parent.
    engine::Object* root = &object();
    while (root->parent()) root = root->parent();
    world().keep(*root);
}

void VerolanRegisterManager::start() {
    if (!primary_ || !engine::hasHost()) return;
    std::string id = prefs().getString("_userID", "");
    if (!id.empty()) {
        registerLog.info("✅ UserID найден: {}", id);
        return;
    }
    registerLog.info("🔍 UserID не найден — регистрируем нового пользователя");
    run(RegisterAnonymousRoutine());
}

void VerolanRegisterManager::onDestroy() {
    // The comparison matters when a duplicate is destroyed: it must not clear the pointer to the
    // instance still in use.
    if (RegistrationUpgrade::current == this) RegistrationUpgrade::current = nullptr;
}

engine::Routine VerolanRegisterManager::WaitUntilServerUrlReady() {
    // There is no time limit: while the address stays empty, the waiting routine goes no further
    // and posts nothing.
    co_await engine::until([] { return !ServerConfigManager::readyUrl().empty(); });
}

void VerolanRegisterManager::UpgradeToFullRegistration(const std::string& email,
                                                       const std::string& password) {
    run(UpgradeUserRoutine(email, password));
}

engine::Routine VerolanRegisterManager::RegisterAnonymousRoutine() {
    co_await WaitUntilServerUrlReady();
    auto request =
        engine::host().http().post(ServerConfigManager::readyUrl() + "/register_anonymous",
                                   FullRegisterRequest{}.toJson(), {{"Content-Type", "application/json"}});
    co_await request;
    if (succeeded(*request)) registerLog.info("[VerolanRegisterManager] {}", request->body);
    // `storeReply` runs only for a successful request, so the body of an error page is never read
    // as a registration.
    if (!succeeded(*request) || !storeReply(request->body)) {
        registerLog.error("❌ Ошибка анонимной регистрации: {}", failure(*request));
        co_return;
    }
    // Written whatever was stored before, unlike in `IsUserFresh`, since a new id starts with the
    // current version.
    prefs().setInt("analytics_version", ANALYTICS_VERSION);
    prefs().flush();
    registerLog.info("✅ Анонимная регистрация прошла успешно");
}

// Both texts are taken by value: the routine outlives the call that started it, and references
// could dangle during the wait.
engine::Routine VerolanRegisterManager::UpgradeUserRoutine(std::string email, std::string password) {
    co_await WaitUntilServerUrlReady();
    // Read after the wait, so an id stored meanwhile is seen. Without an id nothing is posted and
    // the upgrade ends here.
    std::string id = prefs().getString("_userID", "");
    if (id.empty()) {
        registerLog.error("❌ Не найден _userID для обновления пользователя");
        co_return;
    }
    auto request = engine::host().http().post(ServerConfigManager::readyUrl() + "/register",
                                              FullRegisterRequest{email, password, id}.toJson(),
                                              {{"Content-Type", "application/json"}});
    // The password is not kept beyond the request.
    std::fill(password.begin(), password.end(), '\0');
    co_await request;
    // On success the id in the answer replaces "_userID"; on failure the old one stays.
    if (!succeeded(*request) || !storeReply(request->body)) {
        registerLog.error("❌ Ошибка обновления пользователя: {}", failure(*request));
        co_return;
    }
    prefs().flush();
    registerLog.info("✅ Пользователь обновлён до полноценного аккаунта");
}
