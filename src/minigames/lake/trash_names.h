#pragma once
/// The names that the lake's sorting goes by: each piece of litter carries the name of the box that
/// takes it, and the three banks that send a dropped piece back carry names of their own.

#include <array>
#include <string_view>

namespace lake {

/// The three kinds of litter, each also the name of its box.
inline constexpr std::array<std::string_view, 3> kinds{"bottle", "can", "paper"};

/// The banks around the water: a piece let go over one of them flies back to where it was picked up.
inline constexpr std::array<std::string_view, 3> banks{"feather", "forest", "leaf"};

inline bool isBank(std::string_view name) {
    for (auto b : banks)
        if (b == name) return true;
    return false;
}

} // namespace lake
