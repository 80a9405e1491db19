#pragma once

#include "state/save/data_save.h"

namespace myriad {

/// The save file's whole content: the record tree's JSON through GZip, Base64, AES and Base64 again.
struct DataSaveEncry {
    /// A wrapper that claims a larger text is damaged.
    static constexpr std::int64_t kMaxSize = 64 << 20;
    /// A larger file is damaged, and is not read. The save of many months is some 30 KB.
    static constexpr std::size_t kMaxFileSize = 64 << 20;

    std::int64_t verson = kVersionBuild;
    std::int64_t size = 0;  ///< Bytes of the tree's JSON.
    bool isEncry = true;
    std::string data;

    /// Both readers log the reason and give nothing when they fail.
    static std::optional<DataSaveEncry> ReadString(std::string_view fileText);
    std::optional<DataSave> Read() const;

    void Save(const DataSave& tree) { Pack(tree.ToJson()); }
    /// Wraps the text as it is.
    void Pack(std::string_view json);
    std::string ToJson() const;
};

}  // namespace myriad
