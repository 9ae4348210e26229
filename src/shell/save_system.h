#pragma once
/// Four typed tables (text, integer, decimal, flag) beside the plain keys of the save, for data that
/// is addressed by a free-form key: flower care times, news-page state, per-object flags. Each table
/// is kept whole, as one JSON text, under one key of the key-value store, rewritten on every save.

#include "engine/scene/component.h"

#include <cstdint>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace shell {

/// The typed save store. Made as a component, it loads the tables at once.
class SaveSystem : public engine::Component {
public:
    /// A table that keeps its keys in the order they first came in, as they are written out.
    template <class T>
    class Dictionary {
    public:
        const T* find(const std::string& key) const;
        /// Adds the key at the end, or changes its value where it stands. False when it was there.
        bool set(const std::string& key, T value);
        const std::vector<std::pair<std::string, T>>& entries() const { return entries_; }
        std::size_t size() const { return entries_.size(); }

    private:
        std::vector<std::pair<std::string, T>> entries_;
        std::unordered_map<std::string, std::size_t> index_;
    };

    // One entry and one whole table, as stored
    struct StriString {
        std::string key, value;
    };
    struct StriInt {
        std::string key;
        std::int32_t value = 0;
    };
    struct StriFloat {
        std::string key;
        float value = 0;
    };
    struct StriBool {
        std::string key;
        bool value = false;
    };
    struct JsonDataString {
        std::vector<StriString> items;
    };
    struct JsonDataInt {
        std::vector<StriInt> items;
    };
    struct JsonDataFloat {
        std::vector<StriFloat> items;
    };
    struct JsonDataBool {
        std::vector<StriBool> items;
    };

    static Dictionary<std::string> _saveString;
    static Dictionary<std::int32_t> _saveInt;
    static Dictionary<float> _saveFloat;
    static Dictionary<bool> _saveBool;

    /// What a key of the store that does not exist reads as.
    static constexpr const char* AbsentText = R"({"items":[{"key":"","value":""}]})";

    void awake() override { Load(); }

    /// Reads the four tables from "SavedString", "SavedInt", "SavedFloat" and "SavedBool".
    static void Load();

    // Reading: the value, or the empty text, 0 or false (or the default given) when absent
    static std::string GetString(const std::string& key);
    static std::int32_t GetInt(const std::string& key);
    static float GetFloat(const std::string& key);
    static bool GetBool(const std::string& key);
    static std::string GetString(const std::string& key, std::string defaultValue);
    static std::int32_t GetInt(const std::string& key, std::int32_t defaultValue);
    static float GetFloat(const std::string& key, float defaultValue);
    static bool GetBool(const std::string& key, bool defaultValue);

    // Saving: sets the entry and rewrites its table in the store at once
    static void Save(const std::string& key, const std::string& value);
    static void Save(const std::string& key, const char* value) { Save(key, std::string(value)); }
    static void Save(const std::string& key, std::int32_t value);
    /// A decimal that is not finite cannot be written as JSON and is refused (the old value stays).
    static void Save(const std::string& key, float value);
    static void Save(const std::string& key, bool value);

    // The stored form
    static std::string ConvertDictionaryToJson(const Dictionary<std::string>& dictionary);
    static std::string ConvertDictionaryToJson(const Dictionary<std::int32_t>& dictionary);
    static std::string ConvertDictionaryToJson(const Dictionary<float>& dictionary);
    static std::string ConvertDictionaryToJson(const Dictionary<bool>& dictionary);
    /// A new table from its stored text; empty when the text is not a table, an entry lacks its key
    /// or holds a value of another type, or a key comes twice.
    static Dictionary<std::string> ConvertJsonToDictionaryString(const std::string& json);
    static Dictionary<std::int32_t> ConvertJsonToDictionaryInt(const std::string& json);
    static Dictionary<float> ConvertJsonToDictionaryFloat(const std::string& json);
    static Dictionary<bool> ConvertJsonToDictionaryBool(const std::string& json);
};

template <class T>
const T* SaveSystem::Dictionary<T>::find(const std::string& key) const {
    auto it = index_.find(key);
    return it == index_.end() ? nullptr : &entries_[it->second].second;
}

template <class T>
bool SaveSystem::Dictionary<T>::set(const std::string& key, T value) {
    auto [it, added] = index_.try_emplace(key, entries_.size());
    if (added)
        entries_.emplace_back(key, std::move(value));
    else
        entries_[it->second].second = std::move(value);
    return added;
}

} // namespace shell
