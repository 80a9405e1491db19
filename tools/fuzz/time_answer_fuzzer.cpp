// The input is a datagram from a time server, read as the answer to the request whose transmit time it
// echoes. It must be refused, or give a time that the calendar can take.

#include "foundation/time/ntp_packet.h"
#include "foundation/vt_utils.h"
#include "fuzz/fuzzer.h"

namespace myriad {
namespace {

/// The request whose transmit time the datagram echoes, so that every input gets past that check.
std::string RequestAnswered(std::string_view datagram) {
    std::string request(kNtpPacketSize, '\0');
    if (datagram.size() >= kNtpPacketSize) {
        datagram.substr(kNtpOriginOffset, kNtpTimestampSize)
            .copy(&request[kNtpTransmitOffset], kNtpTimestampSize);
    }
    return request;
}

void Read(std::string_view datagram) {
    const std::string request = RequestAnswered(datagram);
    const std::optional<std::int64_t> milliseconds = ReadNtpAnswer(datagram, request);
    if (!milliseconds) return;
    Require(datagram.size() >= kNtpPacketSize, "a short datagram is refused");
    Require(!ReadNtpAnswer(datagram, NtpRequest()), "an answer to another request is refused");
    // The first millisecond of the second era is written as zeros, which stand for no time.
    Require(
        ReadNtpAnswer(NtpAnswer(request, *milliseconds), request).value_or(*milliseconds) == *milliseconds,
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
