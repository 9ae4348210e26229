#pragma once
/// The supporters' names. The studio keeps two lists in the remote settings, "vkPatrons" for Russian
/// players and "Patrons" for everyone else, each one text of names split by ","; a fetch stores the
/// player's list so that it shows offline after a restart.
///
/// PatreonScroll shows up to 30 of the stored names in the text of its first child and moves on by one
/// name every 2 seconds until the list's end is in view. A list of one entry or none opens the support
/// card instead, inviting the player to be the first.
///
/// PatreonStringScroll: a picture that rises on its own line, once a second, and starts again from
/// below (the support card's floating hearts).

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

#include <optional>
#include <string>
#include <vector>

class PatreonImage2;

class PatreonScroll : public engine::Component {
public:
    static constexpr int shownAtOnce = 30;
    static constexpr float firstStep = 0.01f, stepPeriod = 2;

    std::optional<std::string> res; ///< the list as last fetched; none before a fetch
    std::vector<std::string> rs;    ///< the names being shown, as stored
    int count = 0;                  ///< the first name shown
    engine::Ref<PatreonImage2> patreon;

    /// The stored and remote key of the list for `language`: "vkPatrons" or "Patrons".
    static const char* keyFor(const std::string& language);
    /// The names shown when the list is `names`, starting at `first`; `ended` is set when the list's
    /// last name is among them.
    static std::string window(const std::vector<std::string>& names, int first, bool& ended);

    void start() override { Order(); }
    /// Asks for a fetch; the next one that completes refreshes the stored list.
    void Order();
    void LoadKeys();
    /// Stores `res` under the language's key when it differs from what is stored.
    void UpdateAdress();

    void onEnable() override;
    void onDisable() override;
    /// One step of the scroll; stops the repetition at the list's end or for an empty list.
    void Step();

private:
    bool listening_ = false, waiting_ = false;
};

class PatreonStringScroll : public engine::Component {
public:
    float top = 1500;          ///< where it rises to
    float bottom = -1444.078f; ///< where it starts again from
    float progress = 0;

    void update() override;
};
