#include "state/save/data_save_encry.h"

#include "engine/core/log.h"
#include "foundation/format_error.h"
#include "foundation/vt_utils.h"
#include "state/save/base64.h"
#include "state/save/encryption_helper.h"

namespace myriad {
namespace {

/// Bytes by which the text may exceed the stated size.
constexpr std::size_t kSizeTolerance = 128;

}  // namespace

std::optional<DataSave> DataSaveEncry::Read() const {
    try {
        if (size < 0 || size > kMaxSize) throw FormatError("its stated size is impossible");
        const std::string compressed = FromBase64(EncryptionHelper::Decrypt(data));
        return DataSave::ReadString(VTUtils::UnGZip(compressed, size + kSizeTolerance));
    } catch (const std::exception& error) {
        LogError("The save file cannot be unpacked: {}", error.what());
        return std::nullopt;
    }
}

void DataSaveEncry::Pack(std::string_view json) {
    size = std::ssize(json);
    isEncry = true;
    data = EncryptionHelper::Encrypt(ToBase64(VTUtils::CompressGZip(json)));
}

}  // namespace myriad
