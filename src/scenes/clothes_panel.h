#pragma once
/// The clothes panel, in two places of the store scene: the store's clothes page, where the outfits of
/// the visitors who are present are sold, and the inventory's wardrobe page, where the owned outfits are
/// worn. Each is a scrolling list of rows of five outfit cards, made afresh each time the page is shown.
///
///   page    … then the list (its content holds the rows) and, hidden, the row template
///   card    0 background with the wear button   1 name   2 well   3 picture
///           4 price tag, the buy button (0 coin, 1 price)   5 the wardrobe's caption   6 the worn mark

#include "engine/scene/object.h"
#include "engine/scene/ref.h"

class CothesStoreLoad;

namespace scenes {

/// Fills the store's clothes page. Its first four children (the store pages' divider, category tabs,
/// counter and note) are hidden: the outfits take the page's whole width.
CothesStoreLoad& buildClothesStore(engine::Object& page);
/// Fills the inventory's wardrobe page.
CothesStoreLoad& buildWardrobe(engine::Object& page);
/// Hides `other` while the wardrobe's `page` is shown: the inventory's placing switch has no say there.
void hideWhileShown(engine::Object& page, engine::Object& other);

} // namespace scenes
