#pragma once

#include <memory>

namespace myriad {

class DeviceClock;
class HttpClient;
class LocalGiftService;
class LoopbackTimeServer;
class NetworkTime;
class RewardedVideoSdk;
class StoreSdk;
struct AppOptions;

/// The outside parties that the game talks to, or their stand-ins. The engine must outlive them.
class OutsideServices {
public:
    /// Throws `std::runtime_error` when a file that the options name cannot be read.
    explicit OutsideServices(const AppOptions& options);
    ~OutsideServices();

private:
    void ConnectClock(const AppOptions& options);
    void ConnectGiftService(const AppOptions& options);

    std::unique_ptr<LoopbackTimeServer> timeServer;
    std::unique_ptr<NetworkTime> clock;
    std::unique_ptr<DeviceClock> deviceClock;
    std::unique_ptr<LocalGiftService> giftService;
    std::unique_ptr<HttpClient> http;
    std::unique_ptr<RewardedVideoSdk> videos;
    std::unique_ptr<StoreSdk> store;
};

}  // namespace myriad
