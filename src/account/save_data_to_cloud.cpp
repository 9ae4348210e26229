/*
 * Turns the store into a JSON document, and a JSON document back into store keys, by walking one
 * table in both directions. Document() pulls the fields through GetInt() and GetString();
 * FromDocument() pushes them through SetInt() and SetString() on a fresh record. The setters look
 * at AuthManager::setInfo on each call, so the same conversion either overwrites the store or just
 * fills a few members of the record. The switch therefore has to be set as wanted before
 * FromDocument() runs.
 */
#include "account/save_data_to_cloud.h"

#include "account/auth_manager.h"
#include "account/ntp_time.h"
#include "engine/app/host.h"
#include "platform/log.h"
#include "platform/store.h"
#include "seasons/last_season_table.h"

#include <fmt/format.h>

#include <array>
#include <charconv>

namespace {

const platform::Log cloudLog{"SaveDataToCloud"};
using Type = CloudField::Type;
using Rule = CloudField::Rule;

// Here the document's name doubles as the store key, so I("Money") maps "Money" to "Money" with a
// default of 0. A number whose two names differ needs a full CloudField, as "PointsSeasons" has.
constexpr CloudField I(const char* name, const char* fallback = "0") {
    return {name, Type::Int, name, fallback};
}
// Text fields give their store key separately because the two can differ, as "UserName" and
// "_username" do.
constexpr CloudField T(const char* name, const char* key, const char* fallback = "") {
    return {name, Type::Text, key, fallback};
}

// The document, field by field. "FilmBuyed0" is the first of the cinema's films as the cinema counts
// them; the fish skin counts as taken when its key is absent.
constexpr std::array table{
    T("NameDevice", "ID_Device"),
    CloudField{"TimeLastSave", Type::Text, "TimeLastSave", "", Rule::networkTime},
    T("UserName", "_username"),
    T("UserID", "_userID"),
    I("CountDay"),
    I("Money"),
    CloudField{"PointsSeasons", Type::Int, "pointsSeasons", "0", Rule::seasonPoints},
    I("Ch1HowMatchDone", "1"),
    I("Ch2HowMatchDone", "1"),
    I("Ch3HowMatchDone", "1"),
    I("Ch4HowMatchDone", "1"),
    I("Ch5HowMatchDone", "1"),
    I("Ch6HowMatchDone", "1"),
    I("Ch7HowMatchDone", "1"),
    I("Ch8HowMatchDone", "1"),
    I("Ch14HowMatchDone", "1"),
    I("Ch16HowMatchDone", "1"),
    I("StoreBuyLocation"),
    I("ChillBuyLocation"),
    I("Ch6ComicPart"),
    I("Ch5ComicPart"),
    I("Ch4ComicPart"),
    I("Ch2ComicPart"),
    I("Ch2_2ComicPart"),
    I("Ch2_3ComicPart"),
    I("Ch16ComicPart"),
    I("Ch14ComicPart"),
    I("Ch3ComicPart"),
    I("Ch7ComicPart"),
    I("Ch8ComicPart"),
    I("Ch1ComicPart"),
    I("Ch1_2ComicPart"),
    I("Ch6_2ComicPart"),
    I("CountDecorateChill"),
    I("CountFlowers"),
    I("CountGrowFlowers"),
    I("CountLake"),
    I("CountCofeAd"),
    I("CountGorshock1Ad"),
    I("CountNewsAd"),
    I("CountFishAd"),
    I("CountGorshock2Ad"),
    I("CountMadeCofe"),
    I("CountDecorateCofe"),
    I("CountDecorateGard"),
    I("CountDecoratePark"),
    I("CountDecorateStore"),
    I("CountMadeFlowers"),
    I("ScoreGameMashine1"),
    I("CountShowFilm1"),
    I("CountShowFilm2"),
    I("CountShowFilm3"),
    I("CountShowFilm4"),
    I("CountShowFilm5"),
    I("CountMadeCoctail"),
    I("FishGameObjStone"),
    I("FishGameObjSnail"),
    I("FishGameObjCrab"),
    I("FishGameObjFlashlights"),
    I("FishGameObjMushrooms"),
    I("FishGameObjCorals"),
    I("FishGameObjTorch"),
    I("FishGameObjPlant1"),
    T("FishSkin", "FishSkin", "1,"),
    I("FishSkinGeted", "1"),
    I("MashineCup"),
    I("MashineCard"),
    I("Mashine"),
    I("MashineBack"),
    I("MashineButtons"),
    I("BillFlowers1"),
    I("BillFlowers2"),
    I("BillFlowers3"),
    I("BillFlowers4"),
    I("BillFlowers5"),
    I("BillFlowers6"),
    I("BillFlowers7"),
    I("BillFlowers8"),
    I("BillFlowers9"),
    I("BillFlowers10"),
    I("BillFlowers11"),
    I("BillFlowers12"),
    I("BillFlowers13"),
    I("BillFlowers14"),
    I("BillFlowers15"),
    I("HolodLeft"),
    I("HolodMiddle"),
    I("HolodRight"),
    I("MiniGorshkiSemechko1"),
    I("MiniGorshkiSemechko2"),
    I("MiniGorshkiSemechko3"),
    I("MiniGorshkiSemechko4"),
    I("MiniGorshkiSemechko5"),
    I("MiniGorshkiSemechko6"),
    I("MiniGorshkiSemechko7"),
    I("MiniGorshkiSemechko8"),
    I("MiniGorshkiSemechko9"),
    I("MiniGorshkiSemechko10"),
    I("MiniGorshki1"),
    I("MiniGorshki2"),
    I("MiniGorshki3"),
    I("MiniGorshki4"),
    I("MiniGorshki5"),
    I("MiniGorshki6"),
    I("MiniGorshki7"),
    I("MiniGorshki8"),
    I("MiniGorshki9"),
    I("MiniGorshki10"),
    I("MiniGorshki11"),
    I("TaskCount"),
    CloudField{"TaskStart", Type::Int, "TaskStart", "0", Rule::alwaysZero},
    I("FilmBuyed0"),
    I("FilmBuyed1"),
    I("FilmBuyed2"),
    I("FilmBuyed3"),
    I("FilmBuyed4"),
    I("FilmBuyed5"),
    I("SeaFilm"),
    I("GorshocCountitem"),
    I("GorshocCount"),
    T("AllIndexOfBuyedProduct", "allIndexOfBuyedProduct"),
    T("IndToAdder", "indToAdder"),
    T("ClothesBuyed", "ClothesBuyed"),
    T("AllCocktail", "AllCocktail", "0,1,2,3,4"),
};

platform::Store& store() { return engine::host().store(); }

// from_chars leaves `n` untouched when it cannot parse a number, so an empty or non-numeric
// fallback counts as 0, while "1" gives 1.
std::int64_t number(const char* text) {
    std::int64_t n = 0;
    std::string_view s(text);
    std::from_chars(s.data(), s.data() + s.size(), n);
    return n;
}

/// The device's own date-and-time form for the "written at" stamp.
std::string stamp(platform::Ticks t) {
    // Year first and zero padding make the stamps sort as text in time order: "2024-03-05
    // 07:08:09" comes before "2024-11-01 00:00:00".
    auto c = platform::toCivil(t);
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", c.year, c.month, c.day, c.hour, c.minute,
                       c.second);
}

} // namespace

