#include "foundation/time/network_time.h"

#include "engine/core/mailbox.h"
#include "engine/core/time.h"

namespace myriad {
namespace {

void Answer(NetworkTime::Callback done, DateTime time) {
    Mailbox::Instance()->MakeSender().Post([done = std::move(done), time] { done(time); });
}

}  // namespace

void NetworkTime::GetNetworkTimeAsyncPool(Callback done) {
    if (Instance() == nullptr) return Answer(std::move(done), DateTime::MinValue());
    Instance()->Query(std::move(done));
}

void FixedNetworkTime::Query(Callback done) {
    if (start == DateTime::MinValue()) return Answer(std::move(done), start);
    if (!firstAskedAt) firstAskedAt = Time::RealNow();
    Answer(std::move(done), start.AddSeconds(Time::RealNow() - *firstAskedAt));
}

}  // namespace myriad
