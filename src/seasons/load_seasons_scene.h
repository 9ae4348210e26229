#pragma once
/// LoadSeasonsScene: the season's point counter. Paying activities add SeasonPoints here; nothing else
/// raises them.

class LoadSeasonsScene {
public:
    /// SeasonPoints += count, under "pointsSeasons" + the SeasonVersion.
    static void AddPoint(int count);
};