// The table lives as long as the program, so the span may be kept.
std::span<const CloudField> SaveDataToCloud::fields() { return table; }

// With season 12 running, "pointsSeasons" becomes "pointsSeasons12". When the season changes, the
// same field maps to a new key and the old season's points stay under the old one. The result
// should be asked for at each use, not kept.
std::string SaveDataToCloud::keyOf(const CloudField& f) {
    if (f.rule == Rule::seasonPoints) return f.key + std::to_string(LastSeasonTable::version());
    return f.key;
}

// Accessors ----------------------------------------------------------------------------------------

std::int64_t SaveDataToCloud::GetInt(const std::string& key, std::int64_t defoult) {
    // The key is looked for first, so an absent one yields the given default whatever the store's
    // getter would do with it.
    std::int64_t value = store().has(key) ? store().getInt(key, defoult) : defoult;
    cloudLog.debug("{} Geted(int): {}", key, value);
    return value;
}

std::string SaveDataToCloud::GetString(const std::string& key, const std::string& defoult) {
    std::string value = store().has(key) ? store().getString(key, defoult) : defoult;
    cloudLog.debug("{} Geted(string): {}", key, value);
    return value;
}

// With the switch on, the value goes to the store and the record's members stay as they are. With
// it off, four keys land in members and any other key is dropped without a log line.
void SaveDataToCloud::SetInt(const std::string& key, std::int64_t value) {
    if (AuthManager::setInfo) {
        cloudLog.debug("{} Seted(int): {} Seted", key, value);
        store().setInt(key, value);
        return;
    }
    int v = static_cast<int>(value);
    if (key == "Money") {
        money = v;
    } else if (key == "CountDay") {
        countday = v;
    } else if (key == "pointsSeasons" + std::to_string(LastSeasonTable::version())) {
        // The comparison rebuilds the key that keyOf() makes for the season points, so the prefix
        // must be spelled alike here and in the table.
        pointsseasons = v;
    } else if (key == "TaskCount") {
        taskcount = v;
    } else {
        return;
    }
    cloudLog.debug("{} Seted(int): {} notSeted", key, value);
}

