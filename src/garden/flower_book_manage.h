#pragma once
/// FlowerBookManage: the flower book. A purchase of one of the book's flowers turns a page with a
/// sound and shows the book's badge on the HUD, so the player knows a page has filled.

#include <string>
#include <vector>

class FlowerBookManage {
public:
    /// The book's items, in decimal: the items the item tables mark as having a page.
    static std::vector<std::string> ids();

    /// When `id` is one of the book's items: the page-turn sound and the book's badge.
    static void CheckUpdate(int id);
};
