/*
 * Encrypts text into Base64 and back through OpenSSL. Both directions share one cipher routine,
 * which turns every failure it detects into a FormatError.
 */
#include "state/save/encryption_helper.h"

#include <openssl/err.h>
#include <openssl/evp.h>
#include <memory>

#include "foundation/format_error.h"
#include "state/save/base64.h"

namespace myriad {
namespace {

constexpr std::size_t kBlockSize = 16;
constexpr unsigned char kKey[] = MYRIAD_SAVE_KEY;
// The literal's closing NUL accounts for the extra byte; AES-128 reads only the first 16.
static_assert(sizeof(kKey) == kBlockSize + 1, "MYRIAD_SAVE_KEY must have 16 characters");

// The values are those that EVP_CipherInit_ex expects for its direction argument.
enum Direction { kDecipher = 0, kEncipher = 1 };

std::string RunCipher(std::string_view input, Direction direction) {
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);
    // Padding adds 1 to 16 bytes: 32 bytes of input become 48, since a full last block still gets
    // a block of padding.
    std::string output(input.size() + kBlockSize, '\0');
    auto* out = reinterpret_cast<unsigned char*>(output.data());
    int length = 0;
    int tail = 0;
    // The order matters: a null context stops the chain at once, and the final call writes its
    // block behind the `length` bytes already produced.
    if (!context || !EVP_CipherInit_ex(context.get(), EVP_aes_128_cbc(), nullptr, kKey, kKey, direction) ||
        !EVP_CipherUpdate(context.get(), out, &length, reinterpret_cast<const unsigned char*>(input.data()),
                          static_cast<int>(input.size())) ||
        !EVP_CipherFinal_ex(context.get(), out + length, &tail)) {
        // The queue is shared with this thread's other users of the library.
        ERR_clear_error();
        throw FormatError("the cipher rejects the data");
    }
    output.resize(length + tail);
    return output;
}

}  // namespace

std::string EncryptionHelper::Encrypt(std::string_view plain) {
    return ToBase64(RunCipher(plain, kEncipher));
}

std::string EncryptionHelper::Decrypt(std::string_view cipher) {
    return RunCipher(FromBase64(cipher), kDecipher);
}

}  // namespace myriad
