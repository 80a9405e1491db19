/*
 * Makes the clocks, HTTP client, video network and store that the game runs with, choosing from
 * the options between real and local parties. The constructor makes videos and store first, then
 * connects the clock and the gift service. A local server is started before its client, because
 * the client needs its address or its certificate.
 */
#include "app/outside_services.h"

#include "app/app_options.h"
#include "engine/core/escape_controls.h"
#include "foundation/time/device_clock.h"
#include "foundation/time/ntp_network_time.h"
#include "foundation/vt_utils.h"
#include "platform/net/curl_http_client.h"
#include "services/gift_codes/kovrin_control.h"
#include "standins/local_gift_service.h"
#include "standins/local_store.h"
#include "standins/local_video_network.h"
#include "standins/loopback_time_server.h"

namespace myriad {
namespace {

/// In the data folder: the codes that the local gift service has paid, for each player.
constexpr char kUsedGiftCodesFile[] = "used_gift_codes.json";

// Rewords only a `std::system_error`, so that the message names the setting at fault; other
// exceptions pass through unchanged.
std::string ReadAuthority(const std::string& file) {
    try {
        return VTUtils::ReadFiles(file);
    } catch (const std::system_error& error) {
        throw std::runtime_error(std::string("The settings' gift_service.ca_file cannot be read: ") +
                                 EscapeControls(error.what()));
    }
}

}  // namespace

OutsideServices::OutsideServices(const AppOptions& options)
    : videos(std::make_unique<LocalVideoNetwork>(options.settings.video)),
      store(std::make_unique<LocalStore>(options.settings.store.failed_logins)) {
    ConnectClock(options);
    ConnectGiftService(options);
}

// Defined here because `unique_ptr` needs the complete classes to delete them. Members die in
// reverse order of declaration: `http` before `giftService`, and `clock` before `timeServer`.
OutsideServices::~OutsideServices() = default;

void OutsideServices::ConnectClock(const AppOptions& options) {
    if (options.deviceTime) {
        deviceClock = std::make_unique<VirtualDeviceClock>(*options.deviceTime);
    } else {
        deviceClock = std::make_unique<SystemDeviceClock>();
    }
    // A fixed time wins over everything below: no time server is started, even with local
    // services.
    if (options.fixedTime) {
        clock = std::make_unique<FixedNetworkTime>(*options.fixedTime);
        return;
    }
    NtpNetworkTime::Options servers;
    if (options.localServices) {
        timeServer = std::make_unique<LoopbackTimeServer>();
        servers.listNTP = {timeServer->Address()};
    } else if (options.settings.time_servers) {
        // Reached only without local services. With neither, `listNTP` keeps its default.
        servers.listNTP = *options.settings.time_servers;
    }
    clock = std::make_unique<NtpNetworkTime>(std::move(servers));
}

void OutsideServices::ConnectGiftService(const AppOptions& options) {
    const Settings::GiftService configured = options.settings.gift_service.value_or(Settings::GiftService{});
    std::string url = configured.url;
    CurlHttpClient::Options client;
    if (options.localServices) {
        giftService = std::make_unique<LocalGiftService>(
            LocalGiftService::LoadOffers(options.assetsFolder + "/standins/gift_codes.json"),
            options.dataFolder + "/" + kUsedGiftCodesFile);
        // The local service replaces both the configured address and `ca_file`, which is then not
        // even read.
        url = giftService->Server().Url();
        client.extraAuthority = giftService->Server().Certificate();
    } else if (!configured.ca_file.empty()) {
        client.extraAuthority = ReadAuthority(configured.ca_file);
    }
    http = std::make_unique<CurlHttpClient>(std::move(client));
    KovrinControl::Instance().serviceUrl = url;
}

}  // namespace myriad
