#pragma once
/// VkOrPatron: the support button, which leads to the studio's donation page for Russian and
/// Belarusian players and to its membership page for everyone else, with that page's picture. The
/// pages are settings of the build ("boosty" and "patreon" in "links.json") that the remote settings
/// may replace; the button hides itself while its page is not set.

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

#include <array>
#include <string>

namespace engine::ui {
class Image;
}
class OpenURL;

class VkOrPatron : public engine::Component {
public:
    engine::Ref<engine::ui::Image> image; ///< the button's picture; may be unset
    std::array<std::string, 2> images;    ///< sprites: 0 the membership page's, 1 the donation page's
    engine::Ref<OpenURL> openURL;         ///< the button whose link it sets

    void onEnable() override;

    /// The setting of the page for `language`: "boosty" or "patreon".
    static const char* pageFor(const std::string& language);
};
