#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The datagrams of SNTP (RFC 4330). Times are milliseconds since 1970 UTC.

namespace myriad {

inline constexpr std::size_t kNtpPacketSize = 48;

std::string NtpRequest();
std::string NtpAnswer(std::int64_t unixMilliseconds);
/// The transmit time; nothing unless the datagram comes from a server that knows the time.
std::optional<std::int64_t> ReadNtpAnswer(std::string_view datagram);

}  // namespace myriad
