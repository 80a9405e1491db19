/*
 * Builds and reads 48-byte time packets. A request carries random transmit bytes, which NtpAnswer
 * copies into the origin field and ReadNtpAnswer compares, so the caller must keep the request
 * until the answer is read. On the wire a time is 32 bits of seconds since 1900 and 32 bits of
 * binary fraction, converted here to and from Unix milliseconds.
 */
#include "foundation/time/ntp_packet.h"

#include <random>

namespace myriad {
namespace {

constexpr int kVersion3 = 3 << 3;
constexpr int kModeMask = 7;
constexpr int kClientMode = 3;
constexpr int kServerMode = 4;
constexpr int kLeapMask = 3 << 6;
/// The leap indicator of a server whose clock has never been set.
constexpr int kUnsynchronised = 3 << 6;
constexpr int kLastStratum = 15;

constexpr std::size_t kStratumOffset = 1;
constexpr std::size_t kSecondsOffset = kNtpTransmitOffset;
constexpr std::size_t kFractionOffset = kNtpTransmitOffset + 4;

constexpr std::int64_t kSecondsFrom1900To1970 = 2'208'988'800;
/// The seconds field runs over in 2036.
constexpr std::int64_t kEra = std::int64_t{1} << 32;
/// A timestamp of zeros stands for no time.
constexpr std::string_view kNoTime("\0\0\0\0\0\0\0\0", kNtpTimestampSize);

std::string EmptyPacket(int mode) {
    std::string packet(kNtpPacketSize, '\0');
    packet[0] = static_cast<char>(kVersion3 | mode);
    return packet;
}

std::int64_t ReadWord(std::string_view packet, std::size_t offset) {
    std::int64_t word = 0;
    // The unsigned type keeps bytes above 127 from being sign-extended into the word.
    for (const unsigned char byte : packet.substr(offset, 4)) word = word << 8 | byte;
    return word;
}

void WriteWord(std::string& packet, std::size_t offset, std::int64_t word) {
    // Fills from the last byte back, which makes the word big-endian; bits above the low 32 are
    // dropped, so seconds wrap at the end of an era.
    for (int i = 3; i >= 0; --i, word >>= 8) packet[offset + i] = static_cast<char>(word);
}

std::string_view TransmitTime(std::string_view packet) {
    return packet.substr(kNtpTransmitOffset, kNtpTimestampSize);
}

// Reads fixed offsets, so the size of the answer must be checked first.
bool KnowsTheTime(std::string_view answer) {
    const int first = static_cast<unsigned char>(answer[0]);
    const int stratum = static_cast<unsigned char>(answer[kStratumOffset]);
    return (first & kModeMask) == kServerMode && (first & kLeapMask) != kUnsynchronised && stratum >= 1 &&
           stratum <= kLastStratum && TransmitTime(answer) != kNoTime;
}

}  // namespace

std::string NtpRequest() {
    std::string packet = EmptyPacket(kClientMode);
    std::random_device source;
    WriteWord(packet, kSecondsOffset, source());
    WriteWord(packet, kFractionOffset, source());
    return packet;
}

std::string NtpAnswer(std::string_view request, std::int64_t unixMilliseconds) {
    std::string packet = EmptyPacket(kServerMode);
    packet[kStratumOffset] = 1;
    if (request.size() >= kNtpPacketSize) {
        TransmitTime(request).copy(&packet[kNtpOriginOffset], kNtpTimestampSize);
    }
    const std::int64_t since1900 = unixMilliseconds + kSecondsFrom1900To1970 * 1000;
    WriteWord(packet, kSecondsOffset, since1900 / 1000);
    // Adding 999 rounds up to balance the reader's rounding down: 1 millisecond becomes 4294968,
    // which reads back as 1, whereas 4294967 would read back as 0.
    WriteWord(packet, kFractionOffset, (since1900 % 1000 * kEra + 999) / 1000);
    return packet;
}

std::optional<std::int64_t> ReadNtpAnswer(std::string_view datagram, std::string_view request) {
    if (datagram.size() < kNtpPacketSize || request.size() < kNtpPacketSize || !KnowsTheTime(datagram) ||
        datagram.substr(kNtpOriginOffset, kNtpTimestampSize) != TransmitTime(request)) {
        return std::nullopt;
    }
    std::int64_t seconds = ReadWord(datagram, kSecondsOffset);
    // The lower half of the range is taken as the era that starts in 2036: 0 becomes 4294967296,
    // while 2208988800 stays as it is and gives 1970.
    if (seconds < kEra / 2) seconds += kEra;
    return (seconds - kSecondsFrom1900To1970) * 1000 + ReadWord(datagram, kFractionOffset) * 1000 / kEra;
}

}  // namespace myriad
