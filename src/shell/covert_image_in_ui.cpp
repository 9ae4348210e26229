/*
 * Reads a table of picture placements from JSON and applies it to interface images. `awake` fills
 * the class-wide `transformPosition`, which must happen before the first `SetParam`. `SetParam`
 * looks the item up by its number as text: an entry sets position, drawing type and scale, while
 * an item without one goes through `ResizeImageToFit`. A missing file, malformed JSON or a
 * repeated key throws from `awake`.
 */
#include "shell/covert_image_in_ui.h"

#include "engine/scene/object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect.h"
#include "platform/files.h"
#include "platform/log.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <stdexcept>

namespace shell {

std::optional<std::unordered_map<std::string, CovertImageInUI::FaviImageConvertation>>
    CovertImageInUI::transformPosition;

namespace {

const platform::Log logger("CovertImageInUI");

using Entry = CovertImageInUI::FaviImageConvertation;
using engine::ui::Image;

/// One entry of the file; a field that is missing keeps its default, one of the wrong kind throws.
Entry entryOf(const nlohmann::json& j) {
    Entry e;
    // The key is the one required field: `at` throws when it is missing, where `value` falls back
    // to the default.
    e.key = j.at("key").get<std::string>();
    e.x = j.value("x", e.x);
    e.y = j.value("y", e.y);
    e.z = j.value("z", e.z);
    e.scale = j.value("scale", e.scale);
    e.specific = j.value("specific", e.specific);
    e.useSpriteMesh = j.value("useSpriteMesh", e.useSpriteMesh);
    e.preserveAspect = j.value("preserveAspect", e.preserveAspect);
    e.pixelsPerUnitMultiplier = j.value("pixelsPerUnitMultiplier", e.pixelsPerUnitMultiplier);
    e.imageType = j.value("imageType", e.imageType);
    e.imageFillMethod = j.value("imageFillMethod", e.imageFillMethod);
    e.fillOrigin = j.value("fillOrigin", e.fillOrigin);
    e.fillAmount = j.value("fillAmount", e.fillAmount);
    e.clockwise = j.value("clockwise", e.clockwise);
    return e;
}

// Picks an origin by its index in the order given for the fill method. An index outside the list
// is clamped, so 7 with {Left, Right} gives Right and -1 gives Left.
Image::FillOrigin edge(int index, std::initializer_list<Image::FillOrigin> order) {
    auto i = static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(order.size()) - 1));
    return order.begin()[i];
}

void applyFill(Image& image, const Entry& e) {
    using O = Image::FillOrigin;
    if (e.imageFillMethod == "Horizontal") {
        image.fillMethod = Image::FillMethod::Horizontal;
        image.fillOrigin = edge(e.fillOrigin, {O::Left, O::Right});
    } else if (e.imageFillMethod == "Vertical") {
        image.fillMethod = Image::FillMethod::Vertical;
        image.fillOrigin = edge(e.fillOrigin, {O::Bottom, O::Top});
    } else if (e.imageFillMethod == "Radial 360") {
        image.fillMethod = Image::FillMethod::Radial360;
        image.fillOrigin = edge(e.fillOrigin, {O::Bottom, O::Right, O::Top, O::Left});
    } else if (e.imageFillMethod == "Radial 90" || e.imageFillMethod == "Radial 180") {
        // Our images fill around their centre only: the quarter and half sweeps start from the edge
        // their origin names and sweep the whole face.
        image.fillMethod = Image::FillMethod::Radial360;
        // The order differs from the full circle's: index 1 means Left here and Right there.
        image.fillOrigin = edge(e.fillOrigin, {O::Bottom, O::Left, O::Top, O::Right});
    } else {
        // An unknown or empty method leaves the image's fill settings untouched, the amount
        // included.
        return;
    }
    image.fillAmount = e.fillAmount;
    if (e.imageFillMethod.rfind("Radial", 0) == 0) image.fillClockwise = e.clockwise;
}

} // namespace

