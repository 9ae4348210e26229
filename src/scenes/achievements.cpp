// The achievements screen. Its shape:
//
//   Achievement list   0 Backdrop   1 Sheet → 0 Frame, 1 Grid → Content → entries   2 Top (Back, Coins)
//                  3 Title
//   entry (named by its reward's ItemNumber)
//                  0 Background (the button; its Check under the tags)   1 Frame (the picture)
//                  2 Claim (the gold tag of a reached tier)   3 Caption → Text (what the tier asks)
//                  4 Cover (over an unreached tier: takes every touch; its veil and lock)   5 Spare

#include "scenes/achievements.h"

#include "engine/render/assets.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect.h"
#include "items/adder.h"
#include "items/item_tables.h"
#include "items/universal_product.h"
#include "progress/achivment_manager.h"
#include "progress/auto_set_achivements.h"
#include "scenes/store_panel.h"
#include "shell/localized_text.h"
#include "shell/pool_object.h"
#include "widgets/kit.h"

#include <algorithm>

namespace scenes {

namespace {

namespace ui = engine::ui;
using engine::Object;
using engine::Ref;
using Tier = AchivmentManager::Tier;

constexpr float sheetSide = 36, sheetTop = 168, sheetBottom = 28;
constexpr float tagBottom = 22, tagHeight = 64, side = 16;
/// The caption holds what the tier asks for (up to two lines) and the count against the target.
constexpr float captionHeight = 140;
constexpr float wellBottom = tagBottom + tagHeight + 4 + captionHeight;

std::string translated(const std::string& key) {
    try {
        return PoolObject::localizedText.Text(key);
    } catch (const std::exception&) {
        engine::reportMissing("text", key);
        return key;
    }
}

ui::Image& tagFace(Object& tag, const char* sprite) {
    auto& face = tag.add<ui::Image>();
    face.setSprite(engine::render::assets().sprite(sprite));
    face.type = ui::Image::Type::Sliced;
    face.takesTouches = false;
    return face;
}

/// The cover of a tier not reached yet: a veil over the picture and, where the claim will be, a lock
/// with a bar of the progress made. It takes every touch on the entry.
void buildCover(Object& entry, const Tier& tier) {
    const auto& t = widgets::theme();
    auto& cover = entry.addChild("Cover");
    widgets::stretch(cover, 0, 0, 0, 0);
    auto& catcher = cover.add<ui::Image>();
    catcher.color = engine::colors::clear;

    auto& veil = widgets::addImage(cover, "Veil", "ui/card_well");
    veil.type = ui::Image::Type::Sliced;
    veil.color = {t.paper.light.r, t.paper.light.g, t.paper.light.b, 0.62f};
    veil.takesTouches = false;
    widgets::stretch(veil.object(), side - 2, wellBottom - 2, side - 2, side - 2);

    auto& lock = cover.addChild("Lock");
    widgets::place(lock, {0.5f, 0}, {0, tagBottom}, {t.cardSize.x * 0.72f, tagHeight});
    tagFace(lock, "ui/tag_paper");
    auto& icon = widgets::addImage(lock, "Icon", "ui/icon_lock");
    icon.preserveAspect = true;
    icon.takesTouches = false;
    widgets::place(icon.object(), {0, 0.5f}, {12, 2}, {40, 40});
    auto& track = widgets::addImage(lock, "Track", "ui/slider_track");
    track.type = ui::Image::Type::Sliced;
    track.takesTouches = false;
    auto& tr = widgets::stretch(track.object(), 62, 20, 18, 20);
    (void)tr;
    float share = std::clamp(static_cast<float>(AchivmentManager::counterValue(tier)) /
                                 static_cast<float>(std::max(1, *tier.threshold)),
                             0.0f, 1.0f);
    auto& fill = widgets::addImage(track.object(), "Fill", "ui/slider_fill");
    fill.type = ui::Image::Type::Sliced;
    fill.takesTouches = false;
    auto& fr = widgets::stretch(fill.object(), 0, 0, 0, 0);
    // The least bit of progress still shows as a round end of the bar.
    fr.anchorMax.x = share > 0 ? std::max(share, 0.14f) : 0;
    fill.object().setActive(share > 0);
}

Object& buildEntry(Object& parent, const Tier& tier, Adder& adder) {
    const auto& t = widgets::theme();
    auto& assets = engine::render::assets();
    auto& entry = parent.addChild(std::to_string(tier.reward));
    widgets::place(entry, {0.5f, 0.5f}, {0, 0}, t.cardSize);
    auto& product = entry.add<UniversalProduct>();
    product.Id = tier.reward;

    // 0: the card's face and its button, the claim; the check shows once the tags above it are gone.
    auto& button = widgets::cardFace(entry);
    auto& background = button.object();
    Ref<Object> self(entry);
    Ref<Adder> adderRef(adder);
    std::string name = tier.name;
    button.onClick.add(button, [self, adderRef, name] {
        auto* e = self.tryGet();
        auto* a = adderRef.tryGet();
        if (!e || !a) return;
        a->GetThis(*e);
        AchivmentManager::FirbaseLog(name);
    });
    auto& check = widgets::addImage(background, "Check", "ui/check_badge");
    check.takesTouches = false;
    widgets::place(check.object(), {0.5f, 0}, {0, tagBottom + 2}, {tagHeight - 4, tagHeight - 4});

    // 1: the picture of the item it gives.
    auto& picture = buildCardFrame(entry, wellBottom);
    if (const auto* item = items::ItemTables::shared().item(tier.reward))
        picture.setSprite(assets.sprite(item->picture));
    product.faviImagel = picture.object();
    product.but = background;

    // 2: the claim, shown once the tier is reached.
    auto& claim = entry.addChild("Claim");
    widgets::place(claim, {0.5f, 0}, {0, tagBottom}, {t.cardSize.x * 0.62f, tagHeight});
    tagFace(claim, "ui/tag_gold");
    auto& claimText = widgets::addLabel(claim, "Text", translated("AchievementClaim"), t.caption);
    claimText.takesTouches = false;
    widgets::stretch(claimText.object(), 16, 10, 16, 6);
    widgets::fitWithin(claimText);
    claim.setActive(false);

    // 3: what the tier asks for, and the count so far.
    auto& caption = entry.addChild("Caption");
    widgets::place(caption, {0.5f, 0}, {0, tagBottom + tagHeight + 4},
                   {t.cardSize.x - 2 * side, captionHeight});
    // Longer languages take four lines here: a little air between them keeps them readable.
    auto style = storeCardNameStyle();
    style.lineSpacing = 1.08f;
    auto& text = widgets::addLabel(caption, "Text", "", style);
    text.takesTouches = false;
    widgets::fitWithin(text);
    text.object().add<AutoSetAchivements>().key = tier.key();

    // 4: the cover; 5: the spare.
    buildCover(entry, tier);
    entry.addChild("Spare");
    return entry;
}

} // namespace

Object& openAchievements(Object& canvas, Ref<Object> hud) {
    const auto& t = widgets::theme();
    auto& root = canvas.addChild("Achievement list");
    widgets::stretch(root, 0, 0, 0, 0);
    // Built hidden: the list is marked when it is shown, with every entry in place.
    root.setActive(false);
    auto& adder = root.add<Adder>();
    auto& manager = root.add<AchivmentManager>();

    // 0: the pond-blue backdrop, which keeps touches from the location behind; 1: the sheet with the cards
    auto& sheet = *widgets::page(root, t.teal.main, sheetSide, sheetBottom, sheetSide, sheetTop).sheet;
    auto grid = widgets::grid(sheet, {.cellSize = t.cardSize, .spacing = 24, .padding = t.gap});
    widgets::stretch(*grid.root, 16, 30, 16, 16);
    for (const auto& tier : AchivmentManager::Tiers())
        manager.gameObjectsMass.emplace_back(buildEntry(*grid.content, tier, adder));

    // 2: the way back, which ends the screen; 3: the title.
    Ref<Object> self(root);
    buildWayBack(root, [self, hud] {
        if (auto* h = hud.tryGet()) h->setActive(true);
        if (auto* r = self.tryGet()) r->destroy();
    });
    auto& title = widgets::addLabel(root, "Title", translated("AchievementsTitle"), t.title);
    title.takesTouches = false;
    const float titleHeight = t.title.size * 1.4f;
    widgets::place(title.object(), {0.5f, 1}, {0, -28 - (t.roundButtonSize - titleHeight) * 0.5f},
                   {700, titleHeight});
    widgets::fitWithin(title);

    if (auto* h = hud.tryGet()) h->setActive(false);
    root.setActive(true);
    return root;
}

} // namespace scenes
