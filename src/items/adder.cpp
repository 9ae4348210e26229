/*
 * Turns taps on store and reward cards into previews, purchases and claims, and writes the results
 * to the preferences directly or through Game. A tap runs from ObjectAdd to Add, which looks for
 * the placed item in the card's slot, fills the panel and leaves the card in the static product;
 * BuyThis picks it up later through liveProduct. That state is shared between Adder components,
 * and product may be followed only while productHolder refers to a live card. The claim methods
 * skip the preview and act on the object they are given.
 */
#include "items/adder.h"

#include "account/login_time_tracker.h"
#include "engine/app/host.h"
#include "engine/render/assets.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "items/game.h"
#include "items/item_list.h"
#include "items/item_tables.h"
#include "items/location_tint.h"
#include "items/panel_pre_view.h"
#include "items/universal_product.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/store.h"
#include "seasons/last_season_table.h"
#include "shell/alert_tablo.h"
#include "shell/covert_image_in_ui.h"
#include "shell/pool_object.h"

#include <nlohmann/json.hpp>

namespace {

const platform::Log logger("Adder");

platform::Store& prefs() { return engine::host().store(); }

void click() {
    if (auto* sound = PoolObject::audioSourceSFXstatic.tryGet()) sound->play();
}

void show(const engine::Ref<engine::Object>& o, bool on) {
    if (auto* p = o.tryGet()) p->setActive(on);
}

// The preview images are reused from card to card, so colour, offset and scale go back to neutral
// before the next picture is set and fitted.
void reset(const engine::Ref<engine::ui::Image>& image) {
    auto* i = image.tryGet();
    if (!i) return;
    i->type = engine::ui::Image::Type::Simple;
    i->color = engine::colors::white;
    i->object().localPosition = {0, 0, 0};
    i->object().localScale = {1, 1, 1};
}

/// The picture on a card: the image on child 0 of its child 1.
engine::render::SpritePtr cardPicture(const engine::Object& card) {
    return card.child(1).child(0).get<engine::ui::Image>().sprite();
}

/// The item's name in the current language; a name that is missing leaves the view open without it.
void writeName(const engine::Ref<engine::ui::Label>& label, int id) {
    try {
        label->text = Adder::localizedText.Text(std::to_string(id), *label);
    } catch (const std::exception& e) {
        logger.error("the name of {} is not shown: {}", id, e.what());
    }
}

void setPicture(const engine::Ref<engine::ui::Image>& image, engine::render::SpritePtr sprite) {
    image->setSprite(std::move(sprite));
}

/// The tint of a card's background: child 0's image, and its child 1 too for rewards.
void tint(engine::Object& card, engine::Color color, bool withSecond) {
    auto& background = card.child(0);
    background.get<engine::ui::Image>().color = color;
    if (withSecond) background.child(1).get<engine::ui::Image>().color = color;
}

void disableButton(engine::Object& card) {
    if (auto* b = card.child(0).find<engine::ui::Button>()) b->interactable = false;
}

UniversalProduct* cardOf(engine::Object& o) { return o.find<UniversalProduct>(); }

} // namespace

void Adder::awake() {
    // An Adder without a mark of its own leaves the shared one as it is.
    if (DontHaveMoney) DontHaveMoneyStatic = DontHaveMoney;
    store = PoolObject::StoreStatic;
}

// The raw pointer outlives a destroyed card; the reference beside it is what tells whether the
// pointer may still be followed.
ProductGames* Adder::liveProduct() { return productHolder ? product : nullptr; }

// ---- previews -------------------------------------------------------------------------------------

void Adder::ObjectAdd(engine::Object& obj) {
    if (auto* card = cardOf(obj)) {
        // The holder is set here because Add sets product alone; without it liveProduct would
        // answer for an earlier card.
        productHolder = engine::Ref<engine::Component>(*card);
        Add(*card);
    }
}

// Two items share a slot when their numbers within the thousand, divided by this width, give the
// same quotient.
int Adder::slotWidth(int id, int forItem) {
    switch (id / 1000) {
    case 0:
        return 20;
    case 1:
        // The special ranges cannot collide with the rest: 840 to 869 by 15 gives 56 and 57, 930
        // to 989 by 10 gives 93 to 98, and the others by 30 give 33 at most.
        if (id >= 1840 && id <= 1869) return 15;
        if (id >= 1930 && id <= 1989) return 10;
        return 30;
    case 2:
        // The new item decides, so both numbers are divided alike: for new item 2100 a placed 2345
        // falls in 345 / 30 = 11, while for new item 2335 it falls in 345 / 10 = 34.
        return forItem < 2330 ? 30 : 10;
    case 3:
        return id >= 3950 && id <= 3959 ? 10 : 20;
    default:
        return 10;
    }
}

