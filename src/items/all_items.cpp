#include "items/all_items.h"

#include "items/seter_product_from_json.h"
#include "platform/files.h"
#include "platform/log.h"

#include <nlohmann/json.hpp>

#include <system_error>

namespace {

const platform::Log logger("AllItems");

/// The file's text, unless it is missing, not a plain file (a pipe could block the scene's start
/// for ever) or larger than any catalogue; `why` says which.
std::optional<std::string> readBounded(const std::filesystem::path& file, std::string& why) {
    std::error_code ec;
    auto status = std::filesystem::status(file, ec);
    if (ec || !std::filesystem::exists(status)) {
        why = "the file is missing";
        return std::nullopt;
    }
    if (!std::filesystem::is_regular_file(status)) {
        why = "it is not a plain file";
        return std::nullopt;
    }
    auto size = std::filesystem::file_size(file, ec);
    if (ec || size > AllItems::maxBytes) {
        why = ec ? ec.message() : "it is larger than " + std::to_string(AllItems::maxBytes) + " bytes";
        return std::nullopt;
    }
    auto text = platform::Files::readText(file);
    if (!text) why = "it cannot be read";
    return text;
}

/// The catalogue's text read as its record, entries in file order, or a reason why there are none.
ItemsData parseItemsData(const std::string& text, const std::string& origin, std::string& why) {
    using nlohmann::json;
    ItemsData out;
    json j = json::parse(text, nullptr, false);
    if (j.is_discarded()) {
        why = "it is not JSON";
        return out;
    }
    if (!j.is_object() || !j.contains("products") || !j["products"].is_array()) {
        why = "it has no list \"products\"";
        return out;
    }
    // Each entry by itself: a damaged one is left out, the others stand.
    const json& products = j["products"];
    for (std::size_t k = 0; k < products.size(); ++k) {
        try {
            const json& p = products[k];
            out.products.push_back({p.at("key").get<int>(), p.at("value").get<std::vector<int>>()});
        } catch (const std::exception& e) {
            logger.error("{}: entry {} left out: {}", origin, k, e.what());
        }
    }
    return out;
}

} // namespace

void AllItems::load() { load(platform::Files::dataFolder() / "Items" / "Products.json"); }

void AllItems::load(const std::filesystem::path& file) {
    std::string why;
    std::map<int, std::vector<int>> read;
    if (auto text = readBounded(file, why)) {
        ItemsData data = parseItemsData(*text, file.string(), why);
        for (std::size_t k = 0; k < data.products.size(); ++k) {
            auto& entry = data.products[k];
            if (!read.emplace(entry.key, std::move(entry.value)).second)
                logger.error("{}: entry {} lists {} again; the first stands", file.string(), k, entry.key);
        }
    }
    if (!why.empty())
        logger.error("the item catalogue {} was not read ({}): every item is priced {}", file.string(), why,
                     unlisted);
    for (int id = firstFilled; id <= lastFilled; ++id) read.try_emplace(id, std::vector<int>{unlisted});
    items = std::move(read);
}

std::optional<int> AllItems::priceOf(int key) {
    if (!SeterProductFromJSON::HasValueForKey(key)) return std::nullopt;
    return items.at(key).front();
}
