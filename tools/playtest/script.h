#pragma once
// The playtest script language: one command a line, words apart by blanks, a word with blanks
// written as a JSON string, '#' starting a comment outside a string.

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <vector>

namespace playtest {

struct Command {
    std::string name;
    std::vector<std::string> words; ///< the arguments, strings unquoted
    std::vector<bool> quoted;       ///< whether each argument was written as a JSON string
    std::string line;               ///< as written, for messages
};

/// Splits one line; nullopt for a blank or comment line. Throws std::invalid_argument on an
/// unterminated string.
std::optional<Command> parseLine(const std::string& line);

/// A value as `set` and `expect` take it: a JSON number or string; a bare word that is no number
/// counts as a string, except a range of two numbers "A..B", which `expect` matches by value.
nlohmann::json parseValue(const std::string& word, bool quoted);

/// Whether a stored value is the one a script expects: numbers by value (or within a range), all else
/// exactly.
inline bool valuesMatch(const nlohmann::json& have, const nlohmann::json& want) {
    if (have.is_number() && want.is_number()) return have.get<double>() == want.get<double>();
    if (want.is_object() && want.contains("from") && want.contains("to"))
        return have.is_number() && have.get<double>() >= want["from"].get<double>() &&
               have.get<double>() <= want["to"].get<double>();
    return have == want;
}

inline nlohmann::json ok() { return {{"ok", true}}; }
inline nlohmann::json fail(const std::string& why) { return {{"ok", false}, {"error", why}}; }

} // namespace playtest
