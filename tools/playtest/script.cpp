/*
 * Turns one script line into a command and its argument words, then turns single words into JSON
 * values. The splitter keeps a quoted flag beside each word, because the value conversion needs it
 * to tell the string "5" from the number 5.
 */
#include "script.h"

#include <cctype>
#include <stdexcept>

namespace playtest {

std::optional<Command> parseLine(const std::string& line) {
    std::vector<std::string> words;
    std::vector<bool> quoted;
    std::size_t i = 0, n = line.size();
    while (i < n) {
        char ch = line[i];
        if (std::isspace(static_cast<unsigned char>(ch))) {
            ++i;
            continue;
        }
        // Tested only where a word starts, so a#b stays one word.
        if (ch == '#') break;
        if (ch == '"') {
            std::size_t j = i + 1;
            bool escaped = false;
            for (; j < n; ++j) {
                // An escaped quote must not end the string.
                if (escaped) {
                    escaped = false;
                } else if (line[j] == '\\') {
                    escaped = true;
                } else if (line[j] == '"') {
                    break;
                }
            }
            if (j >= n) throw std::invalid_argument("unterminated string in: " + line);
            // The slice keeps both quotes so the JSON parser decodes the escapes; a bad escape
            // throws its parse_error.
            words.push_back(nlohmann::json::parse(line.substr(i, j - i + 1)).get<std::string>());
            quoted.push_back(true);
            i = j + 1;
            continue;
        }
        std::size_t j = i;
        while (j < n && !std::isspace(static_cast<unsigned char>(line[j]))) ++j;
        words.push_back(line.substr(i, j - i));
        quoted.push_back(false);
        i = j;
    }
    if (words.empty()) return std::nullopt;
    Command c;
    c.name = words.front();
    c.words.assign(words.begin() + 1, words.end());
    // Dropping the name's flag too keeps quoted[k] paired with words[k].
    c.quoted.assign(quoted.begin() + 1, quoted.end());
    c.line = line;
    return c;
}

nlohmann::json parseValue(const std::string& word, bool quoted) {
    if (quoted || word.empty()) return word;
    char first = word.front();
    // Other bare words skip the parser, so true stays a string.
    if (first == '-' || first == '+' || std::isdigit(static_cast<unsigned char>(first)) || first == '.') {
        try {
            auto v = nlohmann::json::parse(word);
            if (v.is_number()) return v;
        } catch (const std::exception&) {
        }
    }
    if (word == "null") return nullptr;
    // "1050..1150": any number from the first to the second, for `expect`.
    if (auto dots = word.find(".."); dots != std::string::npos && dots > 0) {
        // For 1050..1150 the parse above throws, and the halves give from 1050 and to 1150; "5.."
        // has an empty second half and stays a string.
        auto from = parseValue(word.substr(0, dots), false), to = parseValue(word.substr(dots + 2), false);
        if (from.is_number() && to.is_number()) return {{"from", from}, {"to", to}};
    }
    return word;
}

} // namespace playtest
