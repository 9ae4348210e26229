#include "minigames/pots/pots_rules.h"

#include <charconv>
#include <vector>

namespace pots {

namespace {

// Level 0 plants a seed, level 1 tends the seedling, level 2 brings the bush into flower.
constexpr std::array<std::string_view, 5> plan0{"камушки", "земля", "разрыхлитель", "семена", "лейка"};
constexpr std::array<std::string_view, 4> plan1{"удаление сорняков", "удобрение", "от жуков", "лейка"};
constexpr std::array<std::string_view, 5> plan2{"удаление сорняков", "ножницы", "куркума", "от жуков",
                                                "лейка"};

std::vector<std::string> split(const std::string& text) {
    std::vector<std::string> out{""};
    for (char c : text) {
        if (c == 'I')
            out.emplace_back();
        else
            out.back() += c;
    }
    return out;
}

} // namespace

std::span<const std::string_view> planOf(int level) {
    switch (level) {
    case 0:
        return plan0;
    case 1:
        return plan1;
    case 2:
        return plan2;
    default:
        return {};
    }
}

const std::string prizeList = "I300I2390I281I381I2800I2441I2351I2790I2661I2420"
                              "I2650I2510I2361I2710I2471I2741I2761I2551I2411I2820"
                              "I2500I2721I2590I2450I2731I2641I2670I2561I2680I2751"
                              "I3002I3202I3280I3321I3340I3480I3640I4000I4010I4030"
                              "I4040I4150I4160I4190I4200I4240I4340I4351I4390I4400"
                              "I4420I4431I4353I4241I4392I4432I4422I4462I4041I3344"
                              "I3483I3205I3284I2354I2643I2502I2672I2592I2511I3327"
                              "I3348I3364I3406I3447I4002I4153I4243I4357I4423I3306"
                              "I3504I3862I3907I3925I4043I4112I4123I4296I4368I";

std::optional<int> prizeAt(std::int64_t index) {
    static const std::vector<std::string> entries = split(prizeList);
    if (index < 0 || index >= static_cast<std::int64_t>(entries.size())) return std::nullopt;
    const std::string& e = entries[static_cast<std::size_t>(index)];
    int id = 0;
    auto [end, fault] = std::from_chars(e.data(), e.data() + e.size(), id);
    if (e.empty() || fault != std::errc() || end != e.data() + e.size()) return std::nullopt;
    return id;
}

std::optional<int> inventoryPageOf(int itemNumber) {
    if (itemNumber < 0 || itemNumber >= 5000) return std::nullopt;
    return itemNumber / 1000;
}

} // namespace pots
