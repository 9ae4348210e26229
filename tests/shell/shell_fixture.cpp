/*
 * Runs a headless game in a folder of its own under the system's temporary directory and deletes
 * that folder at the end. The constructor lays out the folder and starts the host on it; a test
 * then adds data and calls show(), which loads a scene and steps it once. Data a scene reads while
 * being built must be written before show().
 */
#include "shell_fixture.h"

#include "platform/files.h"

#include <atomic>
#include <fstream>
#include <unistd.h>

namespace fs = std::filesystem;

namespace shell::testing {

ShellHost::ShellHost() {
    static std::atomic<int> count{0};
    // The process id separates test programs running side by side, the counter separates games
    // within one of them.
    root = fs::temp_directory_path() /
           ("ft-shell-" + std::to_string(::getpid()) + "-" + std::to_string(count++));
    fs::remove_all(root);
    data = root / "data";
    fs::create_directories(data);
    fs::create_directory_symlink(fs::path(FT_BUILD_DIR) / "data" / "fonts", data / "fonts");
    engine::HostOptions o;
    o.home = root / "home";
    o.data = data;
    o.headless = true;
    o.seed = 1;
    host = std::make_unique<engine::Host>(o);
}

ShellHost::~ShellHost() {
    // The host goes first, while its folders still exist.
    host.reset();
    platform::Files::setDataFolder({});
    platform::Files::setPersistentFolder({});
    // With an error code a failed removal is ignored instead of throwing out of the destructor.
    std::error_code ec;
    fs::remove_all(root, ec);
}

void ShellHost::linkData(std::initializer_list<const char*> folders) {
    for (const char* folder : folders)
        fs::create_directory_symlink(fs::path(FT_BUILD_DIR) / "data" / folder, data / folder);
}

void ShellHost::writeData(const std::string& relative, const std::string& text) {
    fs::path path = data / relative;
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

void ShellHost::show(const std::function<void(engine::Scene&)>& build) {
    // Shared by all games of the process, so no two scenes get the same name.
    static std::atomic<int> scenes{0};
    std::string name = "Test" + std::to_string(scenes++);
    host->world().addScene(name, build);
    host->world().loadNow(name);
    frames();
}

void ShellHost::frames(int n, float dt) {
    for (int i = 0; i < n; ++i) host->frame(dt);
}

} // namespace shell::testing
