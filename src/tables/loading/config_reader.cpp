#include "tables/loading/config_reader.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <utility>

#include "tables/loading/config_fields.h"
#include "tables/loading/fault_path.h"
#include "tables/number_text.h"

namespace myriad {
namespace {

namespace describe = boost::describe;
using Json = nlohmann::json;

template <class T>
concept Record = describe::has_describe_members<T>::value;

template <class T>
concept Enumeration = describe::has_describe_enumerators<T>::value;

void Read(const Json& json, bool& value, const FaultPath& at) {
    if (!json.is_boolean()) return at.Report("must be true or false");
    value = json.get<bool>();
}

template <std::signed_integral T>
void Read(const Json& json, T& value, const FaultPath& at) {
    if (!json.is_number_integer()) return at.Report("must be a whole number");
    const bool fits = json.is_number_unsigned() ? std::in_range<T>(json.get<std::uint64_t>())
                                                : std::in_range<T>(json.get<std::int64_t>());
    if (!fits) return at.Report("is out of range");
    value = json.get<T>();
}

template <std::floating_point T>
void Read(const Json& json, T& value, const FaultPath& at) {
    if (!json.is_number()) return at.Report("must be a number");
    if (std::abs(json.get<double>()) > std::numeric_limits<T>::max()) return at.Report("is out of range");
    value = json.get<T>();
}

/// The text of a JSON string; empty for anything else.
std::string_view TextOf(const Json& json) {
    return json.is_string() ? std::string_view(json.get_ref<const std::string&>()) : std::string_view();
}

void Read(const Json& json, std::string& value, const FaultPath& at) {
    at.Require(json.is_string(), "must be a text");
    value = TextOf(json);
}

void Read(const Json& json, BigInteger& value, const FaultPath& at) {
    const std::string_view text = TextOf(json);
    const auto number = json.is_string() && text.empty() ? BigInteger() : ParseNumberText(text);
    if (!number) return at.Report("must be a number text such as \"1200\" or \"1.5万\"");
    value = *number;
}

void Read(const Json& json, Color& value, const FaultPath& at) {
    const std::string_view text = TextOf(json);
    const char* end = text.data() + text.size();
    std::uint32_t rgb = 0;
    if (text.size() != 7 || text[0] != '#' || std::from_chars(text.data() + 1, end, rgb, 16).ptr != end) {
        return at.Report("must be a colour such as \"#ffe680\"");
    }
    value = Color::Hex(rgb);
}

template <Enumeration T>
void Read(const Json& json, T& value, const FaultPath& at) {
    if (describe::enum_from_string(std::string(TextOf(json)).c_str(), value)) return;
    std::string names;
    boost::mp11::mp_for_each<describe::describe_enumerators<T>>(
        [&](auto enumerator) { names.append(" ").append(enumerator.name); });
    at.Report("must be one of" + names);
}

template <Record T>
void Read(const Json& json, T& record, const FaultPath& at);

template <class T>
void Read(const Json& json, std::vector<T>& rows, const FaultPath& at) {
    if (!json.is_array()) return at.Report("must be a list");
    rows.assign(json.size(), T{});
    for (std::size_t index = 0; index < rows.size(); ++index) Read(json[index], rows[index], at[index]);
}

template <Record T>
void Read(const Json& json, T& record, const FaultPath& at) {
    if (!json.is_object()) return at.Report("must be an object");
    using Fields = describe::describe_members<T, describe::mod_public | describe::mod_inherited>;
    for (const auto& member : json.get_ref<const Json::object_t&>()) {
        const FaultPath place = at / member.first;
        bool known = false;
        boost::mp11::mp_for_each<Fields>([&](auto field) {
            if (member.first != field.name) return;
            known = true;
            Read(member.second, record.*field.pointer, place);
        });
        place.Require(known, "is not a known key");
    }
}

std::optional<Json> ParseFile(const std::filesystem::path& file, const FaultPath& at) {
    try {
        std::ifstream in(file);
        if (in) return Json::parse(in);
        at.Report("cannot be opened in " + file.parent_path().string());
    } catch (const std::exception& error) {
        at.Report(error.what());
    }
    return std::nullopt;
}

}  // namespace

std::vector<std::string> ReadConfigFiles(const std::filesystem::path& folder, ConfigDescription& config) {
    std::vector<std::string> faults;
    const auto read = [&](const char* file, auto& table) {
        const FaultPath root(file, faults);
        if (const auto json = ParseFile(folder / file, root)) Read(*json, table, root);
    };
    read("instructions.json", config.instructionsConfig);
    read("music.json", config.musicConfig);
    read("evolution.json", config.evolutionConfig);
    read("names.json", config.nameGeneratorConfig);
    read("home.json", config.homeConfig);
    read("map.json", config.mapConfig);
    read("package.json", config.packageConfig);
    read("attribute.json", config.attributeConfig);
    read("collection.json", config.collectionConfig);
    read("explore.json", config.gameExplore);
    return faults;
}

}  // namespace myriad
