#include "state/save/save_fields.h"

#include "engine/core/escape_controls.h"
#include "engine/core/log.h"
#include "foundation/json/record_json.h"

namespace myriad {
namespace {

template <class Record>
std::optional<Record> ParseOrLog(std::string_view json, std::string_view what) {
    try {
        return FromJson<Record>(json);
    } catch (const std::exception& error) {
        LogError("{} cannot be read: {}", what, EscapeControls(error.what()));
        return std::nullopt;
    }
}

}  // namespace

std::optional<DataSave> DataSave::ReadString(std::string_view json) {
    return ParseOrLog<DataSave>(json, "The saved game");
}

std::string DataSave::ToJson() const {
    // Growing step by step to a late save's size costs more than compressing it; unused room costs nothing.
    constexpr std::size_t kAmpleBytes = 1 << 20;
    std::string json;
    json.reserve(kAmpleBytes);
    WriteJson(json, *this);
    return json;
}

std::optional<DataSaveEncry> DataSaveEncry::ReadString(std::string_view fileText) {
    return ParseOrLog<DataSaveEncry>(fileText, "The save file");
}

std::string DataSaveEncry::ToJson() const { return myriad::ToJson(*this); }

}  // namespace myriad
