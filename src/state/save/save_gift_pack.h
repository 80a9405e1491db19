#pragma once

#include <string>
#include <vector>

namespace myriad {

struct SaveGiftOne {
    std::string giftCode;  ///< The code that the gift came from.
    std::string giftKey;

    bool operator==(const SaveGiftOne&) const = default;
};

/// What was won but could not be delivered yet. The same gift or code may be stored twice.
struct SaveGiftPack {
    std::vector<SaveGiftOne> listGifts;
    std::vector<std::string> listKeys;  ///< Redeemed codes that the gift table lacked.

    void AddGift(std::string code, std::string key) {
        listGifts.push_back({std::move(code), std::move(key)});
    }
    void AddKey(std::string code) { listKeys.push_back(std::move(code)); }
    bool isEmpty() const { return listGifts.empty() && listKeys.empty(); }
};

}  // namespace myriad
