#pragma once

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

/// Stands in for the store's redemption service. Each player redeems each code once while it runs.
class LocalGiftService {
public:
    explicit LocalGiftService(std::vector<GiftOffer> known);

    /// Reads a JSON list of offers; throws when the file is missing or malformed.
    static std::vector<GiftOffer> LoadOffers(const std::string& path);
    /// The signed answer that grants `gifts`.
    static jsonGiftCode Grant(const std::vector<std::string>& gifts);

    const LoopbackHttpsServer& Server() const { return server; }

private:
    LoopbackHttpsServer::Reply Redeem(const HttpRequest& request);

    std::vector<GiftOffer> offers;
    std::set<std::pair<std::string, std::string>>
        redeemed;  ///< Player and code; for the server's thread only.
    LoopbackHttpsServer server;
};

}  // namespace myriad
