/*
 * Redeems gift codes over a local HTTPS server and remembers who has used which. The constructor
 * loads the used codes, after which Redeem handles each request on the server's thread: it checks
 * the format, the signature, the code and its earlier use, in that order, saves the use, and only
 * then answers with the signed gifts from Grant. The set in memory and the file are kept in step,
 * so a use that cannot be saved is taken back.
 */
#include "standins/local_gift_service.h"

#include <algorithm>
#include <filesystem>

#include "engine/core/log.h"
#include "foundation/json/record_json.h"
#include "foundation/text/characters.h"
#include "foundation/vt_utils.h"
#include "services/build_settings.h"

namespace myriad {
namespace {

/// One line of the file of used codes.
struct UsedCode {
    std::string player;  ///< The user id of the save that sent the code.
    std::string code;
};
BOOST_DESCRIBE_STRUCT(UsedCode, (), (player, code))

constexpr int kUnavailable = 503;

LoopbackHttpsServer::Reply Refusal(int status, std::string message) {
    return {status, ToJson(jsonError{.error = status, .message = std::move(message)})};
}

std::string Sign(int timestamp, std::string_view text) {
    return GetSign(timestamp, text, BuildSettings::kGiftClientId);
}

}  // namespace

// Members are initialised in their declared order, so the server comes last: its thread may call
// Redeem as soon as it runs, and that needs the offers and the used codes.
LocalGiftService::LocalGiftService(std::vector<GiftOffer> known, std::string usedCodesFile)
    : offers(std::move(known)),
      usedFile(std::move(usedCodesFile)),
      redeemed(ReadUsed(usedFile)),
      server(kGiftCodePath, [this](const HttpRequest& request) { return Redeem(request); }) {}

std::vector<GiftOffer> LocalGiftService::LoadOffers(const std::string& path) {
    return FromJson<std::vector<GiftOffer>>(VTUtils::ReadFiles(path));
}

std::optional<LocalGiftService::UsedCodes> LocalGiftService::ReadUsed(const std::string& file) {
    std::string text;
    try {
        text = VTUtils::ReadFiles(file, kMaxUsedFileBytes);
    } catch (const std::system_error& error) {
        // A missing file means that no code has been used yet. Other read errors give no set at
        // all, which makes Redeem refuse known codes with 503.
        if (error.code() == std::errc::no_such_file_or_directory) return UsedCodes();
        LogError("The gift service cannot read its used codes: {}", error.what());
        return std::nullopt;
    }
    const auto lines = TryFromJson<std::vector<UsedCode>>(text);
    if (!lines) {
        LogError("The gift service's used codes are damaged: {}", file);
        return std::nullopt;
    }
    UsedCodes used;
    for (const UsedCode& line : *lines) used.emplace(line.player, line.code);
    return used;
}

// Rewrites the whole list on each use. The caller must have checked that `redeemed` holds a set,
// as it is dereferenced here.
bool LocalGiftService::WriteUsed() const {
    std::vector<UsedCode> lines;
    for (const auto& [player, code] : *redeemed) lines.push_back({player, code});
    try {
        VTUtils::CreateDirectory(std::filesystem::path(usedFile).parent_path());
        VTUtils::SaveFiles(usedFile, ToJson(lines));
        return true;
    } catch (const std::exception& error) {
        LogError("The gift service cannot write its used codes: {}", error.what());
        return false;
    }
}

jsonGiftCode LocalGiftService::Grant(const std::vector<std::string>& gifts) {
    jsonGiftCode answer{
        .activity_id = "local", .nonce_str = NewNonce(), .success = true, .timestamp = TimestampNow()};
    for (const std::string& gift : gifts) answer.content_obj.push_back({.name = gift, .number = 1});
    // The text must be final before c_sign is made from it. The other signature covers the nonce,
    // with the same timestamp.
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
    // Trimmed only for the comparison; the use is recorded under the offer's own code, so stray
    // spaces around it do not make a second use.
    const auto offer = std::ranges::find(offers, Trim(submission->gift_code), &GiftOffer::code);
    if (offer == offers.end()) return Refusal(404, "兑换码不存在");
    if (!redeemed) return Refusal(kUnavailable, "兑换记录无法读取");
    // The key is the pair of player and code: a second player may use the same code, while a
    // repeat by the first inserts nothing and gets 409.
    const auto [used, isNew] = redeemed->emplace(submission->character_id, offer->code);
    if (!isNew) return Refusal(409, "兑换码已经使用过了");
    if (!WriteUsed()) {
        // Without this, a retry after the failed save would be told that the code is used, though
        // no gift was paid.
        redeemed->erase(used);
        return Refusal(kUnavailable, "兑换记录无法保存，请稍后再试");
    }
    return {.body = ToJson(Grant(offer->gifts))};
}

}  // namespace myriad
