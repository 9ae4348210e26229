#pragma once
/// The error of looking up a text key that the current language lacks. The dialogue reader takes it
/// as the end of a chapter, so it is an error of its own kind.

#include <stdexcept>
#include <string>

namespace shell {

class MissingTextKey : public std::runtime_error {
public:
    explicit MissingTextKey(const std::string& key)
        : std::runtime_error("Localized text with key \"" + key + "\" not found"), key_(key) {}
    const std::string& key() const { return key_; }

private:
    std::string key_;
};

} // namespace shell