void CovertImageInUI::awake() {
    auto path = platform::Files::dataFolder() / "FaviconParam" / "position.json";
    auto text = platform::Files::readText(path);
    if (!text) throw std::runtime_error("cannot read the interface image table " + path.string());
    // The old table is replaced by an empty one, so reading again does not meet its own earlier
    // keys as duplicates. The file has been read by now, so a missing file leaves the old table in
    // place.
    transformPosition.emplace();
    auto json = nlohmann::json::parse(*text);
    for (const auto& item : json.at("items")) {
        Entry e = entryOf(item);
        // The key is copied because the entry is moved into the map, while the key is still needed
        // for the error text.
        std::string key = e.key;
        if (!transformPosition->emplace(key, std::move(e)).second)
            throw std::runtime_error(path.string() + ": the item " + key + " is given twice");
    }
}

void CovertImageInUI::SetParam(int key, Image& obj) {
    logger.debug("Otkuda!!!: {}", key);
    if (!transformPosition) throw std::logic_error("the interface image table has not been read");
    auto it = transformPosition->find(std::to_string(key));
    if (it == transformPosition->end()) {
        // The frame's own stand-in picture, kept for items that have no entry, is not needed.
        engine::Object* parent = obj.object().parent();
        engine::Object* grandparent = parent ? parent->parent() : nullptr;
        if (grandparent && grandparent->childCount() > 0)
            grandparent->child(grandparent->childCount() - 1).setActive(false);
        // The native size comes first because `ResizeImageToFit` judges by the rectangle's current
        // size, which could still be that of an earlier picture.
        obj.setNativeSize();
        ResizeImageToFit(&obj, FitWidth, FitHeight);
        return;
    }
    const Entry& e = it->second;
    // Type and scale left by an earlier item are cleared first, since an entry that is not
    // `specific` sets no type of its own.
    ToDefoult(obj);
    obj.object().localPosition = {e.x, e.y, e.z};
    if (e.specific) {
        // The cast relies on `Image::Type` having the order Simple, Sliced, Tiled, Filled, from 0
        // to 3, to match the numbers of `DetepminateImageType`.
        obj.type = static_cast<Image::Type>(DetepminateImageType(e.imageType));
        switch (obj.type) {
        case Image::Type::Simple:
            // Every picture is drawn on its rectangle; the sprite's own outline adds nothing here.
            obj.preserveAspect = e.preserveAspect;
            break;
        case Image::Type::Sliced:
        case Image::Type::Tiled:
            // Our sliced and tiled images draw sprite pixels as canvas units, at one density.
            break;
        case Image::Type::Filled:
            obj.preserveAspect = e.preserveAspect;
            applyFill(obj, e);
            break;
        }
    }
    obj.setNativeSize();
    // The scale is set after `ToDefoult`, which would otherwise put it back to 1.
    obj.object().localScale = {e.scale, e.scale, 0};
}

void CovertImageInUI::ResizeImageToFit(Image* targetImage, float maxWidth, float maxHeight) {
    if (!targetImage) {
        logger.error("Target Image is not assigned.");
        return;
    }
    targetImage->object().localScale = {1, 1, 1};
    auto& rect = targetImage->rect();
    engine::Vec2 size = rect.size();
    auto sprite = targetImage->sprite();
    // Both sides must be strictly smaller to be left alone. A picture exactly 280 wide and 100
    // high goes on, but its factor is min(1, 2.2) = 1 and its size stays.
    if (size.x < maxWidth && size.y < maxHeight) {
        logger.debug("{} fits its frame as it is", sprite ? sprite->name : std::string("(no picture)"));
        return;
    }
    // Without a sprite, or with an empty one, there is no size to divide by, and the rectangle
    // stays as it is.
    if (!sprite || sprite->width <= 0 || sprite->height <= 0) return;
    // The tighter side decides, which keeps the shape: 560x220 in a 280x220 box gives min(0.5, 1)
    // = 0.5, so 280x110. The factor comes from the sprite's size, not the rectangle's.
    float f = std::min(maxWidth / sprite->width, maxHeight / sprite->height);
    rect.setSize({sprite->width * f, sprite->height * f});
}

void CovertImageInUI::ToDefoult(Image& obj) {
    obj.type = Image::Type::Simple;
    obj.object().localScale = {1, 1, 0};
}

// The match is exact and case-sensitive, so "sliced" gives 0, the plain type.
int CovertImageInUI::DetepminateImageType(const std::string& str) {
    if (str == "Sliced") return 1;
    if (str == "Tiled") return 2;
    if (str == "Filled") return 3;
    return 0;
}

} // namespace shell
