/*
 * Starts talks in two ways: a tap on a visitor's collider, or LetsSpeech on a card that has a
 * UniversalProduct. The collider is open only while three conditions hold, and fixedUpdate
 * combines them at each step: CharacterApsent marks the visitor as here, SpeechController has set
 * TalkRadey, and an outfit is visible. SpeechController also tells the visitor whether a talk is
 * due, which onTap passes on to the TalkManager.
 */
#include "story/speech_character.h"

#include "engine/app/host.h"
#include "engine/physics/box_collider.h"
#include "engine/scene/world.h"
#include "items/universal_product.h"
#include "platform/clock.h"
#include "platform/store.h"
#include "seasons/season_card_manager.h"
#include "story/talk_manager.h"

#include <algorithm>

namespace {
constexpr const char* reminderName = "reminderTable";
}

// ---- SpeechCharacter -------------------------------------------------------------------------------

void SpeechCharacter::start() {
    if (IsItem) return;
    if (auto* tap = find<engine::BoxCollider>()) tap->setEnabled(false);
}

void SpeechCharacter::fixedUpdate() {
    if (IsItem) return;
    auto* tap = find<engine::BoxCollider>();
    if (!tap) return;
    // The range test must come before the lookup, because id is the array index. An id outside the
    // slots counts as away.
    bool here = id >= 0 && id < CharacterApsent::slots && CharacterApsent::checkapsent[id];
    bool on = here && CheckAllSkins() && TalkRadey;
    if (tap->enabled() != on) tap->setEnabled(on);
}

bool SpeechCharacter::CheckAllSkins() const {
    // The reminder is a child too but is no outfit, so it is skipped. A child under a hidden
    // visitor does not count, even if its own switch is on.
    for (const auto& child : object().children())
        if (child->name != reminderName && child->activeInHierarchy()) return true;
    return false;
}

void SpeechCharacter::onTap(const engine::Touch&) {
    if (IsItem) return;
    CharacterTalkActive = object();
    if (reminderTable) reminderTable->setActive(false);
    auto* holder = engine::world().findWithTag(TalkManager::Tag);
    if (!holder) return;
    if (auto* manager = holder->find<TalkManager>()) manager->StartTalk(object(), Talk);
}

void SpeechCharacter::LetsSpeech(const std::string& nameCharacter) {
    auto* card = find<UniversalProduct>();
    if (!card) return;
    if (nameCharacter == "Card") {
        if (auto* season = SeasonCardManager.tryGet()) {
            auto* face = card->faviImagel.tryGet();
            // A missing face or image does not stop the opening; the season card then gets a null
            // picture.
            auto* picture = face ? face->find<engine::ui::Image>() : nullptr;
            season->Open(picture ? picture->sprite() : nullptr, card->Id);
        }
        return;
    }
    // A card made before its scene's talk panel talks through the one that woke last.
    if (!talkManager) talkManager = TalkManager::talkManager;
    if (!talkManager) return;
    auto& restored = talkManager->buttons;
    // Each button stops taking touches, but one already in the manager's list is not added twice
    // when talks repeat.
    for (auto& b : buttons) {
        auto* image = b.tryGet();
        if (!image) continue;
        image->takesTouches = false;
        // The talk's end gives them their touches back.
        if (std::find(restored.begin(), restored.end(), b) == restored.end()) restored.push_back(b);
    }
    // For the name "Cat" and Id 12 the talk key is "Cat,12".
    talkManager->StartTalk(nameCharacter + "," + std::to_string(card->Id));
}

// ---- SpeechController ------------------------------------------------------------------------------

void SpeechController::onEnable() {
    if (auto* tap = object().find<engine::BoxCollider>()) tap->setEnabled(true);
    SpeechCharacter::TalkRadey = true;
    auto* speech = speechCharacter.tryGet();
    if (!speech) return;
    // Only a stored 1 means due; the reminder and Talk both follow this value.
    bool due = engine::host().store().getInt(object().name, 0) == 1;
    if (speech->reminderTable) speech->reminderTable->setActive(due);
    speech->Talk = due;
}

void SpeechController::onDisable() { SpeechCharacter::TalkRadey = false; }

// ---- CharacterApsent -------------------------------------------------------------------------------

void CharacterApsent::onEnable() {
    auto& store = engine::host().store();
    const std::string name = object().name;
    const std::string away = store.getString(name + "TimeForApsent", "0");
    // "0" is also the default, so a visitor with no stored absence stops here with nothing
    // changed.
    if (away == "0") return;
    auto until = platform::parseTicks(away);
    if (!until) return;
    const bool slot = id >= 0 && id < slots;
    // A time equal to now already counts as back. For "Ch2" the time is read from
    // "Ch2TimeForApsent" and "Ch2_2ComicPart" becomes 1.
    if (platform::clock().nowLocal() >= *until) {
        store.setInt(name + "_2ComicPart", 1);
        // Back from the day away: the visitor answers taps again at once.
        if (slot) checkapsent[id] = true;
        return;
    }
    for (auto& sprite : sprites)
        if (auto* s = sprite.tryGet()) s->setEnabled(false);
    // Only the sprites are disabled, so the outfits remain active for CheckAllSkins; this entry is
    // what keeps the collider closed.
    if (slot) checkapsent[id] = false;
}
