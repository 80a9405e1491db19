/*
 * Redeems gift codes over HTTPS against servers on this machine and checks which gifts open, what
 * the player is told and whether the panel may close. Redeem sends one code through a fresh client
 * and settles the engine; opened, answered and the toasts then hold the result. One group of tests
 * runs the local gift service with its file of used codes, another gives canned replies or broken
 * connections to the requesting side. Toasts and the log gather until they are taken, so tests
 * with several cases empty them each time.
 */
#include "services/gift_codes/gift_code_request.h"

#include <sys/stat.h>

#include <filesystem>
#include <latch>

#include "foundation/json/record_json.h"
#include "foundation/vt_utils.h"
#include "platform/net/curl_http_client.h"
#include "service_test.h"
#include "services/gift_codes/kovrin_control.h"
#include "standins/local_gift_service.h"
#include "support/disk_faults.h"
#include "support/folders.h"

namespace myriad {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Reply = LoopbackHttpsServer::Reply;

/// Not "兑换码错误", which would tell the player to check a code that the service never saw.
constexpr char kUnreachable[] = "无法连接兑换服务，请稍后再试";

/// A rightly signed grant of one gift, changed afterwards.
std::string Answer(const std::function<void(jsonGiftCode&)>& change = [](jsonGiftCode&) {}) {
    // Signed before the change, so altering a value that the signature covers makes the answer
    // fail its check.
    jsonGiftCode answer = LocalGiftService::Grant({"gift"});
    change(answer);
    return ToJson(answer);
}

LoopbackHttpsServer ServerSaying(Reply reply) {
    // The reply is captured by value, since the handler runs long after this function has
    // returned.
    return LoopbackHttpsServer(kGiftCodePath, [reply](const HttpRequest&) { return reply; });
}

class GiftCodeRequestTest : public ServiceTest {
protected:
    // A request without a user id is refused before anything is sent, so every test starts with
    // one.
    GiftCodeRequestTest() { state.dataSave.userid = "player"; }

    void Redeem(const std::string& code, const std::string& url, CurlHttpClient::Options options) {
        // Built before the request starts and destroyed only after Settle, so it lives through the
        // whole exchange.
        const CurlHttpClient client(std::move(options));
        KovrinControl::Instance().serviceUrl = url;
        // Cleared first, so that a refused code cannot pass off the gifts of an earlier one as its
        // own.
        opened.clear();
        answered = false;
        // The request object is a temporary that is gone before Settle runs, so the outcome comes
        // back only through these two callbacks into the fixture.
        GiftCodeRequest{.openGifts = [this](const Texts& keys) { opened = keys; },
                        .onAnswered = [this] { answered = true; }}
            .StartRequest(code);
        Settle();
    }
    void Redeem(const std::string& code, const LoopbackHttpsServer& server) {
        // The server's certificate is its own authority, so the client has to be told to accept
        // it.
        Redeem(code, server.Url(), {.extraAuthority = server.Certificate()});
    }

