// Accounts against a stand-in service: the warnings of refused requests, the cloud copy's table,
// device ownership across two devices, and where tokens and passwords may (not) end up.
#include "account/stand_in_service.h"
#include "server/running_server.h"

#include "account/auth_manager.h"
#include "account/registration_upgrade.h"
#include "account/save_data_to_cloud.h"
#include "account/ui_manager.h"
#include "engine/app/host.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/ui/label.h"
#include "engine/ui/text_field.h"
#include "platform/files.h"
#include "platform/http.h"
#include "platform/log.h"
#include "platform/network_time.h"
#include "platform/service_address.h"
#include "platform/sign_in.h"
#include "platform/store.h"
#include "scenes/account_panel.h"
#include "seasons/last_season_table.h"
#include "shell/localization_manager.h"
#include "shell/text_enter.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;
using account_testing::StandInService;
using namespace std::chrono_literals;

namespace {

/// One device: a headless game on a home folder that outlives it, so that it can start again.
struct Device {
    fs::path home;
    std::unique_ptr<engine::Host> host;
    engine::Ref<AuthManager> auth;
    std::map<std::string, engine::Ref<TextEnter>> fields;

    explicit Device(fs::path folder, platform::Ticks clock = platform::clock().nowLocal())
        : home(std::move(folder)) {
        engine::HostOptions o;
        o.home = home;
        o.data = fs::path(FT_BUILD_DIR) / "data";
        o.headless = true;
        o.seed = 1;
        o.clock = clock;
        host = std::make_unique<engine::Host>(o);
    }
    ~Device() {
        host.reset();
        platform::Files::setDataFolder({});
        platform::Files::setPersistentFolder({});
    }
    platform::Store& store() { return host->store(); }

    /// Loads a scene holding the account's manager and its fields.
    void start() {
        static std::atomic<int> n{0};
        std::string name = "Account" + std::to_string(n++);
        host->world().addScene(name, [this](engine::Scene& s) {
            auto& translator = s.create("Translator");
            translator.tag = shell::LocalizationManager::Tag;
            translator.add<shell::LocalizationManager>().ChangeLanguage("en_US");
            auto& holder = s.create("Services");
            for (const char* f :
                 {"loginEmail", "loginPassword", "name", "email", "password", "verify", "reset"}) {
                auto& o = s.create(f);
                o.add<engine::ui::TextField>().password = std::string(f).find("assword") != std::string::npos;
                fields[f] = o.add<TextEnter>();
            }
            auto& a = holder.add<AuthManager>();
            a.emailLoginField = fields["loginEmail"];
            a.passwordLoginField = fields["loginPassword"];
            a.usernameRegisterField = fields["name"];
            a.emailRegisterField = fields["email"];
            a.passwordRegisterField = fields["password"];
            a.passwordRegisterVerifyField = fields["verify"];
            a.ResetPasswordEmail = fields["reset"];
            a.warningLoginText = s.create("LoginWarning").add<engine::ui::Label>();
            auto& notice = s.create("Notice");
            notice.setActive(false);
            a.forgot = notice;
            auth = a;
        });
        host->world().loadNow(name);
        host->frame(1.0f / 60);
        // Online, the services are up once the connectivity test has passed.
        if (!platform::serviceBase().empty()) runUntil([this] { return auth->auth != nullptr; });
    }
    /// Runs frames for a fifth of a second.
    void settle() const {
        auto end = std::chrono::steady_clock::now() + 200ms;
        runUntil([end] { return std::chrono::steady_clock::now() > end; });
    }
    void type(const std::string& field, const std::string& text) { fields[field]->SetText(text); }
    /// Fills the registration form and presses its button.
    void registerAs(const std::string& name, const std::string& mail, const std::string& password) {
        type("name", name);
        type("email", mail);
        type("password", password);
        type("verify", password);
        auth->RegisterButton();
    }
    /// Fills the sign-in form and presses its button.
    void signInAs(const std::string& mail, const std::string& password) {
        type("loginEmail", mail);
        type("loginPassword", password);
        auth->LoginButton();
    }

