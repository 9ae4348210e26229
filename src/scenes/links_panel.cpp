#include "scenes/links_panel.h"

#include "engine/scene/world.h"
#include "engine/ui/alpha_group.h"
#include "engine/ui/button.h"
#include "engine/ui/mask.h"
#include "platform/remote_config.h"
#include "services/link_on_text.h"
#include "services/open_url.h"
#include "services/patreon_image2.h"
#include "services/patreon_scroll.h"
#include "services/rewiew_button.h"
#include "services/social_media.h"
#include "services/url_manager.h"
#include "services/vk_or_patron.h"
#include "shell/link_settings.h"
#include "shell/localized_text.h"
#include "widgets/kit.h"

#include <string>
#include <vector>

namespace scenes {

namespace {

using engine::Object;
using engine::Ref;
using shell::translate;
namespace ui = engine::ui;

constexpr engine::Vec2 sheetSize{1000, 880};
constexpr engine::Vec2 cardSize{760, 500}; // open in the middle, clear of the names' heading
constexpr float namesHeight = 330;
constexpr float supportWidth = 340;
/// A pill's first text, wider than any: the label then takes all the room beside its icon, for
/// whichever language's text it is given.
constexpr const char* wideText = "MMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMM";

/// The studio's pages: each button is named as `SocialMediaController` knows it, and its address is
/// the remote setting of that name, else the build's.
struct Page {
    const char* name;
    const char* setting;
    const char* icon;
};
constexpr Page pages[] = {
    {"instagram", "instagram", "ui/icon_camera"},
    {"twitter", "twitter", "ui/icon_talk"},
    {"vk", "vk", "ui/icon_chat"},
};

URLManager& remoteLink(Object& o, const char* setting) {
    auto& manager = o.add<URLManager>();
    manager.nameRequest = o.name;
    manager.defoltURL = shell::linkSetting(setting);
    Ref<URLManager> ref(manager);
    o.get<ui::Button>().onClick.add(manager, [ref] {
        if (auto* m = ref.tryGet()) m->OpenSocialURL();
    });
    return manager;
}

/// Keeps the panel's row of links to what may show: each button decides by the player's language
/// when it is shown again, then hides while it has no address; the rest stand centred in one row.
/// A completed fetch of the remote settings may bring addresses, so the row is decided again.
class LinksRow : public engine::Component {
public:
    struct Entry {
        Ref<Object> object;
        std::vector<Ref<URLManager>> managers; ///< the addresses it has; none: it has its own rule
    };
    std::vector<Entry> entries;
    Ref<Object> row;
    Ref<LinkOnText> mail;
    Ref<ui::Rect> names;   ///< the names' well, which takes the room of links that do not show
    float namesHeight = 0; ///< its height beside every kind of link
    float namesTop = 0, rowRoom = 0, mailRoom = 0, mailTop = 0;

    void awake() override {
        platform::remoteConfig().fetchCompleted.add(*this, [this] {
            // The links take their addresses from the same notice: decide after them.
            invokeLater([this] { refresh(); }, 0);
        });
    }
    void onEnable() override {
        for (auto& e : entries)
            for (auto& m : e.managers)
                if (m && !m->loaded) m->Order();
        refresh();
    }