    TemporaryFolder folder;
    // No such file exists at first, which the local service takes to mean that no code has been
    // used.
    const std::string usedFile = folder.Path() / "used.json";
    Texts opened;
    bool answered = false;
};

TEST(GiftCodeSignature, IsTheDigestOfItsThreeValues) {
    // A fixed result pins down the order and the encoding of the three values, including text
    // beyond ASCII.
    EXPECT_EQ(GetSign(1700000000, "万象", "client"), "6f1d2ff8434f10cc39e6ab151a98ab1e76cc57f7");
}

TEST_F(GiftCodeRequestTest, TheLocalServiceRedeemsACodeOnceForEachPlayer) {
    // Quotes, a backslash and Chinese characters have to survive the JSON of the request as well
    // as the file of used codes.
    const std::string code = "\"万象\"\\远航";
    const std::vector<GiftOffer> offers{{code, {"first", "second"}}};
    {
        const LocalGiftService service(offers, usedFile);
        Redeem(code, service.Server());
        EXPECT_THAT(opened, ElementsAre("first", "second"));
        EXPECT_THAT(TakeToasts(), IsEmpty());

        Redeem(code, service.Server());
        EXPECT_THAT(opened, IsEmpty());
        Redeem("other", service.Server());
        state.dataSave.userid = "friend";
        Redeem(code, service.Server());
        // The same code still pays a second player, because use is recorded for each pair of
        // player and code.
        EXPECT_EQ(opened.size(), 2u);
        EXPECT_THAT(TakeToasts(), ElementsAre("兑换码已经使用过了", "兑换码不存在"));
        // The client id travels in the request body but must not end up in the log.
        EXPECT_THAT(logged, testing::Not(testing::HasSubstr(BuildSettings::kGiftClientId)));
    }
    // A service that starts again remembers both.
    const LocalGiftService again(offers, usedFile);
    for (const char* player : {"player", "friend", "stranger"}) {
        state.dataSave.userid = player;
        // A space before the code makes no difference: the first two players are still refused.
        // Only the stranger is paid, and opened holds that last result.
        Redeem(" " + code, again.Server());
    }
    EXPECT_THAT(TakeToasts(), ElementsAre("兑换码已经使用过了", "兑换码已经使用过了"));
    EXPECT_THAT(opened, ElementsAre("first", "second"));
}

// Each is refused at once rather than read, waited for, or taken for a file without codes.
TEST_F(GiftCodeRequestTest, TheLocalServicePaysNothingWhileItCannotReadItsUsedCodes) {
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"pipe", [this] { ASSERT_EQ(mkfifo(usedFile.c_str(), 0600), 0); }},
        {"huge",
         [this] {
             VTUtils::WriteText(usedFile, "[]");
             // Grows a valid empty list to one byte over the limit, so its size alone is reason
             // enough to refuse it.
             std::filesystem::resize_file(usedFile, LocalGiftService::kMaxUsedFileBytes + 1);
         }},
        {"damaged", [this] { VTUtils::WriteText(usedFile, R"([{"player":"player","code")"); }},
        {"folder", [this] { std::filesystem::create_directory(usedFile); }},
    };
    for (const auto& [name, make] : cases) {
        SCOPED_TRACE(name);
        // Clears away the pipe, file or folder of the case before, as all of them use the same
        // path.
        std::filesystem::remove_all(usedFile);
        make();
        const LocalGiftService service({GiftOffer{"code", {"gift"}}}, usedFile);
        Redeem("code", service.Server());
        EXPECT_THAT(opened, IsEmpty());
        EXPECT_THAT(TakeToasts(), ElementsAre("兑换记录无法读取"));
        // Empties the log too, so that each case has to write its own line.
        EXPECT_THAT(std::exchange(logged, {}), testing::HasSubstr("used codes"));
    }
}

TEST_F(GiftCodeRequestTest, TheLocalServicePaysACodeOnlyOnceItIsWrittenDown) {
    const LocalGiftService service({GiftOffer{"code", {"gift"}}}, usedFile);
    {
        // Writing fails for as long as this object lives; the second attempt, outside the block,
        // finds the disk working again.
        const FullDisk full;
        Redeem("code", service.Server());
    }
    EXPECT_THAT(opened, IsEmpty());
    EXPECT_THAT(TakeToasts(), ElementsAre("兑换记录无法保存，请稍后再试"));
    EXPECT_FALSE(answered);
    // The failed attempt must not have marked the code as used in the service's memory, or this
    // one would be refused.
    Redeem("code", service.Server());
    EXPECT_THAT(opened, ElementsAre("gift"));
    EXPECT_THAT(VTUtils::ReadFiles(usedFile), testing::HasSubstr(R"("player":"player","code":"code")"));
}

TEST_F(GiftCodeRequestTest, TheLocalServiceRefusesAWrongSignature) {
    const LocalGiftService service({GiftOffer{"code", {"gift"}}}, usedFile);
    CurlHttpClient client({.extraAuthority = service.Server().Certificate()});
    // Posted directly through the client, because GiftCodeRequest would sign it properly.
    const GiftCodeSubmission forged{BuildSettings::kGiftClientId, "code", "player", "nonce", 1, "forged"};
    HttpResponse response;
    client.Post({service.Server().Url() + std::string(kGiftCodePath), "application/json", ToJson(forged)},
                [&](const HttpResponse& got) { response = got; });
    // The response is filled in by the callback, so it can be read only after this.
    Settle();
    EXPECT_FALSE(response.succeeded);
    EXPECT_THAT(response.body, testing::HasSubstr("签名"));
}

TEST_F(GiftCodeRequestTest, SendsTheAgreedBody) {
    const LoopbackHttpsServer server(kGiftCodePath, [](const HttpRequest& request) {
        // The pattern has to match the whole body, which fixes the order of the fields as well.
        // The code a"b must arrive with its quote escaped, and the signature is 40 hexadecimal
        // digits.
        EXPECT_THAT(request.body,
                    testing::MatchesRegex(R"(\{"client_id":"[a-z0-9]{18}","gift_code":"a\\"b",)"
                                          R"("character_id":"player","nonce_str":"[A-Za-z0-9]{5}",)"
                                          R"("timestamp":-?[0-9]+,"sign":"[0-9a-f]{40}"\})"));
        return Reply{.body = Answer()};
    });
    Redeem("a\"b", server);
    EXPECT_THAT(opened, ElementsAre("gift"));
}

