#pragma once
/// The entrance signs of the timed mini-games on their locations: the pots game in the garden, the
/// lake by the home's jetty, the coffee machine and the blender in the café. A sign is put up only
/// when its game's scene exists.

#include "engine/scene/object.h"

#include <string>

namespace scenes {

/// How a sign is held up.
enum class SignMount { Wall, Post };

struct SignPlace {
    int location;          ///< ItemLocation: 0 home ... 4 tent
    std::string nameGame;  ///< the waiting-time key
    std::string skipName;  ///< the name its skip button knows the game by
    std::string nameScene; ///< the game's scene
    float x, y;            ///< the board's centre on the location
    SignMount mount;
    float scale = 1;
};

/// Every sign, whether or not its game is there yet.
const std::vector<SignPlace>& signPlaces();

/// One sign under `view` (a location's view), in a holder named "Entrance " + its game's key: the mount,
/// the board and the touch area "Sign " + the key, which carries the `TimeMiniGameController` and is
/// returned.
engine::Object& buildSign(engine::Object& view, const SignPlace& place);

/// The signs of `location` whose game scenes are registered.
void placeMiniGameSigns(engine::Object& view, int location);

} // namespace scenes