// Walks the placed list for an item in the card's slot. A match shows the old and new items side
// by side; an item of the same thousand in another slot shows the new one alone, until a later
// match replaces that view.
void Adder::Add(ProductGames& card) {
    if (PoolObject::PanelmStatic) panelPreView0 = PoolObject::PanelmStatic->find<PanelPreView>();
    PanelPreView* view = panelPreView0.tryGet();
    int id = card.getId();
    // Stays 0 unless the placed item's picture could be set; the fitting at the end uses it as the
    // key for favicon1.
    int replaced = 0;
    try {
        if (view) {
            reset(view->favicon0);
            reset(view->favicon1);
            reset(view->favicon2);
        }
        click();
        simb = items::ItemList(prefs().getString("indToAdder", "")).entries();
        diva = id % 1000;
        moda = id / 1000;
        engine::Object& cardObject = card.getSceneObject();
        // The search starts at entry 1 and does not run at all for a card outside 0 to 4999 or
        // without a view, in which case no panel is opened.
        for (std::size_t k = 1; k < simb.size() && id >= 0 && id <= 4999 && view; ++k) {
            auto e = items::ItemList::number(simb[k]);
            if (!e) {
                logger.error("the placed list holds \"{}\", which is no number; the slot search ends",
                             simb[k]);
                break;
            }
            try {
                // The sign needs its own test: integer division rounds toward zero, so -5 / 1000
                // is 0 and would pass for the first thousand.
                if (*e / 1000 != moda || *e < 0) continue;
                divaS = *e % 1000;
                modaS = *e / 1000;
                // For example, card 145 has slot 145 / 20 = 7; a placed 150 also gives 7 and is
                // the item to replace, while a placed 160 gives 8.
                modbS = divaS / slotWidth(*e, id);
                modb = diva / slotWidth(id, id);
                if (moda == modaS && modb == modbS) {
                    // Caught separately, so that a missing picture of the old item does not keep
                    // the new one from being shown.
                    try {
                        auto sprite = placedPicture ? placedPicture(*e) : nullptr;
                        if (!sprite) throw std::runtime_error("no picture of " + std::to_string(*e));
                        setPicture(view->favicon1, sprite);
                        replaced = *e;
                        writeName(view->textFavicon1, *e);
                    } catch (const std::exception& err) {
                        logger.error("the placed item {} is not shown: {}", *e, err.what());
                    }
                    setPicture(view->favicon2, cardPicture(cardObject));
                    writeName(view->textFavicon2, id);
                    show(PoolObject::Panel2Static, true);
                    show(PoolObject::PanelmStatic, true);
                    show(PoolObject::Panel1Static, false);
                    break;
                }
                // Reached for each placed item of this thousand in a different slot; repeating it
                // writes the same picture and name again.
                setPicture(view->favicon0, cardPicture(cardObject));
                writeName(view->textFavicon0, id);
                show(PoolObject::Panel1Static, true);
                show(PoolObject::PanelmStatic, true);
                show(PoolObject::Panel2Static, false);
            } catch (const std::exception& err) {
                logger.error("the preview passed over {}: {}", simb[k], err.what());
            }
        }
    } catch (const std::exception& err) {
        logger.error("the preview of {} failed: {}", id, err.what());
    }
    // Stands outside the try block, so pictures that were set before a failure are still fitted.
    if (view) {
        auto fit = [](const engine::Ref<engine::ui::Image>& image, int key) {
            if (auto* i = image.tryGet(); i && i->sprite()) {
                try {
                    shell::CovertImageInUI::SetParam(key, *i);
                } catch (const std::exception& err) {
                    logger.error("the preview's picture of {} is not fitted: {}", key, err.what());
                }
            }
        };
        fit(view->favicon0, id);
        fit(view->favicon1, replaced);
        fit(view->favicon2, id);
    }
    // Recorded even when no panel could be shown, so product follows the last card handed in.
    product = &card;
}

// ---- buying and claiming --------------------------------------------------------------------------

void Adder::showOwned(engine::Object& card, int id) {
    // An item without a tint keeps its background colour but still loses the price tag and the
    // button.
    if (auto color = items::itemTint(id)) tint(card, *color, false);
    card.child(2).setActive(false);
    disableButton(card);
}