TEST_F(GiftCodeRequestTest, OpensNothingOnABadAnswer) {
    const std::string refusal = Answer([](jsonGiftCode& answer) { answer.error = 1; });
    const struct {
        Reply reply;
        Texts toasts;
        // Expected value of answered: true for the replies with status 200 that were read to their
        // end, whatever they said.
        bool closesPanel;
    } cases[] = {
        {{200, Answer([](jsonGiftCode& answer) { answer.content += ' '; })}, {"兑换码验证失败"}, true},
        {{200, Answer([](jsonGiftCode& answer) { answer.nonce_str += ' '; })}, {"兑换码验证失败"}, true},
        {{200, refusal}, {"兑换码异常"}, true},
        {{200, R"({"message":"已过期",)" + refusal.substr(1)}, {"已过期"}, true},
        {{200, "<html>"}, {}, true},
        {{200, Answer() + std::string(1 << 20, ' ')}, {kUnreachable}, false},
        {{302, Answer()}, {}, false},
        {{500, ""}, {"兑换码错误"}, false},
        {{500, "<html>"}, {}, false},
    };
    for (const auto& [reply, toasts, closesPanel] : cases) {
        // Cut short, as one of the bodies is over a million characters long.
        SCOPED_TRACE(reply.body.substr(0, 200));
        Redeem("code", ServerSaying(reply));
        EXPECT_THAT(opened, IsEmpty());
        EXPECT_EQ(TakeToasts(), toasts);
        EXPECT_EQ(answered, closesPanel);
    }
}

TEST_F(GiftCodeRequestTest, TalksOnlyToAVerifiedServer) {
    const auto server = ServerSaying({.body = Answer()});
    const auto stranger = ServerSaying({});
    // Keeps the colon, so it can be appended to another scheme or host.
    const std::string port = server.Url().substr(server.Url().rfind(':'));
    // The server lasts only for this statement, so nothing listens at its address afterwards.
    const std::string closed = LoopbackHttpsServer(kGiftCodePath, {}).Url();
    const struct {
        std::string url, authority, reason;
    } cases[] = {
        {server.Url(), "", "certificate"},
        {server.Url(), stranger.Certificate(), "certificate"},
        {"https://localhost" + port, server.Certificate(), "certificate"},
        {"http://127.0.0.1" + port, server.Certificate(), "Unsupported protocol"},
        {closed, server.Certificate(), "Couldn't connect"},
        {"https://127.0.0.1:port", server.Certificate(), "URL"},
    };
    for (const auto& [url, authority, reason] : cases) {
        SCOPED_TRACE(url);
        Redeem("code", url, {.extraAuthority = authority});
        EXPECT_THAT(opened, IsEmpty());
        // The player reads the same sentence in every case; only the log tells the reasons apart.
        EXPECT_THAT(TakeToasts(), ElementsAre(kUnreachable));
        EXPECT_THAT(std::exchange(logged, {}), testing::HasSubstr(reason));
    }
}

// Waiting would not help a copy of the game that knows no service.
TEST_F(GiftCodeRequestTest, SaysSoWhenThereIsNoService) {
    Redeem("code", "", {});
    EXPECT_THAT(TakeToasts(), ElementsAre("此版本未提供兑换服务"));
    EXPECT_FALSE(answered);
}

TEST_F(GiftCodeRequestTest, GivesUpOnAServerThatStalls) {
    // Declared before the server, so that it outlives the handler that waits on it.
    std::latch gaveUp(1);
    const LoopbackHttpsServer server(kGiftCodePath, [&](const HttpRequest&) {
        gaveUp.wait();
        return Reply{.body = Answer()};
    });
    Redeem("code", server.Url(), {.extraAuthority = server.Certificate(), .timeoutMilliseconds = 300});
    // Comes after the client has given up at 300 milliseconds. Without it the handler would wait
    // for ever.
    gaveUp.count_down();
    EXPECT_THAT(TakeToasts(), ElementsAre(kUnreachable));
}

TEST_F(GiftCodeRequestTest, NeedsAUserId) {
    state.dataSave.userid.clear();
    // The server would grant the gift, so the refusal can come only from the missing user id.
    Redeem("code", ServerSaying({.body = Answer()}));
    EXPECT_THAT(TakeToasts(), ElementsAre("获取用户信息失败"));
    EXPECT_FALSE(answered);
}

}  // namespace
}  // namespace myriad
