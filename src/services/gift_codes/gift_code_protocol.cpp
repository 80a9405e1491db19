/*
 * Makes the computed parts of a gift code message: signature, nonce and timestamp, each by a
 * function that keeps no state.
 */
#include "services/gift_codes/gift_code_protocol.h"

#include <fmt/core.h>
#include <openssl/sha.h>

#include <ctime>
#include <random>

namespace myriad {

std::string GetSign(int timestamp, std::string_view text, std::string_view clientId) {
    const std::string message = fmt::format("{}{}{}", timestamp, text, clientId);
    unsigned char digest[SHA_DIGEST_LENGTH];
    SHA1(reinterpret_cast<const unsigned char*>(message.data()), message.size(), digest);
    std::string sign;
    // Two digits for each byte, so 10 becomes "0a" and the 20 bytes always give 40 characters.
    for (const unsigned char byte : digest) sign += fmt::format("{:02x}", byte);
    return sign;
}

std::string NewNonce() {
    constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::random_device source;
    // Both bounds are inclusive, hence the -1: 62 characters, indices 0 to 61.
    std::uniform_int_distribution<std::size_t> index(0, kAlphabet.size() - 1);
    std::string nonce(5, ' ');
    for (char& character : nonce) character = kAlphabet[index(source)];
    return nonce;
}

int TimestampNow() { return static_cast<int>(std::time(nullptr)); }

}  // namespace myriad