    /// Runs frames (with the web turned as the main loop does) until `done` holds or 5 s pass.
    bool runUntil(const std::function<bool()>& done) const {
        auto end = std::chrono::steady_clock::now() + 5s;
        while (!done()) {
            if (std::chrono::steady_clock::now() > end) return false;
            host->frame(1.0f / 60);
            std::this_thread::sleep_for(1ms);
        }
        return true;
    }
};

struct AccountTest : ::testing::Test {
    StandInService service;
    fs::path root = fs::temp_directory_path() / ("ft-account-" + std::to_string(::getpid()));

    void SetUp() override {
        fs::remove_all(root);
        platform::setServiceBase(service.base());
    }
    void TearDown() override {
        platform::setServiceBase("");
        AuthManager::setInfo = false;
        fs::remove_all(root);
    }
};

std::string readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

} // namespace

TEST(AccountWarnings, EachRefusalHasItsText) {
    struct Case {
        int code;
        const char* login;
        const char* registration;
    };
    const Case cases[] = {
        {8, "AccountLoginFailed", "AccountEmailInUse"},
        {11, "AccountInvalidEmail", "AccountRegisterFailed"},
        {12, "AccountWrongPassword", "AccountRegisterFailed"},
        {14, "AccountNotFound", "AccountRegisterFailed"},
        {23, "AccountLoginFailed", "AccountWeakPassword"},
        {37, "AccountMissingEmail", "AccountMissingEmail"},
        {38, "AccountMissingPassword", "AccountMissingPassword"},
        {0, "AccountLoginFailed", "AccountRegisterFailed"}, // offline, garbage: no code
        {1, "AccountLoginFailed", "AccountRegisterFailed"},
    };
    for (const auto& c : cases) {
        EXPECT_STREQ(AuthManager::loginWarning(c.code), c.login) << c.code;
        EXPECT_STREQ(AuthManager::registerWarning(c.code), c.registration) << c.code;
    }
}

TEST(NetworkTime, ReadsTheDateHeaderAndFailsToTheZeroTime) {
    EXPECT_EQ(platform::parseHttpDate("Tue, 18 Mar 2025 09:41:07 GMT"),
              platform::fromCivil(2025, 3, 18, 9, 41, 7));
    for (const char* bad : {"", "18 Mar 2025 09:41:07", "Tue, 18 Foo 2025 09:41:07 GMT",
                            "Tue, 31 Feb 2025 09:41:07 GMT", "Tue, 18 Mar 2025 09:41:07 GMT trailing"})
        EXPECT_FALSE(platform::parseHttpDate(bad)) << bad;

    StandInService service;
    platform::setServiceBase(service.base());
    EXPECT_EQ(platform::networkTimeUtc(), platform::fromCivil(2025, 3, 18, 9, 41, 7));
    // Only a successful answer tells the time: an error's "Date" does not count.
    for (int status : {301, 404, 503}) {
        service.timeStatus = status;
        EXPECT_FALSE(platform::networkTimeUtc()) << status;
    }
    service.timeStatus = 200;
    EXPECT_TRUE(platform::networkTimeUtc());
    // A listener that never answers is given up on within the bound.
    httplib::Server silent;
    silent.Get("/time", [](const httplib::Request&, httplib::Response&) { std::this_thread::sleep_for(1s); });
    int port = silent.bind_to_any_port("127.0.0.1");
    std::thread t([&] { silent.listen_after_bind(); });
    while (!silent.is_running()) std::this_thread::sleep_for(1ms);
    platform::setServiceBase("http://127.0.0.1:" + std::to_string(port));
    auto began = std::chrono::steady_clock::now();
    EXPECT_FALSE(platform::networkTimeUtc(0.3));
    EXPECT_LT(std::chrono::steady_clock::now() - began, 1s);
    silent.stop();
    t.join();
    platform::setServiceBase("");
    EXPECT_FALSE(platform::networkTimeUtc()); // offline
}

