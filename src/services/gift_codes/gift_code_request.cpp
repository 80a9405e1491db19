/*
 * Sends one gift code to the redemption service and acts on the answer. StartRequest checks for a
 * player id and a service, then posts a signed submission; the reply leads to a toast, to
 * ReportFailure or to TranslateGiftCode, which checks both signatures before it passes the gifts'
 * names to openGifts. The client id is read from KovrinControl for signing and again for checking,
 * so it must stay the same in between.
 */
#include "services/gift_codes/gift_code_request.h"

#include "engine/net/http_client.h"
#include "foundation/json/record_json.h"
#include "services/gift_codes/gift_code_protocol.h"
#include "services/gift_codes/kovrin_control.h"
#include "state/global_role.h"

namespace myriad {
namespace {

/// Not the code's fault: the player may try it again later.
constexpr char kUnreachable[] = "无法连接兑换服务，请稍后再试";
/// This copy of the game knows no service, and waiting will not give it one.
constexpr char kNoService[] = "此版本未提供兑换服务";

void Toast(const std::string& text) { GameState().Host().PopText(text); }

HttpRequest SignedRequest(const std::string& giftCode) {
    const KovrinControl& store = KovrinControl::Instance();
    GiftCodeSubmission submission{.client_id = store.clientid,
                                  .gift_code = giftCode,
                                  .character_id = GameState().dataSave.userid,
                                  .nonce_str = NewNonce(),
                                  .timestamp = TimestampNow()};
    // Set last, because it is made from the timestamp and nonce already in the submission.
    submission.sign = GetSign(submission.timestamp, submission.nonce_str, store.clientid);
    std::string url = store.serviceUrl;
    // The path begins with a slash, so one at the end of the base would be doubled.
    if (url.ends_with('/')) url.pop_back();
    return {.url = url.append(kGiftCodePath), .contentType = "application/json", .body = ToJson(submission)};
}

bool IsSigned(const jsonGiftCode& answer) {
    const std::string& clientId = KovrinControl::Instance().clientid;
    return answer.c_sign == GetSign(answer.timestamp, answer.content, clientId) &&
           answer.sign == GetSign(answer.timestamp, answer.nonce_str, clientId);
}

/// Empty when the text carries none.
std::string ErrorMessage(const std::string& text) {
    return TryFromJson<jsonError>(text).value_or(jsonError{}).message;
}

// An empty body gets a general message; a body without a readable message stays silent.
void ReportFailure(const std::string& text) {
    const std::string message = text.empty() ? "兑换码错误" : ErrorMessage(text);
    if (!message.empty()) Toast(message);
}

}  // namespace

void GiftCodeRequest::StartRequest(const std::string& giftCode) const {
    if (GameState().dataSave.userid.empty()) return Toast("获取用户信息失败");
    if (KovrinControl::Instance().serviceUrl.empty()) return Toast(kNoService);
    // The callback holds a copy of this request, so the object that started it may be gone by
    // then.
    HttpClient::Instance()->Post(SignedRequest(giftCode), [request = *this](const HttpResponse& response) {
        if (!response.answered) return Toast(kUnreachable);
        if (!response.succeeded) return ReportFailure(response.body);
        request.TranslateGiftCode(response.body);
        // Runs even when TranslateGiftCode returned early, but not after a failed response. It
        // must be set, as calling an empty std::function throws.
        request.onAnswered();
    });
}

void GiftCodeRequest::TranslateGiftCode(const std::string& text) const {
    const auto answer = TryFromJson<jsonGiftCode>(text);
    if (!answer) return;
    if (!IsSigned(*answer)) return Toast("兑换码验证失败");
    if (answer->error != 0) {
        // Parsed a second time as jsonError, because jsonGiftCode has no message field.
        const std::string message = ErrorMessage(text);
        return Toast(message.empty() ? "兑换码异常" : message);
    }
    // Repeats are kept: gifts a, b, a give three keys. An empty list still calls openGifts.
    std::vector<std::string> keys;
    for (const ContentGift& gift : answer->content_obj) keys.push_back(gift.name);
    openGifts(keys);
}

}  // namespace myriad
