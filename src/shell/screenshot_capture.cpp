#include "shell/screenshot_capture.h"

#include "shell/alert_tablo.h"
#include "shell/change_for_locations_out.h"
#include "shell/play_clip.h"
#include "shell/pool_object.h"
#include "shell/stat.h"

#include "engine/animation/animation.h"
#include "engine/render/image_ops.h"
#include "engine/render/render_target.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/gallery.h"
#include "platform/log.h"

#include <fmt/format.h>

#include <algorithm>

namespace {

const platform::Log logger("Screenshot");

/// Sets the scene-transition object's clip speed and plays one of its clips.
void playTransition(float speed, const std::string& clip) {
    if (!Stat::anims) return;
    if (auto* clips = Stat::anims->find<engine::anim::Animation>()) clips->speed = speed;
    shell::playClip(Stat::anims, clip);
}

} // namespace

void ScreenshotCapture::CaptureScreenshot() {
    playTransition(outSpeed, "OutOfScene");
    // Three separate calls, so that a step that fails cannot keep the interface hidden.
    invoke(&ScreenshotCapture::SetLayout, hideSeconds);
    invoke(&ScreenshotCapture::Capture, hideSeconds + cameraSeconds);
    invoke(&ScreenshotCapture::Reveal, hideSeconds + cameraSeconds + revealSeconds);
}

void ScreenshotCapture::SetLayout() {
    if (screenshotCamera) screenshotCamera->setEnabled(true);
    if (ChangeForLocationsOut::Instance) ChangeForLocationsOut::Instance->Screen();
}

void ScreenshotCapture::Capture() {
    bool kept = false;
    try {
        kept = takePhoto();
    } catch (const std::exception& e) {
        logger.warn("the photo failed: {}", e.what());
    }
    kept_.push_back(kept);
    if (ChangeForLocationsOut::Instance) ChangeForLocationsOut::Instance->Back();
    if (screenshotCamera) screenshotCamera->setEnabled(false);
}

bool ScreenshotCapture::takePhoto() {
    const engine::render::Camera* camera =
        screenshotCamera ? &*screenshotCamera : engine::render::Camera::main();
    if (!camera) {
        logger.warn("no camera to take the photo with");
        return false;
    }
    const int size = std::max(1, resolution);
    engine::render::Image image = engine::render::RenderTarget::renderToImage(*camera, size, size);
    const std::string name = fileNameAt(platform::clock().nowLocal());
    const std::filesystem::path path = GetSavePath(name);
    auto bytes = writePhoto(std::move(image), path);
    if (!bytes) {
        logger.warn("cannot write the photo {}", path.string());
        return false;
    }
    // The gallery keeps its own copy; a refusal there leaves the photo in the game's folder.
    platform::Gallery::savePng(*bytes, name);
    logger.debug("📸 Скриншот сохранён: {}", path.string());
    return true;
}

void ScreenshotCapture::Reveal() {
    bool kept = false;
    if (!kept_.empty()) {
        kept = kept_.front();
        kept_.pop_front();
    }
    if (pup) pup->play();
    playTransition(1, "inOfScene");
    if (kept && PoolObject::alertTabloStatic)
        PoolObject::alertTabloStatic->ShowText(PoolObject::localizedText.Text(savedKey));
}

std::filesystem::path ScreenshotCapture::GetSavePath(const std::string& fileName) {
    const auto folder = platform::Files::persistentFolder() / folderName;
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    return folder / fileName;
}

std::string ScreenshotCapture::fileNameAt(platform::Ticks localTime) {
    return fmt::format("{}_{}.png", albumName, platform::formatStamp(localTime));
}

std::optional<std::vector<std::uint8_t>> ScreenshotCapture::writePhoto(engine::render::Image image,
                                                                       const std::filesystem::path& path) {
    for (auto& pixel : image.pixels) pixel |= 0xff000000u;
    // The encoder writes straight to a file: give it a name of its own, then put the bytes in place
    // whole, so that a failed write never leaves half a photo under the real name.
    auto draft = path;
    draft += ".draft";
    if (!engine::render::savePng(image, draft.string())) return std::nullopt;
    auto bytes = platform::Files::readBytes(draft);
    platform::Files::remove(draft);
    if (!bytes || !platform::Files::writeAtomic(path, *bytes)) return std::nullopt;
    return bytes;
}
