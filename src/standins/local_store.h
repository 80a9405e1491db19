#pragma once

#include "services/store/store_sdk.h"
#include "standins/event_thread.h"

namespace myriad {

/// Stands in for the store's login service.
class LocalStore final : public StoreSdk {
public:
    /// The first `failedLogins` attempts fail.
    explicit LocalStore(int failedLogins = 0) : failuresLeft(failedLogins) {}

    void Start(const std::string& gameId, Orientation orientation,
               std::shared_ptr<StoreLoginListener> listener) override;

private:
    int failuresLeft;
    EventThread events;
};

}  // namespace myriad
