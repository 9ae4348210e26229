#pragma once
/// The home's comic book: five chapters of four drawn pages, the open button that pulses while a
/// chapter is due, and the page sound. Built hidden; the first run's picker or, later, the regular
/// start-up shows it.

#include "engine/scene/world.h"

namespace scenes {

/// How many chapters the book has, and pages each chapter.
constexpr int comicChapters = 5;
constexpr int comicPagesPerChapter = 4;

/// The picture of page `page` (1-based) of chapter `chapter` (1-based): "story/comic/page_11".
std::string comicPagePicture(int chapter, int page);
/// Its text's key: "ComicPage11".
std::string comicPageKey(int chapter, int page);

/// Adds the book to `scene` as a canvas of its own, hidden, and returns its root.
engine::Object& buildComicBook(engine::Scene& scene);

} // namespace scenes
