#pragma once
/// The comic book: one chapter a calendar day, its pages, and the new game's reset while the first run
/// lasts.
///
/// The book object holds the chapters under its child 0 (each chapter's child 0 is its first page)
/// and the open button two levels down. "ComicCount" is the next chapter to read; "Date" is the day
/// the last one was closed on. The first close of a new player's book starts the tutorial.

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class Object;
}

/// ComicManager: the book (chapters, pages, daily gate, new-game reset).
class ComicManager : public engine::Component {
public:
    using ObjectRef = engine::Ref<engine::Object>;

    /// Set by the open button; the next frame opens the chapter due.
    inline static bool OpenPages = false;

    // ---- set on the scene object ----------------------------------------------------------------
    std::vector<ObjectRef> chapters; ///< one object per chapter, by "ComicCount"
    std::vector<ObjectRef> parts;    ///< the pages `TurnPage` walks through (the first chapter's)
    std::vector<ObjectRef> g;        ///< not used
    int Counter = 1;                 ///< the next page `TurnPage` shows

    /// The text "Date" holds for the day of `ticks` (local).
    static std::string dateText(std::int64_t ticks);
    /// Today's.
    static std::string todayText();

    void awake() override;
    void start() override;
    void update() override;

    /// The page-turn control: the next of `parts`, or the close after the last.
    void TurnPage();
    /// Closes the book: today's chapter is read, the HUD comes back; a new player's tutorial starts.
    void CloseBook();
    /// Hands the first run over to the tutorial.
    void TutorPlay();

private:
    void resetNewGame();
    void openChapter();
    engine::Object* chapterAt(std::int64_t index) const;
};
