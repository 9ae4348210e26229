#pragma once
/// CothesStoreLoad: fills the clothes panel with outfit cards in rows of five, each time the panel is
/// shown. As the store (`isStore`) it offers every outfit of the visitors who are present, in a new
/// random order, at 1000 coins each; as the wardrobe it lists the owned outfits in a random order and
/// marks the worn ones, which cannot be tapped. ("Cothes" is the class's own spelling.)

#include "engine/render/texture.h"
#include "engine/scene/component.h"
#include "engine/scene/math.h"
#include "engine/scene/object.h"

#include <chrono>
#include <map>
#include <optional>
#include <random>
#include <stdexcept>
#include <utility>
#include <vector>

namespace engine::ui {
class Image;
}
class SetPosTypes;

class CothesStoreLoad : public engine::Component {
public:
    static constexpr int slotsPerRow = 5;
    static constexpr int outfitPrice = 1000;
    /// The background of every store card and of the worn cards of the wardrobe: the palette's gold
    /// light, so that the marked cards stay in the game's colours.
    static constexpr engine::Color markedColor{1, 0.8862745f, 0.6039216f, 1};
    /// The box a card's picture is fitted into.
    static constexpr engine::Vec2 pictureBox{280, 220};

    // Set on the scene object
    engine::Ref<engine::Object> posUp, posDown;     ///< the band in which rows show their cards
    engine::Ref<SetPosTypes> setPosTypes;           ///< kept for the scene; no code reads it
    engine::Ref<engine::Object> Types;              ///< the parent of the rows
    engine::Ref<engine::Object> stringTemplate;     ///< a row of five card slots, children 0 to 4
    std::vector<int> ids;                           ///< the store's OutfitNumbers, shuffled
    std::vector<engine::render::SpritePtr> sprites; ///< one picture per outfit, named by its number
    std::map<int, engine::render::SpritePtr> spritesIds;
    engine::Ref<engine::Object> childObject; ///< the row being filled
    bool isStore = false;                    ///< the store; otherwise the wardrobe

    void onEnable() override;

    /// Shuffles `array` in place, every order alike, with a new generator seeded from the game's draws
    /// (themselves seeded from the clock at start, and fixed when a script plays the game).
    template <class T>
    static void Shuffle(std::vector<T>& array) {
        std::mt19937_64 random(freshSeed());
        for (std::size_t n = array.size(); n >= 2; --n) {
            std::uniform_int_distribution<std::size_t> pick(0, n - 1);
            std::swap(array[n - 1], array[pick(random)]);
        }
    }

    /// A seed for a new generator.
    static std::uint64_t freshSeed();

    /// `array` without its first element equal to `value` (the same elements when there is none).
    /// No array is an argument error naming "array".
    template <class T>
    static std::vector<T> Remove(const std::vector<T>* array, const T& value) {
        if (!array) throw std::invalid_argument("array");
        std::vector<T> out = *array;
        for (auto it = out.begin(); it != out.end(); ++it)
            if (*it == value) {
                out.erase(it);
                break;
            }
        return out;
    }

    /// Destroys every child of `parentTransform` (at the end of the frame); none logs an error.
    static void DeleteAllChildren(engine::Object* parentTransform);
    /// Fits a picture into `maxWidth` × `maxHeight` by its sprite's proportions; a picture already
    /// smaller than the box keeps its size at scale 1. No image logs an error.
    static void ResizeImageToFit(engine::ui::Image* targetImage, float maxWidth, float maxHeight);

    /// The OutfitNumber a picture is named by; none for other names.
    static std::optional<int> outfitOf(const engine::render::Sprite& sprite);

private:
    void buildStore();
    void buildWardrobe();
    /// A new row from the template under `Types`, made `childObject`.
    void newRow();
    /// The next free slot, shown and given `id` and the price; a new row when the last one is full.
    engine::Object& nextSlot(int id);
    void showPicture(engine::Object& slot, int id);
    void showName(engine::Object& slot, int id);
    void indexSprites();

    int slot_ = 0; ///< the slot of `childObject` filled next
};
