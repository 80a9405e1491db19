// The input is a datagram from a time server. It must be refused, or give a time that the calendar can take.

#include "foundation/time/ntp_packet.h"
#include "foundation/vt_utils.h"
#include "fuzz/fuzzer.h"

namespace myriad {
namespace {

void Read(std::string_view datagram) {
    const std::optional<std::int64_t> milliseconds = ReadNtpAnswer(datagram);
    if (!milliseconds) return;
    Require(datagram.size() >= kNtpPacketSize, "a short datagram is refused");
    // The first millisecond of the second era is written as zeros, which stand for no time.
    Require(ReadNtpAnswer(NtpAnswer(*milliseconds)).value_or(*milliseconds) == *milliseconds,
            "a time survives being sent again");

    const DateTime time = DateTime::FromUnixMilliseconds(*milliseconds);
    Require(time.Year() >= 1968 && time.Year() <= 2104, "the time lies in the protocol's range");
    Require(DateTime(time.Year(), time.Month(), time.Day()) == time.Date(), "the date is the time's own");
    Require(VTUtils::CompareDataTimeDay(time, time.Date()) == 0, "a day holds its midnight");
    Require(VTUtils::CompareDataTimeDay(time.AddDays(1), time) != 0, "tomorrow is another day");
    Require(!VTUtils::Zodiac(time).empty(), "every day has a sign");
    VTUtils::JieQi(time);
}

}  // namespace
}  // namespace myriad

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    myriad::Read(myriad::AsText(data, size));
    return 0;
}
