#pragma once
/// Which of the studio's pages a player is offered, by the player's language.
///
/// SocialMediaController shows or hides its object by its name: "instagram" and "twitter" for everyone
/// but Russian and Ukrainian players, "Patreon" for everyone but Ukrainian players, "vk" for Russian
/// players only; an object of any other name never shows.
///
/// SubscriptionRegionLogic shows the donation page's button to Russian players and the membership
/// page's button to everyone else.

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

#include <string>

namespace engine {
class Object;
}

class SocialMediaController : public engine::Component {
public:
    static bool showsFor(const std::string& name, const std::string& language);

    void onEnable() override;
};

class SubscriptionRegionLogic : public engine::Component {
public:
    engine::Ref<engine::Object> patreon, boosty; ///< the membership page's and the donation page's buttons

    void onEnable() override;
};