TEST_F(AccountTest, TheCloudCopyCarriesEveryFieldBothWays) {
    Device d(root / "a");
    auto fields = SaveDataToCloud::fields();

    // An empty save uploads the defaults; the fish skin counts as taken, the first film is there.
    auto empty = SaveDataToCloud::Document();
    EXPECT_EQ(empty.size(), fields.size());
    EXPECT_EQ(empty["FishSkin"], "1,");
    EXPECT_EQ(empty["AllCocktail"], "0,1,2,3,4");
    EXPECT_EQ(empty["FishSkinGeted"], 1);
    EXPECT_EQ(empty["Ch16HowMatchDone"], 1);
    EXPECT_EQ(empty["FilmBuyed0"], 0);
    EXPECT_EQ(empty["Money"], 0);
    EXPECT_EQ(empty["NameDevice"], "");
    EXPECT_EQ(empty["TimeLastSave"], "2025-03-18 09:41:07"); // the service's time (this clock is UTC)
    EXPECT_EQ(empty.count("FilmBuyed5"), 1u);

    // Every key its own value, up and back down into a save that has forgotten them.
    int n = 100;
    for (const auto& f : fields) {
        std::string key = SaveDataToCloud::keyOf(f);
        if (f.type == CloudField::Type::Int)
            d.store().setInt(key, n++);
        else
            d.store().setString(key, "text" + std::to_string(n++));
    }
    auto doc = SaveDataToCloud::Document();
    EXPECT_EQ(doc["TaskStart"], 0);
    EXPECT_EQ(doc["PointsSeasons"],
              d.store().getInt("pointsSeasons" + std::to_string(LastSeasonTable::version())));
    d.store().removeAll();

    // With the switch off nothing is written; the compared fields are kept in the record.
    AuthManager::setInfo = false;
    auto record = SaveDataToCloud::FromDocument(doc);
    EXPECT_FALSE(d.store().has("Money"));
    EXPECT_EQ(record.money, doc["Money"]);
    EXPECT_EQ(record.iddevice, doc["NameDevice"]);
    EXPECT_EQ(record.allindexofbuyedproduct, doc["AllIndexOfBuyedProduct"]);

    AuthManager::setInfo = true;
    doc["Unknown"] = 5;
    doc["Money"] = "not a number"; // a field of the wrong type is left out
    SaveDataToCloud::FromDocument(doc);
    for (const auto& f : fields) {
        std::string key = SaveDataToCloud::keyOf(f), field = f.field;
        if (field == "Money") {
            EXPECT_FALSE(d.store().has(key));
        } else if (field == "TaskStart") {
            EXPECT_EQ(d.store().getInt(key, -1), 0);
        } else if (f.type == CloudField::Type::Int) {
            EXPECT_EQ(d.store().getInt(key, -1), doc[field].get<int>()) << field;
        } else {
            EXPECT_EQ(d.store().getString(key), doc[field].get<std::string>()) << field;
        }
    }
    EXPECT_FALSE(d.store().has("Unknown"));
}

