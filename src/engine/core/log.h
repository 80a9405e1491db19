#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>

namespace myriad {

enum class LogLevel { kInfo, kError };

/// Writes one line to standard error. Safe on any thread.
void WriteLog(LogLevel level, std::string_view line);

template <class... Arguments>
void LogInfo(fmt::format_string<Arguments...> format, Arguments&&... arguments) {
    WriteLog(LogLevel::kInfo, fmt::vformat(format, fmt::make_format_args(arguments...)));
}

template <class... Arguments>
void LogError(fmt::format_string<Arguments...> format, Arguments&&... arguments) {
    WriteLog(LogLevel::kError, fmt::vformat(format, fmt::make_format_args(arguments...)));
}

/// While it lives, log lines go to its sink in place of standard error, one at a time.
class LogRedirect {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    explicit LogRedirect(Sink sink);
    ~LogRedirect();
    LogRedirect(const LogRedirect&) = delete;
    LogRedirect& operator=(const LogRedirect&) = delete;

private:
    Sink sink;
    const Sink* previous;
};

}  // namespace myriad
