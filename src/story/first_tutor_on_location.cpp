/*
 * Shows its slides one at a time, with the HUD objects switched off from the start until the last
 * slide or the component's end. The seen flag is stored only after the last slide, so slides cut
 * short are due again on the next visit.
 */
#include "story/first_tutor_on_location.h"

#include "engine/app/host.h"
#include "platform/store.h"
#include "shell/pool_object.h"

namespace {
void setShown(const engine::Ref<engine::Object>& o, bool on) {
    if (auto* p = o.tryGet()) p->setActive(on);
}
} // namespace

void FirstTutorOnLocation::start() {
    // A first visit has nothing stored yet.
    if (engine::host().store().getInt(seenKey(object().name), 0) != 0) return;
    if (!slids.empty()) setShown(slids.front(), true);
    hideHud();
}

void FirstTutorOnLocation::SlashSlide() {
    for (auto& slide : slids) setShown(slide, false);
    ++count;
    // With three slides, two calls show slides 1 and 2, and the third makes count 3 and ends the
    // tutorial.
    if (count >= 0 && count < static_cast<int>(slids.size())) {
        setShown(slids[static_cast<std::size_t>(count)], true);
        return;
    }
    restoreHud();
    engine::host().store().setInt(seenKey(object().name), 1);
}

void FirstTutorOnLocation::hideHud() {
    engine::Ref<engine::Object> achievements;
    if (auto* icon = PoolObject::AchivementFaviconStatic.tryGet())
        if (auto* parent = icon->parent()) achievements = engine::Ref<engine::Object>(*parent);
    putAway.clear();
    for (const auto& o : {PoolObject::JumpMenueButtonStatic, PoolObject::JumpMenueStatic,
                          PoolObject::StoreMenueStatic, achievements})
        if (auto* p = o.tryGet()) {
            putAway.emplace_back(o, p->activeSelf());
            p->setActive(false);
        }
}

void FirstTutorOnLocation::restoreHud() {
    // Each comes back as it was: a jump menu that was closed stays closed.
    for (auto& [o, wasShown] : putAway) setShown(o, wasShown);
    // The emptied list makes a second call do nothing, such as onDestroy after the last slide.
    putAway.clear();
}
