#pragma once

#include <optional>
#include <set>
#include <vector>

#include "services/gift_codes/gift_code_protocol.h"
#include "standins/loopback_https_server.h"

namespace myriad {

/// A code that the local service redeems.
struct GiftOffer {
    std::string code;                ///< What the player types.
    std::vector<std::string> gifts;  ///< Codes of the game's gift table.
};
BOOST_DESCRIBE_STRUCT(GiftOffer, (), (code, gifts))

/// Stands in for the store's redemption service. Each player redeems each code once: as a real service
/// would, it keeps the codes that each player has used in a file, so that no restart pays one again.
class LocalGiftService {
public:
    /// Files of used codes beyond this size are not read. Each use takes some 60 bytes.
    static constexpr std::size_t kMaxUsedFileBytes = 1 << 20;

    /// Reads `usedCodesFile` now, and replaces it before a code is paid. While it stands but cannot be read,
    /// or while it cannot be written, every code is refused: better no gift than one paid twice.
    LocalGiftService(std::vector<GiftOffer> known, std::string usedCodesFile);

    /// Reads a JSON list of offers; throws when the file is missing or malformed.
    static std::vector<GiftOffer> LoadOffers(const std::string& path);
    /// The signed answer that grants `gifts`.
    static jsonGiftCode Grant(const std::vector<std::string>& gifts);

    const LoopbackHttpsServer& Server() const { return server; }

private:
    /// Player and code.
    using UsedCodes = std::set<std::pair<std::string, std::string>>;

    /// None when the file stands but cannot be read.
    static std::optional<UsedCodes> ReadUsed(const std::string& file);
    bool WriteUsed() const;
    LoopbackHttpsServer::Reply Redeem(const HttpRequest& request);

    std::vector<GiftOffer> offers;
    std::string usedFile;
    std::optional<UsedCodes>
        redeemed;  ///< Filled before the server starts; then for the server's thread only.
    LoopbackHttpsServer server;
};

}  // namespace myriad
