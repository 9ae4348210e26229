#pragma once
/// The photo of the current location: the screenshot button hides the interface, pauses the location's
/// screen fitting, draws the location through its own camera into a square picture, keeps it as a PNG
/// in the persistent folder under "Screenshots" and in the player's gallery, then brings the interface
/// back with a shutter sound and a toast. A photo that cannot be written still brings the interface
/// back and switches the camera off, without the toast.

#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"
#include "platform/clock.h"

#include <cstdint>
#include <deque>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

/// ScreenshotCapture: the screenshot button's photographer.
class ScreenshotCapture : public engine::Component {
public:
    static constexpr const char* folderName = "Screenshots";
    static constexpr const char* albumName = "Fernwick Tavi";
    static constexpr const char* savedKey = "PopShot"; ///< the toast of a photo kept
    // The sequence's timeline, in seconds after the press
    static constexpr float hideSeconds = 0.5f;   ///< the interface is out: the layout is set for the photo
    static constexpr float cameraSeconds = 0.2f; ///< then the photo is taken
    static constexpr float revealSeconds = 0.5f; ///< then the interface comes back
    static constexpr float outSpeed = 10000;     ///< the transition's speed, so it ends within a frame

    engine::Ref<engine::render::Camera> screenshotCamera; ///< on only while a photo is being taken
    int resolution = 1080;                                ///< the photo's width and height in pixels
    engine::Ref<engine::audio::AudioSource> pup;          ///< the shutter

    // The sequence
    /// Starts a photo; a second press while one is under way starts a second one beside it.
    void CaptureScreenshot();
    /// `Screenshots/fileName` in the persistent folder, creating the folder when missing.
    static std::filesystem::path GetSavePath(const std::string& fileName);
    /// "Fernwick Tavi_2026-12-26_09-05-00.png" for a local time.
    static std::string fileNameAt(platform::Ticks localTime);
    /// Writes the picture, made opaque, as a PNG at `path` (replacing a file of that name); the file's
    /// bytes, or nullopt when it cannot be written.
    static std::optional<std::vector<std::uint8_t>> writePhoto(engine::render::Image image,
                                                               const std::filesystem::path& path);

private:
    void SetLayout();
    void Capture();
    void Reveal();
    /// Draws, writes and hands the photo to the gallery; false when nothing was kept.
    bool takePhoto();

    std::deque<bool> kept_; ///< the outcome of each photo taken whose interface is not back yet
};
