#include "foundation/time/network_time.h"

#include "engine/core/mailbox.h"
#include "engine/core/time.h"

namespace myriad {
namespace {

void Answer(NetworkTime::Callback done, NetworkAnswer answer) {
    Mailbox::Instance()->MakeSender().Post([done = std::move(done), answer] { done(answer); });
}

}  // namespace

void NetworkTime::GetNetworkTimeAsyncPool(Callback done) {
    if (Instance() == nullptr) return Answer(std::move(done), {});
    Instance()->Query(std::move(done));
}

void FixedNetworkTime::Query(Callback done) {
    if (start == DateTime::MinValue()) return Answer(std::move(done), {});
    if (!firstAskedAt) firstAskedAt = Time::RealNow();
    Answer(std::move(done), {.time = start.AddSeconds(Time::RealNow() - *firstAskedAt), .isConfirmed = true});
}

}  // namespace myriad
