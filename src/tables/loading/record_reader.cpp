#include "tables/loading/record_reader.h"

#include <charconv>
#include <set>

#include "foundation/format_error.h"
#include "foundation/json/costly_text.h"
#include "foundation/vt_utils.h"
#include "tables/number_text.h"

namespace myriad {
namespace {

/// The text of a JSON string; empty for anything else.
std::string_view TextOf(const Json& json) {
    return json.is_string() ? std::string_view(json.get_ref<const std::string&>()) : std::string_view();
}

/// Reports each key that an object repeats, which the parser would let the last of them win without a word.
/// It follows the parser's events, one level for each object or list that is open. Only a report builds the
/// path to its level, which would cost as much as all the keys above it if every level kept its own.
class RepeatedKeys {
public:
    explicit RepeatedKeys(const FaultPath& root) : root(root) {}

    bool operator()(int, Json::parse_event_t event, const Json& parsed) {
        using enum nlohmann::detail::parse_event_t;  // Clang 14 takes no alias of an enum here.
        switch (event) {
            case object_start:
            case array_start: levels.push_back({.isList = event == array_start}); break;
            case key: {
                Level& level = levels.back();
                level.key = parsed.get_ref<const std::string&>();
                if (!level.keys.insert(level.key).second && root.TakesReports())
                    (PathTo(levels.size() - 1) / level.key).Report("is given twice");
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
        bool isList = false;
        std::string key;  ///< The last key of an object, under which the next level lies.
        std::set<std::string> keys;
        std::size_t items = 0;  ///< Of a list, so far: the next level is the item of this index.
    };

    /// Where the object or list that is open at `depth` lies.
    FaultPath PathTo(std::size_t depth) const {
        FaultPath at = root;
        for (std::size_t outer = 0; outer < depth; ++outer) {
            const Level& level = levels[outer];
            at = level.isList ? at[level.items] : at / level.key;
        }
        return at;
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
        RefuseCostlyText(text);
        // The events see a copy of `at`, whose reports go to the same list.
        return Json::parse(text, RepeatedKeys(at));
    } catch (const FormatError& error) {
        at.Report(error.what());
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
