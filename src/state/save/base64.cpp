/*
 * Converts between bytes and Base64 through OpenSSL, sizing each buffer for the largest result and
 * then trimming it.
 */
#include "state/save/base64.h"

#include <openssl/evp.h>
#include <climits>
#include <memory>

#include "foundation/format_error.h"

namespace myriad {

std::string ToBase64(std::string_view bytes) {
    // EVP_EncodeBlock also writes a closing NUL, hence the extra byte: 4 bytes need 8 characters
    // and room for 9. The resize drops it.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()),
                                reinterpret_cast<const unsigned char*>(bytes.data()),
                                static_cast<int>(bytes.size())));
    return text;
}

std::string FromBase64(std::string_view text) {
    const std::unique_ptr<EVP_ENCODE_CTX, decltype(&EVP_ENCODE_CTX_free)> context(EVP_ENCODE_CTX_new(),
                                                                                  EVP_ENCODE_CTX_free);
    if (!context) throw std::bad_alloc();
    EVP_DecodeInit(context.get());

    // Four characters give at most three bytes, so the text's own length is always enough.
    std::string bytes(text.size(), '\0');
    auto* out = reinterpret_cast<unsigned char*>(bytes.data());
    int length = 0;
    int tail = 0;
    // The size is tested first because OpenSSL takes an int. The final call fails on a group of
    // four left incomplete.
    if (text.size() > INT_MAX ||
        EVP_DecodeUpdate(context.get(), out, &length, reinterpret_cast<const unsigned char*>(text.data()),
                         static_cast<int>(text.size())) < 0 ||
        EVP_DecodeFinal(context.get(), out + length, &tail) < 0) {
        throw FormatError("the text is not Base64");
    }
    bytes.resize(length + tail);
    return bytes;
}

}  // namespace myriad
