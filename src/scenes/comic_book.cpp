#include "scenes/comic_book.h"

#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "shell/localized_text.h"
#include "shell/pool_object.h"
#include "story/comic_manager.h"
#include "widgets/kit.h"

#include <string>

namespace scenes {

namespace {
std::string textOf(const std::string& key) {
    try {
        return PoolObject::localizedText.Text(key);
    } catch (const std::exception&) {
        return {};
    }
}
} // namespace

engine::Object& buildComicBook(engine::Scene& scene) {
    const auto& t = widgets::theme();
    auto& book = scene.create("Comic");
    book.add<engine::ui::Canvas>().order = engine::ui::Canvas::panelOrder + 1;
    auto& backdrop = book.addChild("Backdrop").add<engine::ui::Image>();
    backdrop.color = t.teal.shade;
    widgets::stretch(backdrop.object(), 0, 0, 0, 0);
    auto& manager = book.add<ComicManager>();
    engine::Ref<ComicManager> self(manager);
    for (int page = 1; page <= 4; ++page) {
        auto sheet = widgets::panel(book, {.closable = false, .sprig = page == 1});
        sheet.root->name = "Page " + std::to_string(page);
        widgets::place(*sheet.root, {0.5f, 0.5f}, {0, 0}, {1100, 760});
        const std::string key = "ComicPage1" + std::to_string(page);
        auto& words = widgets::addLabel(*sheet.content, "Text", textOf(key), t.heading);
        words.object().add<shell::LocalizedText>(key);
        widgets::stretch(words.object(), 20, t.pillHeight + 40, 20, 20);
        widgets::fitWithin(words);
        words.takesTouches = false;
        auto next = widgets::pillButton(*sheet.content,
                                        {.text = textOf("TutorNext"), .width = 320, .onClick = [self] {
                                             if (auto* m = self.tryGet()) m->TurnPage();
                                         }});
        next.root->name = "Next";
        next.label->object().add<shell::LocalizedText>("TutorNext");
        widgets::place(*next.root, {0.5f, 0}, {0, t.pillHeight * 0.5f}, next.rect->sizeDelta);
        manager.parts.push_back(sheet.root);
        sheet.root->setActive(false);
    }
    book.setActive(false);
    return book;
}

} // namespace scenes
