#pragma once

#include <boost/describe/class.hpp>
#include <string>
#include <string_view>
#include <vector>

// What the game and the store's redemption service say to each other. The field lists are the JSON keys.

namespace myriad {

inline constexpr std::string_view kGiftCodePath = "/api/v1.0/cdk/game/submit-simple";

/// The SHA-1 of the three values written one after the other, in lowercase hexadecimal.
std::string GetSign(int timestamp, std::string_view text, std::string_view clientId);
/// Five random letters and digits.
std::string NewNonce();
/// Seconds since 1970 UTC, in the 32 bits that the service speaks.
int TimestampNow();

struct GiftCodeSubmission {
    std::string client_id;
    std::string gift_code;
    std::string character_id;
    std::string nonce_str;
    int timestamp = 0;
    std::string sign;  ///< Of the nonce.
};
BOOST_DESCRIBE_STRUCT(GiftCodeSubmission, (),
                      (client_id, gift_code, character_id, nonce_str, timestamp, sign))

struct ContentGift {
    std::string name;  ///< A code of the gift table.
    int number = 0;
};
BOOST_DESCRIBE_STRUCT(ContentGift, (), (name, number))

struct jsonGiftCode {
    std::string activity_id;
    std::string c_sign;  ///< Of the content.
    std::string content;
    std::vector<ContentGift> content_obj;
    int error = 0;
    std::string nonce_str;
    std::string sign;  ///< Of the nonce.
    bool success = false;
    int timestamp = 0;
};
BOOST_DESCRIBE_STRUCT(jsonGiftCode, (),
                      (activity_id, c_sign, content, content_obj, error, nonce_str, sign, success, timestamp))

struct jsonError {
    int error = 0;
    std::string message;  ///< For the player.
};
BOOST_DESCRIBE_STRUCT(jsonError, (), (error, message))

}  // namespace myriad
