#include "state/save/data_save_encry.h"

#include "engine/core/escape_controls.h"
#include "engine/core/log.h"
#include "foundation/format_error.h"
#include "foundation/vt_utils.h"
#include "state/save/base64.h"
#include "state/save/encryption_helper.h"

namespace myriad {
namespace {

/// Bytes by which the text may exceed the stated size, though never `DataSaveEncry::kMaxSize`. Data beyond
/// that, or a stream without its end, is damage.
constexpr std::int64_t kSizeTolerance = 128;

}  // namespace

std::optional<DataSave> DataSaveEncry::Read() const {
    try {
        if (size < 0 || size > kMaxSize) throw FormatError("its stated size is impossible");
        const std::string compressed = FromBase64(EncryptionHelper::Decrypt(data));
        const auto capacity = static_cast<std::size_t>(std::min(size + kSizeTolerance, kMaxSize));
        return DataSave::ReadString(VTUtils::UnGZip(compressed, capacity));
    } catch (const std::exception& error) {
        LogError("The save file cannot be unpacked: {}", EscapeControls(error.what()));
        return std::nullopt;
    }
}

void DataSaveEncry::Pack(std::string_view json) {
    size = std::ssize(json);
    isEncry = true;
    data = EncryptionHelper::Encrypt(ToBase64(VTUtils::CompressGZip(json)));
}

}  // namespace myriad
