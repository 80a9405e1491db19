#include "foundation/time/ntp_packet.h"

namespace myriad {
namespace {

constexpr int kVersion3 = 3 << 3;
constexpr int kModeMask = 7;
constexpr int kClientMode = 3;
constexpr int kServerMode = 4;
constexpr int kLastStratum = 15;

constexpr std::size_t kStratumOffset = 1;
constexpr std::size_t kSecondsOffset = 40;
constexpr std::size_t kFractionOffset = 44;

constexpr std::int64_t kSecondsFrom1900To1970 = 2'208'988'800;
/// The seconds field runs over in 2036.
constexpr std::int64_t kEra = std::int64_t{1} << 32;

std::string EmptyPacket(int mode) {
    std::string packet(kNtpPacketSize, '\0');
    packet[0] = static_cast<char>(kVersion3 | mode);
    return packet;
}

std::int64_t ReadWord(std::string_view packet, std::size_t offset) {
    std::int64_t word = 0;
    for (const unsigned char byte : packet.substr(offset, 4)) word = word << 8 | byte;
    return word;
}

void WriteWord(std::string& packet, std::size_t offset, std::int64_t word) {
    for (int i = 3; i >= 0; --i, word >>= 8) packet[offset + i] = static_cast<char>(word);
}

}  // namespace

std::string NtpRequest() { return EmptyPacket(kClientMode); }

std::string NtpAnswer(std::int64_t unixMilliseconds) {
    std::string packet = EmptyPacket(kServerMode);
    packet[kStratumOffset] = 1;
    const std::int64_t since1900 = unixMilliseconds + kSecondsFrom1900To1970 * 1000;
    WriteWord(packet, kSecondsOffset, since1900 / 1000);
    WriteWord(packet, kFractionOffset, (since1900 % 1000 * kEra + 999) / 1000);
    return packet;
}

std::optional<std::int64_t> ReadNtpAnswer(std::string_view datagram) {
    if (datagram.size() < kNtpPacketSize || (datagram[0] & kModeMask) != kServerMode) return std::nullopt;
    const int stratum = static_cast<unsigned char>(datagram[kStratumOffset]);
    std::int64_t seconds = ReadWord(datagram, kSecondsOffset);
    const std::int64_t fraction = ReadWord(datagram, kFractionOffset);
    if (stratum < 1 || stratum > kLastStratum || (seconds == 0 && fraction == 0)) return std::nullopt;
    if (seconds < kEra / 2) seconds += kEra;
    return (seconds - kSecondsFrom1900To1970) * 1000 + fraction * 1000 / kEra;
}

}  // namespace myriad
