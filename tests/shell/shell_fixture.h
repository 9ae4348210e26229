#pragma once
// A headless game on a temporary save folder and a data folder of the test's own, which holds the
// game's fonts and whatever files the test writes into it.

#include "engine/app/host.h"
#include "engine/scene/object.h"

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>

namespace shell::testing {

struct ShellHost {
    ShellHost();
    ~ShellHost();

    /// Writes `text` to `relative` in the data folder.
    void writeData(const std::string& relative, const std::string& text);
    /// Links the built game's data folders ("art", "Localization", ...) into the data folder.
    void linkData(std::initializer_list<const char*> folders);
    /// Loads a scene that `build` fills, and runs one frame.
    void show(const std::function<void(engine::Scene&)>& build);
    void frames(int n = 1, float dt = 1.0f / 60);

    std::filesystem::path root, data;
    std::unique_ptr<engine::Host> host;
};

} // namespace shell::testing
