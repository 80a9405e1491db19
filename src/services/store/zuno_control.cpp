/*
 * Starts the store's login and brings its answer back to the main thread. InitSDK keeps the
 * callback and hands the store a fresh listener; both of the listener's answers go through Report,
 * whose message calls the callback that the controller holds by then.
 */
#include "services/store/zuno_control.h"

#include "engine/core/mailbox.h"
#include "services/build_settings.h"
#include "services/store/store_sdk.h"

namespace myriad {

/// Carries the store's answer from its thread to the controller.
class ZUNOControl::UnionFcmListenerProxy final : public StoreLoginListener {
public:
    explicit UnionFcmListenerProxy(ZUNOControl& control) : handle(control) {}

    void OnSucceed(const std::string& userId) override { Report(kSucceeded, 0, userId); }
    void OnFailed(int code, const std::string& message) override { Report(kFailed, code, message); }

private:
    void Report(int code, int error, const std::string& tip) const {
        mainThread.Post([handle = handle, code, error, tip] {
            // A copy, since the callback may log in again.
            if (handle && handle->callback) Callback(handle->callback)(code, error, tip);
        });
    }

    // Tested inside the posted message, before the callback is reached through it.
    Ref<ZUNOControl> handle;
    // Made along with the listener, in InitSDK, because Report runs on the store's thread.
    Mailbox::Sender mainThread = Mailbox::Instance()->MakeSender();
};

void ZUNOControl::InitSDK(Callback onResult) {
    callback = std::move(onResult);
    StoreSdk::Instance()->Start(BuildSettings::kStoreGameId, StoreSdk::Orientation::kPortrait,
                                std::make_shared<UnionFcmListenerProxy>(*this));
}

}  // namespace myriad
