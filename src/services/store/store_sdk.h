#pragma once

#include <memory>
#include <string>

#include "engine/core/singleton.h"

namespace myriad {

/// Is called on a thread of the store's own.
class StoreLoginListener {
public:
    virtual ~StoreLoginListener() = default;

    virtual void OnSucceed(const std::string& userId) = 0;
    virtual void OnFailed(int code, const std::string& message) = 0;
};

/// The store's login and play-time service as the game sees it. The program owns one.
class StoreSdk : public Singleton<StoreSdk> {
public:
    enum class Orientation { kPortrait };

    virtual ~StoreSdk() = default;

    virtual void Start(const std::string& gameId, Orientation orientation,
                       std::shared_ptr<StoreLoginListener> listener) = 0;

protected:
    StoreSdk() { BecomeInstance(); }
};

}  // namespace myriad
