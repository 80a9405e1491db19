/*
 * Delivers network time through a callback posted to the mailbox, even when there is no instance
 * or no time to give, so callers handle failure in the same place as success.
 */
#include "foundation/time/network_time.h"

#include <cmath>

#include "engine/core/mailbox.h"
#include "engine/core/time.h"
#include "foundation/time/time_zone.h"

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

FixedNetworkTime::FixedNetworkTime(DateTime first) {
    if (first != DateTime::MinValue()) startUnixMilliseconds = TimeZone::UnixMillisecondsOf(first);
}

void FixedNetworkTime::Query(Callback done) {
    if (!startUnixMilliseconds) return Answer(std::move(done), {});
    // The first query sets the zero point, not the constructor; one asked 2.5 seconds later gets
    // 2500 milliseconds more.
    if (!firstAskedAt) firstAskedAt = Time::ClockNow();
    const std::int64_t since = std::llround((Time::ClockNow() - *firstAskedAt) * 1000);
    Answer(std::move(done), {.unixMilliseconds = *startUnixMilliseconds + since, .isConfirmed = true});
}

}  // namespace myriad
