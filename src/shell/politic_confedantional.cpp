/*
 * Check flips the consent flag and has show carry it to the tick and the button. Click is
 * separate: it looks up the policy's address and picks the browser or the shipped page by the
 * address's form.
 */
#include "shell/politic_confedantional.h"

#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "platform/links.h"
#include "services/open_url.h"
#include "shell/link_settings.h"

void PoliticConfedantional::Check() {
    check = !check;
    show();
}

void PoliticConfedantional::show() {
    if (click) click->setActive(check);
    if (!next) return;
    next->interactable = check;
    // The picture is optional; without one the button still changes between usable and unusable.
    if (auto* image = next->find<engine::ui::Image>())
        image->color = {1, 1, 1, check ? 1.0f : disabledOpacity};
}

void PoliticConfedantional::Click() {
    std::string address = shell::linkSetting(policyLink);
    // A setting that gives no address makes the click do nothing.
    if (address.empty()) return;
    // A web address, or the name of the page that ships in the data folder.
    if (address.find(':') != std::string::npos)
        OpenURL::OpenUrl(address);
    else
        platform::Links::openShipped(address);
}
