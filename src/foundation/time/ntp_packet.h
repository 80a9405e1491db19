#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The datagrams of SNTP (RFC 4330). Times are milliseconds since 1970 UTC.

namespace myriad {

inline constexpr std::size_t kNtpPacketSize = 48;
inline constexpr std::size_t kNtpTimestampSize = 8;
/// Where an answer echoes the transmit time of the request that it answers.
inline constexpr std::size_t kNtpOriginOffset = 24;
inline constexpr std::size_t kNtpTransmitOffset = 40;

/// A client's request. Its transmit time is random, so that only a server that has seen it can answer it.
std::string NtpRequest();
/// A synchronised server's answer to `request`, which echoes the request's transmit time if it has one.
std::string NtpAnswer(std::string_view request, std::int64_t unixMilliseconds);
/// The transmit time; nothing unless the datagram answers `request` and comes from a server that knows the
/// time.
std::optional<std::int64_t> ReadNtpAnswer(std::string_view datagram, std::string_view request);

}  // namespace myriad