    void refresh() {
        float width = 0;
        std::vector<Object*> shown;
        for (auto& e : entries) {
            auto* o = e.object.tryGet();
            if (!o) continue;
            // Shown afresh, each button decides again by the language.
            o->setActive(false);
            o->setActive(true);
            bool any = e.managers.empty();
            for (auto& m : e.managers) {
                auto* manager = m.tryGet();
                if (!manager) continue;
                const bool has = !manager->address().empty();
                // A button the language already hid stays so.
                if (!has) manager->object().setActive(false);
                if (has && manager->object().activeSelf()) any = true;
            }
            if (!any) o->setActive(false);
            if (!o->activeSelf()) continue;
            shown.push_back(o);
            width += o->get<ui::Rect>().sizeDelta.x;
        }
        const float spacing = 28;
        if (!shown.empty()) width += spacing * float(shown.size() - 1);
        float x = -width / 2;
        for (auto* o : shown) {
            auto& r = o->get<ui::Rect>();
            r.anchoredPosition.x = x + r.sizeDelta.x / 2;
            x += r.sizeDelta.x + spacing;
        }
        float height = namesHeight + (shown.empty() ? rowRoom : 0);
        if (auto* m = mail.tryGet()) {
            auto& o = m->object();
            o.setActive(!m->linkAndroid.empty());
            if (!o.activeSelf()) height += mailRoom;
            // With the links' row empty, the mail takes its place.
            auto& r = o.get<ui::Rect>();
            widgets::place(o, {0.5f, 1}, {0, mailTop - (shown.empty() ? 0 : rowRoom)}, r.sizeDelta);
            if (auto* line = m->line.tryGet(); line && o.activeSelf()) {
                line->text.clear();
                m->AddLine();
                // The underscores of a font are narrower than its letters: stretch them to the words.
                const float letters = widgets::measureText(m->text->text, m->text->style, 0).x;
                const float dashes = widgets::measureText(line->text, line->style, 0).x;
                if (dashes > 0) line->object().localScale.x = letters / dashes;
            }
        }
        if (auto* r = names.tryGet())
            widgets::place(r->object(), {0.5f, 1}, {0, namesTop}, {r->sizeDelta.x, height});
    }
};

/// A gold pill that opens a page, for the support row.
Object& supportPill(Object& parent, const char* name, const char* key) {
    auto pill =
        widgets::pillButton(parent, {.text = wideText, .icon = "ui/icon_heart", .width = supportWidth});
    pill.root->name = name;
    widgets::place(*pill.root, {0.5f, 0.5f}, {0, 0}, pill.rect->sizeDelta);
    translate(*pill.label, key);
    widgets::fitWithin(*pill.label);
    return *pill.root;
}

/// The support card: the picture with rising hearts, a word of thanks-to-come, and the support page.
PatreonImage2& supportCard(Object& root) {
    const auto& t = widgets::theme();
    auto& holder = root.addChild("Support card");
    widgets::place(holder, {0.5f, 0.5f}, {0, 0}, cardSize);
    auto& group = holder.add<ui::AlphaGroup>();
    auto& card = holder.add<PatreonImage2>();
    card.group = group;
    Ref<PatreonImage2> cardRef(card);
    auto sheet = widgets::panel(holder, {.title = " ", .onClose = [cardRef] {
                                             if (auto* c = cardRef.tryGet()) c->ClosePanel();
                                         }});
    sheet.root->name = "Card";
    translate(*sheet.title, "SupportCardTitle");
    card.image = sheet.sheet;
    // Without any support page in the build the button never shows: the rest takes its room.
    const bool anyPage = !shell::linkSetting("patreon").empty() || !shell::linkSetting("boosty").empty();
    const float lift = anyPage ? (t.pillHeight + t.gap * 2) / 2 : 0;
    auto& picture = widgets::addImage(*sheet.content, "Picture", "ui/prompt_support");
    picture.preserveAspect = true;
    picture.takesTouches = false;
    widgets::place(picture.object(), {0, 0.5f}, {0, lift}, {260, 260});
    // Hearts that float up out of the picture, again and again.
    auto& window = sheet.content->addChild("Hearts");
    widgets::place(window, {0, 0.5f}, {0, lift + 20}, {260, 300});
    window.add<ui::Mask>();
    auto& hearts = window.addChild("Rising");
    widgets::place(hearts, {0.5f, 0.5f}, {0, -220}, {200, 80});
    auto& rise = hearts.add<PatreonStringScroll>();
    rise.top = 260;
    rise.bottom = -220;
    for (int k = 0; k < 3; ++k) {
        auto& heart = widgets::addImage(hearts, "Heart " + std::to_string(k + 1), "ui/icon_heart");
        heart.takesTouches = false;
        heart.preserveAspect = true;
        const float size = 34.0f + 10.0f * float(k % 2);
        widgets::place(heart.object(), {0.5f, 0.5f}, {(k - 1) * 70.0f, (k % 2) * 30.0f}, {size, size});
    }
    auto& text = widgets::addLabel(*sheet.content, "Text", "", t.body);
    widgets::stretch(text.object(), 290, anyPage ? t.pillHeight + t.gap * 2 : 0, 0, 0);
    translate(text, "SupportCardText");
    widgets::fitWithin(text);
    auto& pill = supportPill(*sheet.content, "Support", "PromptSupportButton");
    widgets::place(pill, {0.5f, 0}, {0, 8}, pill.get<ui::Rect>().sizeDelta);
    auto& opener = pill.add<OpenURL>();
    auto& patron = pill.add<VkOrPatron>();
    patron.openURL = opener;
    card.ClosePanel();
    holder.add<PatreonController>().i = 2;
    return card;
}

Ref<PatreonScroll>& lastList() {
    static Ref<PatreonScroll> list;
    return list;
}

} // namespace

Ref<PatreonScroll> supportersList() { return lastList(); }

LinksPanel buildLinksPanel(Object& canvas, std::function<void()> onClose) {
    const auto& t = widgets::theme();
    auto window = widgets::modal(
        canvas, {.name = "Links", .title = " ", .size = sheetSize, .onClosed = std::move(onClose)});
    auto& root = *window.root;
    auto& sheet = window.sheet;
    translate(*sheet.title, "LinksTitle");
    auto& content = *sheet.content;

    // The supporters' names, on a sunken well.
    auto& heading = widgets::addLabel(content, "Heading", "", t.heading);
    widgets::place(heading.object(), {0.5f, 1}, {0, 0}, {sheetSize.x - 2 * t.padding, 60});
    widgets::fitWithin(heading);
    translate(heading, "Supporters");
    auto& well = widgets::addImage(content, "Names", "ui/card_well");
    well.takesTouches = false;
    widgets::place(well.object(), {0.5f, 1}, {0, -70}, {sheetSize.x - 2 * t.padding, namesHeight});
    // A faint heart behind the names, that the well never looks forgotten.
    auto& heart = widgets::addImage(well.object(), "Heart", "ui/icon_heart");
    heart.color.a = 0.14f;
    widgets::place(heart.object(), {0.5f, 0.5f}, {0, 0}, {180, 180});
    auto& list = well.object().addChild("List");
    widgets::stretch(list, 30, 24, 30, 24);
    auto& names = widgets::addLabel(list, "Text", "", t.body);
    widgets::stretch(names.object(), 0, 0, 0, 0);
    widgets::fitWithin(names);
    auto& scroll = list.add<PatreonScroll>();

    // The pages, the support page and the other game, in one row under the names.
    auto& row = content.addChild("Pages");
    widgets::place(row, {0.5f, 1}, {0, -70 - namesHeight - 36},
                   {sheetSize.x - 2 * t.padding, t.roundButtonSize});
    // Decided after everything it arranges has been shown: its holder comes last among the parts.
    auto& keeper = content.addChild("Row keeper");
    auto& view = keeper.add<LinksRow>();
    view.row = row;
    for (const auto& page : pages) {
        auto button = widgets::roundButton(row, {.icon = page.icon});
        button.root->name = page.name;
        widgets::place(*button.root, {0.5f, 0.5f}, {0, 0}, button.rect->sizeDelta);
        button.root->add<SocialMediaController>();
        auto& manager = remoteLink(*button.root, page.setting);
        view.entries.push_back({*button.root, {manager}});
    }
    auto& support = row.addChild("Patreon");
    widgets::place(support, {0.5f, 0.5f}, {0, 0}, {supportWidth, t.pillHeight});
    support.add<SocialMediaController>();
    auto& region = support.add<SubscriptionRegionLogic>();
    auto& patreon = supportPill(support, "patreon", "PromptSupportButton");
    auto& boosty = supportPill(support, "boosty", "PromptSupportButton");
    region.patreon = patreon;
    region.boosty = boosty;
    view.entries.push_back({support, {remoteLink(patreon, "patreon"), remoteLink(boosty, "boosty")}});
    auto& quenby = supportPill(row, "Quenby", "OtherGame");
    quenby.add<RewiewButton1>();
    if (RewiewButton1::page().empty())
        quenby.setActive(false);
    else
        view.entries.push_back({quenby, {}});

    // The studio's mail, as an underlined link.
    auto& mail = content.addChild("Mail");
    widgets::place(mail, {0.5f, 1}, {0, -70 - namesHeight - 30 - t.roundButtonSize - 36}, {500, 80});
    auto& mailText = mail.add<ui::Label>();
    mailText.style = t.heading;
    auto& underline = widgets::addLabel(mail, "Underline", "", t.heading);
    widgets::stretch(underline.object(), 0, -14, 0, 0);
    auto& mailButton = mail.add<ui::Button>();
    mailButton.pressedScale = 0.96f;
    auto& link = mail.add<LinkOnText>();
    link.keyAndroid = "WriteToUs";
    if (const std::string address = shell::linkSetting("mail"); !address.empty())
        link.linkAndroid = address.rfind("mailto:", 0) == 0 ? address : "mailto:" + address;
    link.text = mailText;
    link.line = underline;
    link.button = mailButton;
    view.mail = link;
    view.names = well.object().get<ui::Rect>();
    view.namesHeight = namesHeight;
    view.namesTop = -70;
    view.rowRoom = t.roundButtonSize + 36;
    view.mailRoom = 110;
    view.mailTop = -70 - namesHeight - 30;
    keeper.setAsLastSibling();

    auto& card = supportCard(root);
    scroll.patreon = card;
    root.setActive(false);
    lastList() = scroll;
    return {root, scroll};
}

} // namespace scenes
