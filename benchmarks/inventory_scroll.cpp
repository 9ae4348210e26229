/*
 * Times the inventory page by page under two kinds of ownership, then reduces the frames to
 * comparable medians. `scrollInventory` sets the save, reopens the page and records one entry per
 * wheel step, with the number of cards then visible. `summarise` uses that number to compare
 * frames with equal content, so that the cost of owning more can be told from the cost of showing
 * more.
 */
#include "inventory_scroll.h"

#include "engine/app/host.h"
#include "engine/input/input.h"
#include "engine/scene/world.h"
#include "items/universal_product.h"

#include <map>
#include <stdexcept>

namespace bench {

namespace {

/// The cards shown under `o`: the ones on screen, as the rows show only those within the view.
int cardsShown(const engine::Object& o) {
    // A switched-off object hides its whole branch, so the search stops there. It also stops at a
    // card, which counts once whatever lies beneath it.
    if (!o.activeSelf()) return 0;
    if (o.find<UniversalProduct>()) return 1;
    int n = 0;
    for (int i = 0; i < o.childCount(); ++i) n += cardsShown(o.child(i));
    return n;
}

// A negative page or card count means no filter on that field.
std::vector<double> timesOf(const std::vector<InventoryFrame>& frames, bool everything, int page = -1,
                            int cards = -1) {
    std::vector<double> out;
    for (const auto& f : frames)
        if (f.everything == everything && (page < 0 || f.page == page) && (cards < 0 || f.cards == cards))
            out.push_back(f.ms);
    return out;
}

} // namespace

std::vector<InventoryFrame> scrollInventory(GameSession& game, const std::function<double()>& frame) {
    constexpr int rounds = 2, framesPerPage = 120;
    constexpr std::array<const char*, 5> pageObjects = {"Page Home", "Page Cafe", "Page Gard", "Page Store",
                                                        "Page Chill"};
    std::vector<InventoryFrame> out;
    for (int round = 0; round < rounds; ++round) {
        for (int k = 0; k < 2; ++k) {
            // The order is starters, everything, everything, starters: (0+0), (0+1), (1+0), (1+1)
            // modulo 2. A steady drift in the machine's speed then falls evenly on both kinds.
            const bool everything = (round + k) % 2 == 1;
            for (int page = 0; page < static_cast<int>(pageObjects.size()); ++page) {
                if (everything)
                    game.ownEverything();
                else
                    game.ownStarters();
                // Leaving for another scene makes the next opening a real scene change: `enter`
                // would otherwise find the store scene already active and not wait for it.
                game.enter("SceneHome", 10);
                game.openInventory(page, 60);
                const char* name = pageObjects[static_cast<std::size_t>(page)];
                const auto* shown = game.host().world().find(name);
                if (!shown) throw std::runtime_error(std::string("the inventory has no ") + name);
                auto& input = game.host().input();
                for (int i = 0; i < framesPerPage; ++i) {
                    // The wheel over the middle of the list: down for the first half, then up.
                    input.moveTo({game.width() * 0.5f, game.height() * 0.6f});
                    input.wheel({0, i < framesPerPage / 2 ? -2.0f : 2.0f});
                    double ms = frame();
                    out.push_back({everything, page, ms, cardsShown(*shown)});
                }
            }
        }
    }
    // The last turn was the starters', so this leaves the save owning everything for whoever uses
    // the session next.
    game.ownEverything();
    return out;
}

InventoryFigures summarise(const std::vector<InventoryFrame>& frames) {
    InventoryFigures f;
    f.starters = median(timesOf(frames, false));
    f.everything = median(timesOf(frames, true));
    std::vector<double> equalStarters, equalEverything;
    for (int p = 0; p < static_cast<int>(inventoryPages.size()); ++p) {
        // A screenful: the cards the full list shows in most of its frames.
        std::map<int, int> seen;
        for (const auto& fr : frames)
            if (fr.everything && fr.page == p) ++seen[fr.cards];
        int screenful = 0;
        // Looking up the initial 0 may add it with a count of 0, which does not disturb a map's
        // iteration. Keys rise and the test is strict, so a tie goes to the smaller number of
        // cards.
        for (const auto& [cards, count] : seen)
            if (count > seen[screenful]) screenful = cards;
        auto a = timesOf(frames, false, p, screenful), b = timesOf(frames, true, p, screenful);
        // A page where the starters never show that many cards keeps its ratio of 0 and adds
        // nothing to either pool, so the pooled medians cover the same pages.
        if (a.empty() || b.empty()) continue;
        f.pageEqualRatio[static_cast<std::size_t>(p)] = median(b) / median(a);
        equalStarters.insert(equalStarters.end(), a.begin(), a.end());
        equalEverything.insert(equalEverything.end(), b.begin(), b.end());
    }
    if (equalStarters.empty())
        throw std::runtime_error("no page of the starters shows a full screen of cards");
    f.equalStarters = median(equalStarters);
    f.equalEverything = median(equalEverything);
    return f;
}

} // namespace bench
