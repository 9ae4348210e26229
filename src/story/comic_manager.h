#pragma once
/// ComicManager: the comic book at home. On a new player's first run the language picker opens it at
/// the first chapter; its last page closes the book and starts the tour of the first run.

#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/ref.h"

#include <vector>

class ComicManager : public engine::Component {
public:
    std::vector<engine::Ref<engine::Object>> parts; ///< the first chapter's pages, in order
    int page = 0;                                   ///< the page shown

    /// A new player's book begins a new game; the book opens at its first page.
    void onEnable() override;

    /// The next page; after the last the book closes.
    void TurnPage();
    /// Closes the book; on the first run the tour begins.
    void CloseBook();
    /// The world stops taking touches and the tour takes its first step.
    static void TutorPlay();

private:
    void showPage();
};
