/*
 * Values live in four dictionaries in memory, one for each type, and each dictionary is mirrored
 * in the store as one JSON text. Load fills all four from the store, the getters read memory
 * alone, and Save changes one entry and writes that type's whole dictionary back. Load has to run
 * before the first Save, or the stored text is replaced by one holding just the new entries.
 * Conversion back from JSON is all or nothing for each dictionary.
 */
#include "shell/save_system.h"

#include "engine/app/host.h"
#include "platform/log.h"
#include "platform/store.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>
#include <optional>

namespace shell {

// These are static, so every user of the class shares the same values.
SaveSystem::Dictionary<std::string> SaveSystem::_saveString;
SaveSystem::Dictionary<std::int32_t> SaveSystem::_saveInt;
SaveSystem::Dictionary<float> SaveSystem::_saveFloat;
SaveSystem::Dictionary<bool> SaveSystem::_saveBool;

namespace {

const platform::Log logger("SaveSystem");

// Existing saves sit under these names; after a rename, what was saved under the old one is no
// longer read.
constexpr const char* stringKey = "SavedString";
constexpr const char* intKey = "SavedInt";
constexpr const char* floatKey = "SavedFloat";
constexpr const char* boolKey = "SavedBool";

// Escapes quotes and control characters, and replaces bytes that are not valid UTF-8, on which
// dump would throw by default.
std::string quoted(const std::string& text) {
    return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// How each kind of value is written and read back; a value of the wrong kind reads as nothing.
std::string written(const std::string& v) { return quoted(v); }
std::string written(std::int32_t v) { return fmt::format("{}", v); }
// The shortest text that reads back as the same float is written: 0.1f becomes 0.1, not
// 0.10000000149.
std::string written(float v) { return fmt::format("{}", v); }
std::string written(bool v) { return v ? "true" : "false"; }

// The unnamed pointer is never read. It only selects the overload, since functions cannot differ
// by return type alone; fromJson passes a null pointer of the wanted type.
std::optional<std::string> readValue(const nlohmann::json& j, std::string*) {
    if (!j.is_string()) return std::nullopt;
    return j.get<std::string>();
}
std::optional<std::int32_t> readValue(const nlohmann::json& j, std::int32_t*) {
    // A number written with a fraction is refused, even 1.0.
    if (!j.is_number_integer()) return std::nullopt;
    auto v = j.get<std::int64_t>();
    // An unsigned number above the 64-bit signed maximum would wrap: 18446744073709551615 would
    // turn into -1 and pass the range test below.
    if (j.is_number_unsigned() &&
        j.get<std::uint64_t>() > std::uint64_t(std::numeric_limits<std::int64_t>::max()))
        return std::nullopt;
    // 2147483647 is the largest value accepted; 2147483648 reads as nothing instead of being cut
    // down.
    if (v < std::numeric_limits<std::int32_t>::min() || v > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return static_cast<std::int32_t>(v);
}
std::optional<float> readValue(const nlohmann::json& j, float*) {
    // Whole numbers are accepted too, so a float stored as 1 reads back.
    if (!j.is_number()) return std::nullopt;
    auto v = static_cast<float>(j.get<double>());
    // A number too large for a float, such as 1e39, becomes infinity in the narrowing and is
    // refused here.
    if (!std::isfinite(v)) return std::nullopt;
    return v;
}
std::optional<bool> readValue(const nlohmann::json& j, bool*) {
    if (!j.is_boolean()) return std::nullopt;
    return j.get<bool>();
}

// Joins the text by hand, so keys and values must pass through quoted or written to stay valid
// JSON. An int entry "a" of 1 gives {"items":[{"key":"a","value":1}]}, and an empty dictionary
// gives {"items":[]}.
template <class T>
std::string toJson(const SaveSystem::Dictionary<T>& dictionary) {
    std::string out = R"({"items":[)";
    bool first = true;
    for (const auto& [key, value] : dictionary.entries()) {
        if (!first) out += ',';
        first = false;
        out += R"({"key":)" + quoted(key) + R"(,"value":)" + written(value) + '}';
    }
    return out + "]}";
}

// One malformed item makes the whole result empty, so a caller gets either every item or none.
template <class T>
SaveSystem::Dictionary<T> fromJson(const std::string& text) {
    SaveSystem::Dictionary<T> dictionary;
    // The last argument turns exceptions off: broken text yields a discarded value, which is not
    // an object and so fails the next test.
    auto json = nlohmann::json::parse(text, nullptr, false);
    if (!json.is_object() || !json.contains("items") || !json["items"].is_array()) return {};
    for (const auto& item : json["items"]) {
        if (!item.is_object() || !item.contains("key") || !item["key"].is_string() || !item.contains("value"))
            return {};
        auto value = readValue(item["value"], static_cast<T*>(nullptr));
        if (!value) return {};
        // An entry that the dictionary refuses voids the whole text as well.
        if (!dictionary.set(item["key"].get<std::string>(), std::move(*value))) return {};
    }
    return dictionary;
}

std::string stored(const char* key) {
    // A value kept under another type (a number where the text belongs) reads as absent too.
    return engine::host().store().getString(key, SaveSystem::AbsentText);
}

template <class T>
void saveInto(SaveSystem::Dictionary<T>& dictionary, const char* storeKey, const std::string& key, T value) {
    dictionary.set(key, std::move(value));
    // The full dictionary is written again for one changed entry, so the cost of a save grows with
    // the number of entries of that type.
    engine::host().store().setString(storeKey, toJson(dictionary));
}

template <class T>
T lookUp(const SaveSystem::Dictionary<T>& dictionary, const std::string& key, T defaultValue) {
    // The default stands in only for a missing key; a stored 0, false or empty text is returned as
    // it is.
    const T* found = dictionary.find(key);
    return found ? *found : defaultValue;
}

} // namespace

void SaveSystem::Load() {
    // Each type is read from its own text, so one that cannot be read empties its own dictionary
    // and leaves the other three intact.
    _saveString = ConvertJsonToDictionaryString(stored(stringKey));
    _saveInt = ConvertJsonToDictionaryInt(stored(intKey));
    _saveFloat = ConvertJsonToDictionaryFloat(stored(floatKey));
    _saveBool = ConvertJsonToDictionaryBool(stored(boolKey));
}

std::string SaveSystem::GetString(const std::string& key) { return lookUp(_saveString, key, std::string()); }
std::int32_t SaveSystem::GetInt(const std::string& key) { return lookUp(_saveInt, key, 0); }
// The default must be written 0.0f: the type is deduced from both the dictionary and the default,
// and a plain 0 would not match.
float SaveSystem::GetFloat(const std::string& key) { return lookUp(_saveFloat, key, 0.0f); }
bool SaveSystem::GetBool(const std::string& key) { return lookUp(_saveBool, key, false); }

std::string SaveSystem::GetString(const std::string& key, std::string defaultValue) {
    return lookUp(_saveString, key, std::move(defaultValue));
}
std::int32_t SaveSystem::GetInt(const std::string& key, std::int32_t defaultValue) {
    return lookUp(_saveInt, key, defaultValue);
}
float SaveSystem::GetFloat(const std::string& key, float defaultValue) {
    return lookUp(_saveFloat, key, defaultValue);
}
bool SaveSystem::GetBool(const std::string& key, bool defaultValue) {
    return lookUp(_saveBool, key, defaultValue);
}

void SaveSystem::Save(const std::string& key, const std::string& value) {
    saveInto(_saveString, stringKey, key, value);
}
// Types do not share entries: saving "a" as an int leaves a string or float saved under "a" in
// place.
void SaveSystem::Save(const std::string& key, std::int32_t value) { saveInto(_saveInt, intKey, key, value); }
void SaveSystem::Save(const std::string& key, float value) {
    // Infinity and NaN have no JSON form. Writing one would make the whole float text unreadable
    // and lose every float at the next Load, so the earlier value is kept instead.
    if (!std::isfinite(value)) {
        logger.warn("{} cannot keep {}: it is not a finite number", key, value);
        return;
    }
    saveInto(_saveFloat, floatKey, key, value);
}
void SaveSystem::Save(const std::string& key, bool value) { saveInto(_saveBool, boolKey, key, value); }

// These conversions work on their arguments alone and touch neither the store nor the shared
// dictionaries.
std::string SaveSystem::ConvertDictionaryToJson(const Dictionary<std::string>& d) { return toJson(d); }
std::string SaveSystem::ConvertDictionaryToJson(const Dictionary<std::int32_t>& d) { return toJson(d); }
std::string SaveSystem::ConvertDictionaryToJson(const Dictionary<float>& d) { return toJson(d); }
std::string SaveSystem::ConvertDictionaryToJson(const Dictionary<bool>& d) { return toJson(d); }

// The readers carry the type in their names, because they take the same argument and differ only
// in what they return.
SaveSystem::Dictionary<std::string> SaveSystem::ConvertJsonToDictionaryString(const std::string& json) {
    return fromJson<std::string>(json);
}
SaveSystem::Dictionary<std::int32_t> SaveSystem::ConvertJsonToDictionaryInt(const std::string& json) {
    return fromJson<std::int32_t>(json);
}
SaveSystem::Dictionary<float> SaveSystem::ConvertJsonToDictionaryFloat(const std::string& json) {
    return fromJson<float>(json);
}
SaveSystem::Dictionary<bool> SaveSystem::ConvertJsonToDictionaryBool(const std::string& json) {
    return fromJson<bool>(json);
}

} // namespace shell
