#pragma once

#include <string>
#include <string_view>

namespace myriad {

/// The save's cipher: AES-128-CBC with PKCS7 padding. The build setting MYRIAD_SAVE_KEY is both the key
/// and the initialisation vector.
struct EncryptionHelper {
    /// The cipher text as Base64.
    static std::string Encrypt(std::string_view plain);
    /// Throws FormatError when the text is not Base64 or its padding is wrong.
    static std::string Decrypt(std::string_view cipher);
};

}  // namespace myriad