TEST_F(AccountTest, OneDeviceOwnsTheCopyAndAnotherTakesItOver) {
    const std::string mail = "tavi@pond.example", password = "lily-pad-42";
    std::vector<std::string> lines;
    auto hook = platform::onLogLine([&](platform::LogLevel, std::string_view l) { lines.emplace_back(l); });

    // Device A registers with its coins and rooms; that writes the first copy, owned by A.
    std::string userId;
    {
        Device a(root / "a");
        a.store().setString("ID_Device", "device-a");
        a.store().setInt("Money", 4321);
        a.store().setString("indToAdder", "I100I180");
        a.start();
        a.registerAs("Tavi", mail, password);
        ASSERT_TRUE(a.runUntil([&] { return !service.document(service.userIdOf(mail)).is_null(); }));
        userId = service.userIdOf(mail);
        EXPECT_EQ(service.document(userId)["NameDevice"], "device-a");
        EXPECT_EQ(service.document(userId)["Money"], 4321);
        EXPECT_EQ(a.store().getString("_email"), mail);
        EXPECT_EQ(a.store().getString("_username"), "Tavi");

        // The tokens are the owner's alone, and neither they nor the password reach the store.
        fs::path session = a.home / "account" / "session.json";
        struct stat st {};
        ASSERT_EQ(::stat(session.c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 0777, 0600u);
        auto kept = nlohmann::json::parse(readFile(session));
        a.store().flush();
        std::string save = readFile(a.home / "save.db");
        EXPECT_EQ(save.find(kept["token"].get<std::string>()), std::string::npos);
        EXPECT_EQ(save.find(kept["refresh_token"].get<std::string>()), std::string::npos);
        EXPECT_EQ(save.find(password), std::string::npos);
        EXPECT_EQ(readFile(session).find(password), std::string::npos);
    }

    // Device B: a wrong password first, then the right one, which brings A's state over.
    {
        Device b(root / "b");
        b.store().setString("ID_Device", "device-b");
        b.store().setInt("Money", 7);
        b.start();
        b.signInAs(mail, "not-it");
        ASSERT_TRUE(
            b.runUntil([&] { return lines.back().find("Failed to register task") != std::string::npos; }));
        EXPECT_TRUE(b.store().getString("_email").empty());

        b.type("loginPassword", password);
        b.auth->LoginButton();
        ASSERT_TRUE(b.runUntil([&] { return service.document(userId)["NameDevice"] == "device-b"; }));
        EXPECT_EQ(b.store().getInt("Money"), 4321);
        EXPECT_EQ(b.store().getString("indToAdder"), "I100I180");
        EXPECT_EQ(b.store().getString("ID_Device"), "device-b");
        EXPECT_EQ(b.store().getString("_email"), mail);
    }

    // A day later A's due save finds B's id: A signs out and leaves the copy alone.
    {
        Device a(root / "a", platform::clock().nowLocal() + 26 * platform::ticks::perHour);
        a.store().setInt("Money", 9999);
        a.start();
        ASSERT_TRUE(a.runUntil([&] { return a.store().getString("_email").empty(); }));
        EXPECT_EQ(service.document(userId)["NameDevice"], "device-b");
        EXPECT_EQ(service.document(userId)["Money"], 4321);
        EXPECT_EQ(a.store().getInt("Money"), 9999);
        EXPECT_FALSE(fs::exists(a.home / "account" / "session.json"));
    }

    for (const auto& l : lines) EXPECT_EQ(l.find(password), std::string::npos) << l;
}

TEST_F(AccountTest, AnAccountWithoutACopyGetsThisDevicesState) {
    service.addUser("kit@pond.example", "reeds-and-rain");
    Device d(root / "c");
    d.store().setString("ID_Device", "device-c");
    d.store().setInt("Money", 321);
    d.start();
    d.signInAs("kit@pond.example", "reeds-and-rain");
    std::string id = service.userIdOf("kit@pond.example");
    ASSERT_TRUE(d.runUntil([&] { return !service.document(id).is_null(); }));
    EXPECT_EQ(service.document(id)["NameDevice"], "device-c");
    EXPECT_EQ(service.document(id)["Money"], 321);
    EXPECT_EQ(d.store().getInt("NeedToBeSaved"), 0);
}

TEST_F(AccountTest, TheNameChangeAndTheCloudSaveChoice) {
    const std::string mail = "newt@pond.example";
    Device d(root / "d");
    d.store().setString("ID_Device", "device-d");
    d.store().setInt("Money", 50);
    d.start();
    d.registerAs("Newt", mail, "duckweed-77");
    std::string id;
    ASSERT_TRUE(d.runUntil([&] {
        id = service.userIdOf(mail);
        return !id.empty() && !service.document(id).is_null();
    }));

    // A new display name reaches the account; the stored one stays as it was.
    d.auth->run(d.auth->UpdateUsernameAuth("Newton"));
    ASSERT_TRUE(d.runUntil([&] { return service.displayNameOf(id) == "Newton"; }));
    EXPECT_EQ(d.store().getString("_username"), "Newt");

    auto& scene = d.host->world().activeScene();
    auto& ui = scene.create("Panel").add<UIManager>();
    auto& choice = scene.create("Choice");
    ui.checkStatus = choice;
    const std::string due = d.store().getString("CloudSaveInterval");

    // "Keep what is in the cloud" with nothing read yet, and "keep mine" later: only the answer counts.
    d.auth->SetNewInfo();
    d.auth->SetOldInfo();
    EXPECT_EQ(d.store().getInt("InfoCloudSaveWasSetted"), 1);
    EXPECT_EQ(d.store().getInt("Money"), 50);
    EXPECT_EQ(d.store().getString("CloudSaveInterval"), due);
    EXPECT_TRUE(choice.activeSelf());

    // Taking a copy another device wrote: its coins come over, this device keeps its id.
    auto copy = service.document(id);
    copy["Money"] = 900;
    copy["NameDevice"] = "device-x";
    d.auth->snap = copy;
    d.auth->SetNewInfo();
    EXPECT_EQ(d.store().getInt("Money"), 900);
    EXPECT_EQ(d.store().getString("ID_Device"), "device-d");

    // Registering the choice: the next save is a day away and the choice hides.
    d.store().setString("CloudSaveInterval", "10000");
    d.auth->SetReg();
    auto next = std::stoll(d.store().getString("CloudSaveInterval"));
    EXPECT_NEAR(static_cast<double>(next - platform::clock().nowLocal()),
                static_cast<double>(platform::ticks::perDay), 60.0 * platform::ticks::perSecond);
    EXPECT_FALSE(choice.activeSelf());
}

TEST_F(AccountTest, RegistrationFormIsCheckedFirstAndOfflineFailsCleanly) {
    struct Upgrade : RegistrationUpgrade {
        int calls = 0;
        void UpgradeToFullRegistration(const std::string&, const std::string&) override { ++calls; }
    } upgrade;
    RegistrationUpgrade::current = &upgrade;
    platform::setServiceBase(""); // offline: nothing is started, nothing waits
    Device d(root / "d");
    d.start();
    d.auth->warningRegisterText = {};
    d.type("email", "frog@pond.example");
    d.type("password", "abcdef");
    d.type("verify", "abcdeg");
    d.auth->RegisterButton(); // no name
    d.type("name", "Frog");
    d.auth->RegisterButton(); // passwords differ
    d.host->frame(1.0f / 60);
    EXPECT_EQ(upgrade.calls, 0);
    d.type("verify", "abcdef");
    auto began = std::chrono::steady_clock::now();
    d.auth->RegisterButton();
    d.host->frame(1.0f / 60);
    EXPECT_EQ(upgrade.calls, 1);
    EXPECT_LT(std::chrono::steady_clock::now() - began, 200ms);
    EXPECT_TRUE(d.store().getString("_email").empty());
    RegistrationUpgrade::current = nullptr;
}

TEST_F(AccountTest, TheResetNoticeStaysOnlyWhileTheMailIsOnItsWay) {
    Device d(root / "e");
    d.start();
    auto shown = [&] { return d.auth->forgot->activeSelf(); };
    d.auth->ForgetPass(); // no address: nothing
    EXPECT_FALSE(shown());
    d.type("reset", "kit@pond.example");
    d.auth->ForgetPass();
    EXPECT_TRUE(shown()); // at once
    ASSERT_TRUE(d.runUntil([&] { return service.resets == 1; }));
    d.settle(); // the answer arrives
    EXPECT_TRUE(shown());

    d.auth->forgot->setActive(false);
    platform::setServiceBase("http://127.0.0.1:1"); // nobody there
    d.auth->ForgetPass();
    EXPECT_TRUE(shown());
    EXPECT_TRUE(d.runUntil([&] { return !shown(); }));
}

// The same two devices against the real server: what each side keeps, and who may read what.
TEST(AccountOnTheRealServer, TwoDevicesShareOneCopyAndNothingKeepsThePassword) {
    const std::string mail = "iggy@pond.example", password = "moss-and-lanterns-9";
    fs::path root = fs::temp_directory_path() / ("ft-account-real-" + std::to_string(::getpid()));
    fs::remove_all(root);
    servertest::RunningServer server(root / "server");
    ASSERT_FALSE(server.address.empty());
    const platform::Ticks started = platform::clock().nowLocal();
    platform::setServiceBase(server.address);
    // The copy as the server hands it to its owner's token.
    auto document = [&] {
        auto in = servertest::json(server.post("/auth/signin", {{"email", mail}, {"password", password}}));
        if (!in.is_object() || !in["token"].is_string()) return nlohmann::json::object();
        auto res = server.client().Get(("/users/" + in["user_id"].get<std::string>()).c_str(),
                                       {{"Authorization", "Bearer " + in["token"].get<std::string>()}});
        return res && res->status == 200 ? nlohmann::json::parse(res->body) : nlohmann::json::object();
    };

    {
        Device a(root / "a");
        a.store().setString("ID_Device", "device-a");
        a.store().setInt("Money", 4321);
        a.store().setString("indToAdder", "I100I180");
        a.start();
        a.registerAs("Iggy", mail, password);
        ASSERT_TRUE(a.runUntil([&] { return document().value("NameDevice", "") == "device-a"; }));
        EXPECT_EQ(document()["Money"], 4321);
    }
    {
        Device b(root / "b");
        b.store().setString("ID_Device", "device-b");
        b.store().setInt("Money", 7);
        b.start();
        b.signInAs(mail, "not-it");
        ASSERT_TRUE(b.runUntil([&] { return b.auth->warningLoginText->text == "Wrong Password"; }));
        EXPECT_TRUE(b.store().getString("_email").empty());
        EXPECT_EQ(b.store().getInt("Money"), 7);

        b.type("loginPassword", password);
        b.auth->LoginButton();
        ASSERT_TRUE(b.runUntil([&] { return document().value("NameDevice", "") == "device-b"; }));
        ASSERT_TRUE(b.runUntil([&] { return b.store().has("CloudSaveInterval"); })); // next save: tomorrow
        EXPECT_EQ(b.store().getInt("Money"), 4321);
        EXPECT_EQ(b.store().getString("indToAdder"), "I100I180");
        EXPECT_EQ(b.store().getString("ID_Device"), "device-b");

        // B's token opens B's copy only: another account's copy is neither read nor written.
        auto other = servertest::json(
            server.post("/auth/signup", {{"email", "kit@pond.example"}, {"password", "reeds-and-rain"}}));
        auto session = nlohmann::json::parse(readFile(b.home / "account" / "session.json"));
        httplib::Headers bearer = {{"Authorization", "Bearer " + session["token"].get<std::string>()}};
        std::string theirs = "/users/" + other["user_id"].get<std::string>();
        EXPECT_EQ(server.client().Get(theirs.c_str(), bearer)->status, 403);
        EXPECT_EQ(server.client().Put(theirs.c_str(), bearer, R"({"Money":1})", "application/json")->status,
                  403);
    }
    {
        Device a(root / "a", started + 26 * platform::ticks::perHour);
        a.store().setInt("Money", 9999);
        a.start();
        ASSERT_TRUE(a.runUntil([&] { return a.store().getString("_email").empty(); }));
        a.settle();
        EXPECT_EQ(document()["NameDevice"], "device-b");
        EXPECT_EQ(document()["Money"], 4321);
        EXPECT_EQ(a.store().getInt("Money"), 9999);

        // A takes the copy back; B, still signed in, saves at once: it reads A's id and steps aside.
        a.signInAs(mail, password);
        ASSERT_TRUE(a.runUntil([&] { return document().value("NameDevice", "") == "device-a"; }));
    }
    {
        Device b(root / "b", started + platform::ticks::perHour); // B's save is not due yet
        b.store().setInt("Money", 1);
        b.start();
        scenes::saveToCloudNow(*b.auth);
        ASSERT_TRUE(b.runUntil([&] { return b.store().getString("_email").empty(); }));
        b.settle();
        EXPECT_EQ(document()["NameDevice"], "device-a");
        EXPECT_EQ(document()["Money"], 4321);
    }
    platform::setServiceBase("");

    // Neither the server's folder and log nor either device's files hold the password.
    int files = 0;
    for (const auto& e : fs::recursive_directory_iterator(root)) {
        if (!e.is_regular_file()) continue;
        ++files;
        EXPECT_EQ(readFile(e.path()).find(password), std::string::npos) << e.path();
    }
    EXPECT_GT(files, 4);
    EXPECT_TRUE(fs::exists(root / "a" / "game.log"));
    EXPECT_TRUE(fs::exists(root / "b" / "game.log"));
    EXPECT_EQ(server.output().find(password), std::string::npos);
    EXPECT_NE(server.output().find("listening on"), std::string::npos);
    fs::remove_all(root);
}

TEST(AccountCountdown, ReadsAsAClockAndAsAWordOnceTheSaveIsDue) {
    fs::path root = fs::temp_directory_path() / ("ft-countdown-" + std::to_string(::getpid()));
    {
        Device d(root);
        d.start();
        using namespace platform::ticks;
        struct Case {
            platform::Ticks span;
            const char* shown;
        };
        for (Case c :
             {Case{23 * perHour + 59 * perMinute + 58 * perSecond, "23:59:58"},
              Case{5 * perSecond + perSecond / 2, "00:00:05"}, Case{perDay + 2 * perHour, "1 d 02:00:00"},
              Case{0, "Saving to the cloud soon"}, Case{-3 * perHour, "Saving to the cloud soon"}})
            EXPECT_EQ(scenes::nextSaveText(c.span), c.shown) << c.span;
    }
    fs::remove_all(root);
}

// A service that answers nonsense, or takes the request and never answers: the account gives up
// cleanly, nothing on the device changes, and no frame waits for it.
TEST_F(AccountTest, AServiceThatAnswersGarbageOrNeverAnswersChangesNothingAndHoldsUpNoFrame) {
    httplib::Server garbage;
    garbage.Get(
        ".*", [](const httplib::Request&, httplib::Response& res) { res.set_content("<<~", "text/plain"); });
    garbage.Post(".*", [](const httplib::Request&, httplib::Response& res) {
        res.set_content("{\"user_id\":", "application/json");
    });
    int garbagePort = garbage.bind_to_any_port("127.0.0.1");
    std::thread serving([&] { garbage.listen_after_bind(); });
    // Listening, never accepting: the connection is made and the answer never comes.
    int silent = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in at{};
    at.sin_family = AF_INET;
    at.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(::bind(silent, reinterpret_cast<sockaddr*>(&at), sizeof at), 0);
    ASSERT_EQ(::listen(silent, 8), 0);
    socklen_t size = sizeof at;
    ::getsockname(silent, reinterpret_cast<sockaddr*>(&at), &size);

    struct Case {
        const char* what;
        std::string base;
        const char* loginWarning; // once the answer is in; none for a silent service
    };
    for (const Case& c : {Case{"garbage", "http://127.0.0.1:" + std::to_string(garbagePort), "Login Failed!"},
                          Case{"silent", "http://127.0.0.1:" + std::to_string(ntohs(at.sin_port)), ""}}) {
        platform::setServiceBase(c.base);
        Device d(root / c.what);
        d.store().setString("ID_Device", "device-g");
        d.store().setInt("Money", 640);
        d.start();
        d.signInAs("kit@pond.example", "reeds-and-rain");
        d.registerAs("Kit", "kit@pond.example", "reeds-and-rain");
        auto slowest = 0ms;
        auto end = std::chrono::steady_clock::now() + 1500ms;
        while (std::chrono::steady_clock::now() < end) {
            auto t0 = std::chrono::steady_clock::now();
            d.host->frame(1.0f / 60);
            slowest = std::max(slowest, std::chrono::duration_cast<std::chrono::milliseconds>(
                                            std::chrono::steady_clock::now() - t0));
            std::this_thread::sleep_for(5ms);
        }
        EXPECT_LT(slowest, 100ms) << c.what;
        EXPECT_EQ(d.auth->warningLoginText->text, c.loginWarning) << c.what;
        EXPECT_TRUE(d.store().getString("_email").empty()) << c.what;
        EXPECT_EQ(d.store().getInt("Money"), 640) << c.what;
        EXPECT_EQ(d.store().getString("ID_Device"), "device-g") << c.what;
        EXPECT_FALSE(fs::exists(d.home / "account" / "session.json")) << c.what;
    }
    ::close(silent);
    garbage.stop();
    serving.join();
}
