/*
 * Writes log lines to standard error, or to the sink of the latest redirect while one is in place.
 * One mutex guards both the choice of target and the writing, which is why the unsynchronised
 * spdlog sink will do.
 */
#include "engine/core/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_sinks.h>

#include <mutex>
#include <utility>

namespace myriad {
namespace {

std::mutex logMutex;
const LogRedirect::Sink* redirected = nullptr;

spdlog::logger& StandardError() {
    static spdlog::logger logger = [] {
        spdlog::logger made("myriad", std::make_shared<spdlog::sinks::stderr_sink_st>());
        made.set_pattern("%T [%l] %v");
        return made;
    }();
    return logger;
}

}  // namespace

void WriteLog(LogLevel level, std::string_view line) {
    const std::lock_guard lock(logMutex);
    // The sink runs with the mutex held, so it must not log itself, or it would deadlock.
    if (redirected != nullptr) return (*redirected)(level, line);
    StandardError().log(level == LogLevel::kError ? spdlog::level::err : spdlog::level::info, line);
}

LogRedirect::LogRedirect(Sink sink) : sink(std::move(sink)) {
    const std::lock_guard lock(logMutex);
    // Redirects nest by remembering the one before, so they must end in reverse order.
    previous = std::exchange(redirected, &this->sink);
}

LogRedirect::~LogRedirect() {
    const std::lock_guard lock(logMutex);
    redirected = previous;
}

}  // namespace myriad
