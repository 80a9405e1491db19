// The input is the body of the gift service's answer. It comes with an error status, with a good one, and,
// since no fuzzer could guess a signature, once more rightly signed. Only a signed success may open gifts.

#include "engine/engine.h"
#include "engine/net/http_client.h"
#include "foundation/json/record_json.h"
#include "fuzz/fuzzer.h"
#include "services/gift_codes/gift_code_protocol.h"
#include "services/gift_codes/gift_code_request.h"
#include "services/gift_codes/kovrin_control.h"
#include "state/global_role.h"

namespace myriad {
namespace {

class CannedClient final : public HttpClient {
public:
    explicit CannedClient(HttpResponse response) : response(std::move(response)) {}
    void Post(HttpRequest, Callback done) override { done(response); }

private:
    HttpResponse response;
};

/// How many gifts the response opens.
std::size_t Redeem(HttpResponse response) {
    const bool succeeded = response.succeeded;
    CannedClient client(std::move(response));
    std::size_t gifts = 0;
    int answers = 0;
    GiftCodeRequest{.openGifts = [&](const auto& keys) { gifts += keys.size(); },
                    .onAnswered = [&] { ++answers; }}
        .StartRequest("CODE");
    Require(answers == (succeeded ? 1 : 0), "a request that the service took is answered once");
    return gifts;
}

void Answer(const std::string& body) {
    const Engine engine;
    GlobalRole state("");
    state.dataSave.CheckUserID();
    KovrinControl& store = KovrinControl::Instance();
    store.serviceUrl = "https://localhost";

    Require(Redeem({false, body, true}) == 0, "an error status opens nothing");
    Require(Redeem({}) == 0, "no answer opens nothing");
    const std::size_t gifts = Redeem({true, body, true});
    const std::optional<jsonGiftCode> given = TryFromJson<jsonGiftCode>(body);
    if (!given) return Require(gifts == 0, "an unreadable answer opens nothing");

    jsonGiftCode answer = *given;
    answer.c_sign = GetSign(answer.timestamp, answer.content, store.clientid);
    answer.sign = GetSign(answer.timestamp, answer.nonce_str, store.clientid);
    Require(gifts == 0 || (given->c_sign == answer.c_sign && given->sign == answer.sign),
            "a forged answer opens nothing");
    Require(Redeem({true, ToJson(answer), true}) == (answer.error == 0 ? answer.content_obj.size() : 0),
            "a signed answer opens its gifts, unless it is an error");
}

}  // namespace
}  // namespace myriad

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    myriad::Answer(std::string(myriad::AsText(data, size)));
    return 0;
}
