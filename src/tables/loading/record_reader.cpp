#include "tables/loading/record_reader.h"

#include <charconv>
#include <set>

#include "foundation/vt_utils.h"
#include "tables/number_text.h"

namespace myriad {
namespace {

/// The text of a JSON string; empty for anything else.
std::string_view TextOf(const Json& json) {
    return json.is_string() ? std::string_view(json.get_ref<const std::string&>()) : std::string_view();
}

/// Reports each key that an object repeats, which the parser would let the last of them win without a word.
/// It follows the parser's events, one level for each object or list that is open.
class RepeatedKeys {
public:
    explicit RepeatedKeys(const FaultPath& root) : root(root) {}

    bool operator()(int, Json::parse_event_t event, const Json& parsed) {
        using enum nlohmann::detail::parse_event_t;  // Clang 14 takes no alias of an enum here.
        switch (event) {
            case object_start:
            case array_start: levels.push_back({.at = Here(), .isList = event == array_start}); break;
            case key: {
                Level& level = levels.back();
                level.key = parsed.get<std::string>();
                (level.at / level.key).Require(level.keys.insert(level.key).second, "is given twice");
                break;
            }
            case object_end:
            case array_end:
                levels.pop_back();
                Counted();
                break;
            case value: Counted(); break;
        }
        return true;
    }

private:
    struct Level {
        FaultPath at;
        bool isList = false;
        std::string key;  ///< The last key of an object.
        std::set<std::string> keys;
        std::size_t items = 0;  ///< Of a list, so far.
    };

    /// Where the value that starts now lies.
    FaultPath Here() const {
        if (levels.empty()) return root;
        const Level& level = levels.back();
        return level.isList ? level.at[level.items] : level.at / level.key;
    }
    void Counted() {
        if (!levels.empty()) ++levels.back().items;
    }

    FaultPath root;
    std::vector<Level> levels;
};

}  // namespace

std::optional<Json> ParseJsonFile(const std::filesystem::path& file, const FaultPath& at) {
    std::string text;
    try {
        text = VTUtils::ReadFiles(file);
    } catch (const std::system_error& error) {
        at.Report(std::string("cannot be opened: ") + error.what());
        return std::nullopt;
    }
    try {
        // The events see a copy of `at`, whose reports go to the same list.
        return Json::parse(text, RepeatedKeys(at));
    } catch (const Json::exception& error) {
        at.Report(error.what());
    }
    return std::nullopt;
}

void ReadField(const Json& json, bool& value, const FaultPath& at) {
    if (!json.is_boolean()) return at.Report("must be true or false");
    value = json.get<bool>();
}

void ReadField(const Json& json, std::string& value, const FaultPath& at) {
    at.Require(json.is_string(), "must be a text");
    value = TextOf(json);
}

void ReadField(const Json& json, BigInteger& value, const FaultPath& at) {
    const std::string_view text = TextOf(json);
    const auto number = json.is_string() && text.empty() ? BigInteger() : ParseNumberText(text);
    if (!number) return at.Report("must be a number text such as \"1200\" or \"1.5万\"");
    value = *number;
}

void ReadField(const Json& json, Color& value, const FaultPath& at) {
    const std::string_view text = TextOf(json);
    const char* end = text.data() + text.size();
    std::uint32_t rgb = 0;
    if (text.size() != 7 || text[0] != '#' || std::from_chars(text.data() + 1, end, rgb, 16).ptr != end) {
        return at.Report("must be a colour such as \"#ffe680\"");
    }
    value = Color::Hex(rgb);
}

}  // namespace myriad
