#pragma once
/// SaveDataToCloud: the cloud copy of a player's progress. The document's fields are one table
/// (field, type, key, default); each field stands for one key of the store. Making a document reads
/// every key as it is now; converting a document back writes each field present into its key, but
/// only while the mirror switch `AuthManager::setInfo` is on. With the switch off the few fields
/// that the ownership check compares are kept in the record instead, and the store is left alone.

#include <nlohmann/json.hpp>

#include <optional>
#include <span>
#include <string>

/// How a document field maps onto the store.
struct CloudField {
    enum class Type { Int, Text };
    enum class Rule {
        plain,        ///< reads and writes its key
        networkTime,  ///< reads the network time now; writes its key
        alwaysZero,   ///< reads 0; writes 0 whatever the document holds
        seasonPoints, ///< its key is followed by the season running at the moment of use
    };
    const char* field; ///< the document's member
    Type type;
    const char* key;      ///< the store's key (for `seasonPoints`, before the season number)
    const char* fallback; ///< what an absent key reads as, in decimal for an int
    Rule rule = Rule::plain;
};

class SaveDataToCloud {
public:
    /// Every field of the document, in its order.
    static std::span<const CloudField> fields();

    // Kept here while the mirror switch is off
    int money = 0, countday = 0, pointsseasons = 0, taskcount = 0;
    std::optional<std::string> iddevice, allindexofbuyedproduct, allcocktail, time;

    // Making and reading documents
    /// The document of the store as it is now: every field, absent keys as their defaults.
    static nlohmann::json Document();
    /// Converts `document` into a record: each field present (and of its type) is written through
    /// its property; a member the table does not know is ignored.
    static SaveDataToCloud FromDocument(const nlohmann::json& document);

    // The accessors every property goes through
    static std::int64_t GetInt(const std::string& key, std::int64_t defoult = 0);
    static std::string GetString(const std::string& key, const std::string& defoult = {});
    void SetInt(const std::string& key, std::int64_t value);
    void SetString(const std::string& key, const std::string& value);

    /// The store key of `f` now.
    static std::string keyOf(const CloudField& f);
};
