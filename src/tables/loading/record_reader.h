#pragma once

#include <boost/describe.hpp>
#include <filesystem>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <utility>
#include <vector>

#include "engine/math/color.h"
#include "foundation/numbers/big_integer.h"
#include "tables/loading/fault_path.h"

// Records read strictly from JSON files, as the design data and the settings are: a key that no field names,
// a key given twice and a value of the wrong form are faults, each reported where it lies. Include this only
// in the source file that reads, since it brings in the JSON parser.

namespace myriad {

using Json = nlohmann::json;

template <class T>
concept ReadableRecord = boost::describe::has_describe_members<T>::value;

template <class T>
concept ReadableEnumeration = boost::describe::has_describe_enumerators<T>::value;

/// The file as JSON, read as VTUtils::ReadFiles reads: nothing but a plain file of bounded size is read.
/// Nothing, with the fault reported at `at`, when it cannot be read or parsed, or repeats a key. A text that
/// the save would refuse as too costly to parse (nested too deep, of too many values, with too long a number)
/// is refused before the parser sees it.
std::optional<Json> ParseJsonFile(const std::filesystem::path& file, const FaultPath& at);

// Declared ahead because they nest in any order.
void ReadField(const Json& json, bool& value, const FaultPath& at);
void ReadField(const Json& json, std::string& value, const FaultPath& at);
/// A number text such as "1.5万".
void ReadField(const Json& json, BigInteger& value, const FaultPath& at);
/// "#rrggbb".
void ReadField(const Json& json, Color& value, const FaultPath& at);
template <std::signed_integral T>
void ReadField(const Json& json, T& value, const FaultPath& at);
template <std::floating_point T>
void ReadField(const Json& json, T& value, const FaultPath& at);
template <ReadableEnumeration T>
void ReadField(const Json& json, T& value, const FaultPath& at);
template <class T>
void ReadField(const Json& json, std::vector<T>& rows, const FaultPath& at);
template <class T>
void ReadField(const Json& json, std::optional<T>& value, const FaultPath& at);
template <ReadableRecord T>
void ReadField(const Json& json, T& record, const FaultPath& at);

/// Reads `record` from the file; what is absent keeps its value.
template <class T>
void ReadJsonFile(const std::filesystem::path& file, T& record, const FaultPath& at) {
    if (const auto json = ParseJsonFile(file, at)) ReadField(*json, record, at);
}

template <std::signed_integral T>
void ReadField(const Json& json, T& value, const FaultPath& at) {
    if (!json.is_number_integer()) return at.Report("must be a whole number");
    const bool fits = json.is_number_unsigned() ? std::in_range<T>(json.get<std::uint64_t>())
                                                : std::in_range<T>(json.get<std::int64_t>());
    if (!fits) return at.Report("is out of range");
    value = json.get<T>();
}

template <std::floating_point T>
void ReadField(const Json& json, T& value, const FaultPath& at) {
    if (!json.is_number()) return at.Report("must be a number");
    if (std::abs(json.get<double>()) > std::numeric_limits<T>::max()) return at.Report("is out of range");
    value = json.get<T>();
}

template <ReadableEnumeration T>
void ReadField(const Json& json, T& value, const FaultPath& at) {
    namespace describe = boost::describe;
    if (json.is_string() && describe::enum_from_string(json.get_ref<const std::string&>().c_str(), value))
        return;
    std::string names;
    boost::mp11::mp_for_each<describe::describe_enumerators<T>>(
        [&](auto enumerator) { names.append(" ").append(enumerator.name); });
    at.Report("must be one of" + names);
}

template <class T>
void ReadField(const Json& json, std::vector<T>& rows, const FaultPath& at) {
    if (!json.is_array()) return at.Report("must be a list");
    rows.assign(json.size(), T{});
    for (std::size_t index = 0; index < rows.size(); ++index) ReadField(json[index], rows[index], at[index]);
}

/// Null leaves it empty.
template <class T>
void ReadField(const Json& json, std::optional<T>& value, const FaultPath& at) {
    value.reset();
    if (!json.is_null()) ReadField(json, value.emplace(), at);
}

template <ReadableRecord T>
void ReadField(const Json& json, T& record, const FaultPath& at) {
    namespace describe = boost::describe;
    if (!json.is_object()) return at.Report("must be an object");
    using Fields = describe::describe_members<T, describe::mod_public | describe::mod_inherited>;
    for (const auto& member : json.get_ref<const Json::object_t&>()) {
        const FaultPath place = at / member.first;
        bool known = false;
        boost::mp11::mp_for_each<Fields>([&](auto field) {
            if (member.first != field.name) return;
            known = true;
            ReadField(member.second, record.*field.pointer, place);
        });
        place.Require(known, "is not a known key");
    }
}

}  // namespace myriad
