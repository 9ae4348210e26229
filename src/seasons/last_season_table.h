#pragma once
/// LastSeasonTable: the running season. Its class constants are the SeasonVersion appended to every
/// season key, the season's end and the picture of its currency; an object of it in a scene shows the
/// season's banner once, and once the season has ended it clears the season's points at every start.

#include "engine/render/texture.h"
#include "engine/scene/component.h"
#include "engine/scene/math.h"
#include "engine/scene/ref.h"
#include "platform/clock.h"

#include <string>

namespace engine {
class Object;
}

class LastSeasonTable : public engine::Component {
public:
    // ---- the season (read from the shipped settings when the class is first used) -------------
    /// The SeasonVersion: the running season's number. 22 unless the settings name another.
    static int version();
    /// The season's end, in local ticks with no time zone: 2025-09-01 00:00 unless the settings say.
    static platform::Ticks timeLimet();
    inline static engine::render::SpritePtr currency; ///< the season currency's picture
    inline static engine::Vec2 currencyScale{0, 0};   ///< the size it is shown at

    /// Whether the local clock is still before the season's end.
    static bool running();
    /// A key of the running season: `name` followed by the SeasonVersion.
    static std::string key(const std::string& name);

    // ---- set on the scene object ---------------------------------------------------------------
    engine::Ref<engine::Object> Table; ///< hidden while the season runs
    engine::Ref<engine::Object> Baner; ///< the season banner, shown once a season
    engine::render::SpritePtr curren;
    engine::Vec2 currencyS{0, 0};

    void awake() override;
    void start() override;
    /// Shows the banner once in this season, after the tutorial.
    void ReloadBaner();

    /// Reads the settings again (for tests; the game reads them once).
    static void reloadSettings();
};