// Follows the same split as SetInt(). Its members are optional, so a text that was never set can
// be told from one set to the empty string.
void SaveDataToCloud::SetString(const std::string& key, const std::string& value) {
    cloudLog.debug("{} Seted(string): {}", key, value);
    if (AuthManager::setInfo) {
        cloudLog.debug("{} Seted(string): {} Seted", key, value);
        store().setString(key, value);
        return;
    }
    // These are store keys, not the document's names: the field "NameDevice" arrives here as
    // "ID_Device".
    if (key == "allIndexOfBuyedProduct") {
        allindexofbuyedproduct = value;
    } else if (key == "AllCocktail") {
        allcocktail = value;
    } else if (key == "TimeLastSave") {
        time = value;
    } else if (key == "ID_Device") {
        iddevice = value;
    } else {
        return;
    }
    cloudLog.debug("{} Seted(string): {} notSeted", key, value);
}

// Documents ----------------------------------------------------------------------------------------

nlohmann::json SaveDataToCloud::Document() {
    nlohmann::json doc = nlohmann::json::object();
    for (const auto& f : table) {
        switch (f.rule) {
        case Rule::networkTime:
            // The stored "TimeLastSave" is not consulted: the stamp is the moment the document is
            // made, and the network query can hold up this call.
            doc[f.field] = stamp(NTPTime::GetTime());
            break;
        case Rule::alwaysZero:
            doc[f.field] = 0;
            break;
        // Season points take this path too, since keyOf() adds the season number for them and
        // returns the plain key for the rest.
        default:
            if (f.type == Type::Int)
                doc[f.field] = GetInt(keyOf(f), number(f.fallback));
            else
                doc[f.field] = GetString(keyOf(f), f.fallback);
        }
    }
    return doc;
}

// Walks the table, not the document, so the writes happen in table order. A field that is skipped
// leaves its store key or record member as it was, and fields already written stay written.
SaveDataToCloud SaveDataToCloud::FromDocument(const nlohmann::json& document) {
    SaveDataToCloud record;
    // Anything but a JSON object writes nothing and returns a record with its numbers at 0 and its
    // texts unset.
    if (!document.is_object()) return record;
    for (const auto& f : table) {
        auto it = document.find(f.field);
        if (it == document.end()) continue;
        if (f.type == Type::Int) {
            // A number parsed with a fraction does not count as an integer: 5 is taken, while 5.0
            // and "5" are skipped.
            if (!it->is_number_integer()) continue;
            // An `alwaysZero` field must still be present as an integer for its key to be reset;
            // without it the key is left alone.
            record.SetInt(keyOf(f), f.rule == Rule::alwaysZero ? 0 : it->get<std::int64_t>());
        } else {
            // get<std::string>() throws on a value of another type, so a null or a number is
            // passed over first.
            if (!it->is_string()) continue;
            record.SetString(keyOf(f), it->get<std::string>());
        }
    }
    return record;
}
