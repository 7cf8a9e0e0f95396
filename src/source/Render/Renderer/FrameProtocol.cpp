#include "Render/Renderer/FrameProtocol.h"

#include <spdlog/spdlog.h>

#include "Core/Utilities/Log/Log.h"

namespace vaar {
namespace {
std::uint64_t s_frameProtocolViolations = 0;
}  // namespace

bool ShouldLogFrameProtocolViolation(std::uint64_t number)
{
    return (number >= 1 && number <= kLoggedFirstViolations) || (number > 0 && number % kViolationLogInterval == 0);
}

void LogFrameProtocolViolation(std::string_view text)
{
    ++s_frameProtocolViolations;
    if (!ShouldLogFrameProtocolViolation(s_frameProtocolViolations))
        return;
    auto logger = log::Get("render");
    SPDLOG_LOGGER_ERROR(logger, "SDL_gpu -- {} (frame protocol violation #{})", text, s_frameProtocolViolations);
}

std::uint64_t FrameProtocolViolationCount()
{
    return s_frameProtocolViolations;
}

void ResetFrameProtocolViolations()
{
    s_frameProtocolViolations = 0;
}

}  // namespace vaar