void Adder::BuyThis() {
    click();
    ProductGames* card = liveProduct();
    if (!card) return;
    try {
        // A balance equal to the price is enough: with 500 coins a card of 500 is bought, with 499
        // the shortage is announced and nothing changes.
        if (prefs().getInt("Money", 0) < card->getPrice()) {
            if (auto* board = PoolObject::alertTabloStatic.tryGet()) board->Show("NotEnoughMoney");
            invoke(&Adder::StopMoneyShow, shortageSeconds);
            return;
        }
        int id = card->getId();
        // This method does not touch the balance itself; the price is handed to Game together with
        // the item.
        Game::Buy(id, card->getPrice());
        engine::Object& o = card->getSceneObject();
        showOwned(o, id);
        // While FirstIn is 0 or 1, items 561 to 563 are bought without being sent to their place:
        // 562 stays put at FirstIn 1 but is sent at FirstIn 2.
        bool tutorial = prefs().getInt("FirstIn", 0) <= 1;
        bool tutorialItem = id >= 561 && id <= 563;
        if (!tutorial || !tutorialItem)
            if (auto* up = cardOf(o)) up->setPos();
    } catch (const std::invalid_argument& e) {
        logger.debug("the purchase passed over a bad argument: {}", e.what());
    }
}

void Adder::GetThis(engine::Object& productObj) {
    click();
    auto* card = cardOf(productObj);
    if (!card) return;
    // Pointer and holder change together, so liveProduct describes the claimed card from here on.
    product = card;
    productHolder = engine::Ref<engine::Component>(*card);
    try {
        int id = card->Id;
        Game::Get(id);
        if (auto color = items::itemTint(id)) tint(productObj, *color, false);
        productObj.child(2).setActive(false);
        // Items in these ranges go to their place at once and hide child 4; the others just lose
        // their button. Number 1817 lies between two ranges and belongs to neither.
        bool atOnce = (id >= 540 && id <= 559) || (id >= 1780 && id <= 1816) || (id >= 1818 && id <= 1869) ||
                      (id >= 2000 && id <= 2089) || (id >= 2330 && id <= 2339) || (id >= 3720 && id <= 3759);
        if (atOnce) {
            productObj.child(4).setActive(false);
            card->setPos();
        } else {
            disableButton(productObj);
        }
    } catch (const std::invalid_argument& e) {
        logger.debug("the claim passed over a bad argument: {}", e.what());
    }
}

// A card with a price is a coin reward and the price is the amount paid out; a price of 0 means
// the item itself is the reward.
void Adder::GetSeasons(engine::Object& productObj) {
    click();
    auto* card = cardOf(productObj);
    if (!card) return;
    product = card;
    productHolder = engine::Ref<engine::Component>(*card);
    if (card->price != 0) {
        prefs().setInt("Money", prefs().getInt("Money", 0) + card->price);
        // The claim is recorded under the grandparent's name and the season version: a grandparent
        // "Row4" in version 7 gives "MoneyeeRow47". Without a grandparent the name part is empty.
        const engine::Object* parent = productObj.parent();
        const engine::Object* grandparent = parent ? parent->parent() : nullptr;
        std::string slot = grandparent ? grandparent->name : std::string();
        LoginTimeTracker::TrackMoney();
        prefs().setInt("Moneyee" + slot + std::to_string(LastSeasonTable::version()), 1);
    } else {
        Game::Get(card->Id);
    }
    tint(productObj, rewardTint, true);
    disableButton(productObj);
}

void Adder::GetCloses(engine::Object& productObj) {
    click();
    auto* card = cardOf(productObj);
    if (!card) return;
    // Appending to an empty list leaves a leading comma, as in ",312", so readers have to expect
    // an empty first piece. Nothing here checks for duplicates; disabling the button below
    // prevents a second tap.
    prefs().setString("ClothesBuyed", prefs().getString("ClothesBuyed", "") + "," + std::to_string(card->Id));
    product = card;
    productHolder = engine::Ref<engine::Component>(*card);
    tint(productObj, rewardTint, true);
    disableButton(productObj);
}

void Adder::StopMoneyShow() { show(DontHaveMoneyStatic, false); }

// Replaces the owned list rather than adding to it. The list is written once at the end, so an
// unreadable or damaged catalogue leaves the old one untouched.
void Adder::GetAll() {
    auto file = platform::Files::dataFolder() / "Items" / "Products.json";
    auto text = platform::Files::readText(file);
    if (!text) {
        logger.error("the catalogue {} cannot be read; nothing was granted", file.string());
        return;
    }
    // With exceptions switched off, bad JSON comes back as a discarded value, which the next test
    // catches.
    auto j = nlohmann::json::parse(*text, nullptr, false);
    if (j.is_discarded() || !j.contains("products")) {
        logger.error("the catalogue {} is damaged; nothing was granted", file.string());
        return;
    }
    // Keys are joined with "I" in front of each, so 5 and 12 become "I5I12"; entries without an
    // integer key are skipped.
    std::string owned;
    for (const auto& p : j["products"])
        if (p.contains("key") && p["key"].is_number_integer())
            owned += "I" + std::to_string(p["key"].get<int>());
    prefs().setString("allIndexOfBuyedProduct", owned);
}
