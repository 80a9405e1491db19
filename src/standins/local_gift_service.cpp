#include "standins/local_gift_service.h"

#include <algorithm>

#include "foundation/json/record_json.h"
#include "foundation/text/characters.h"
#include "foundation/vt_utils.h"
#include "services/build_settings.h"

namespace myriad {
namespace {

LoopbackHttpsServer::Reply Refusal(int status, std::string message) {
    return {status, ToJson(jsonError{.error = status, .message = std::move(message)})};
}

std::string Sign(int timestamp, std::string_view text) {
    return GetSign(timestamp, text, BuildSettings::kGiftClientId);
}

}  // namespace

LocalGiftService::LocalGiftService(std::vector<GiftOffer> known)
    : offers(std::move(known)),
      server(kGiftCodePath, [this](const HttpRequest& request) { return Redeem(request); }) {}

std::vector<GiftOffer> LocalGiftService::LoadOffers(const std::string& path) {
    return FromJson<std::vector<GiftOffer>>(VTUtils::ReadFiles(path));
}

jsonGiftCode LocalGiftService::Grant(const std::vector<std::string>& gifts) {
    jsonGiftCode answer{
        .activity_id = "local", .nonce_str = NewNonce(), .success = true, .timestamp = TimestampNow()};
    for (const std::string& gift : gifts) answer.content_obj.push_back({.name = gift, .number = 1});
    answer.content = ToJson(answer.content_obj);
    answer.c_sign = Sign(answer.timestamp, answer.content);
    answer.sign = Sign(answer.timestamp, answer.nonce_str);
    return answer;
}

LoopbackHttpsServer::Reply LocalGiftService::Redeem(const HttpRequest& request) {
    const auto submission = TryFromJson<GiftCodeSubmission>(request.body);
    if (!submission || request.contentType != "application/json") return Refusal(400, "请求格式错误");
    if (submission->client_id != BuildSettings::kGiftClientId ||
        submission->sign != Sign(submission->timestamp, submission->nonce_str)) {
        return Refusal(403, "请求签名错误");
    }
    const auto offer = std::ranges::find(offers, Trim(submission->gift_code), &GiftOffer::code);
    if (offer == offers.end()) return Refusal(404, "兑换码不存在");
    if (!redeemed.emplace(submission->character_id, offer->code).second)
        return Refusal(409, "兑换码已经使用过了");
    return {.body = ToJson(Grant(offer->gifts))};
}

}  // namespace myriad
