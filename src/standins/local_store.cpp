/*
 * Answers logins on the event thread: while failuresLeft is above zero an attempt uses one up and
 * fails, and later ones succeed.
 */
#include "standins/local_store.h"

namespace myriad {

void LocalStore::Start(const std::string&, Orientation, std::shared_ptr<StoreLoginListener> listener) {
    constexpr int kRefused = 403;
    if (failuresLeft > 0) {
        --failuresLeft;
        events.Run([listener] { listener->OnFailed(kRefused, "login refused"); });
    } else {
        events.Run([listener] { listener->OnSucceed("local-player"); });
    }
}

}  // namespace myriad
