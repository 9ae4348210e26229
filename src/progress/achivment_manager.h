#pragma once
/// AchivmentManager (sic): the achievements. The tier thresholds of the five decoration counters are the
/// numbers of decorations placed at once at which a location reaches its tiers.

class AchivmentManager {
public:
    inline static int CountDecorateParkInc1 = 10, CountDecorateParkInc2 = 15, CountDecorateParkInc3 = 18,
                      CountDecorateParkInc4 = 20, CountDecorateParkInc5 = 23;
    inline static int CountDecorateCofeInc1 = 15, CountDecorateCofeInc2 = 18, CountDecorateCofeInc3 = 20,
                      CountDecorateCofeInc4 = 25, CountDecorateCofeInc5 = 28;
    inline static int CountDecorateGardInc1 = 10, CountDecorateGardInc2 = 20, CountDecorateGardInc3 = 30,
                      CountDecorateGardInc4 = 40, CountDecorateGardInc5 = 45;
    inline static int CountDecorateStoreInc1 = 15, CountDecorateStoreInc2 = 20, CountDecorateStoreInc3 = 25,
                      CountDecorateStoreInc4 = 30, CountDecorateStoreInc5 = 40;
    inline static int CountDecorateChillInc1 = 10, CountDecorateChillInc2 = 15, CountDecorateChillInc3 = 25,
                      CountDecorateChillInc4 = 30, CountDecorateChillInc5 = 35;
    /// The arcade's best score ("ScoreGameMashine1") at which its five tiers are reached.
    inline static int CountScoreInGameMashine1Inc1 = 125, CountScoreInGameMashine1Inc2 = 150,
                      CountScoreInGameMashine1Inc3 = 175, CountScoreInGameMashine1Inc4 = 200,
                      CountScoreInGameMashine1Inc5 = 225;
};
