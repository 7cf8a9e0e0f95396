#include "Core/Platform/DebugConsole.h"

#include <cstdarg>
#include <cstdlib>

#include <spdlog/spdlog.h>

#include "Core/Platform/TextConversion.h"
#include "Core/Platform/WideFormat.h"
#include "Core/Utilities/Log/Log.h"

namespace {

bool NetworkDiagnosticsWanted()
{
    static const bool wanted = std::getenv("VAAR_NETWORK_DIAGNOSTICS") != nullptr;
    return wanted;
}

spdlog::level::level_enum LevelFor(int type)
{
    switch (type) {
    case 3:
        return spdlog::level::err;
    case 4:
        return spdlog::level::warn;
    default:
        return spdlog::level::info;
    }
}

}  // namespace

CvaarConsoleDebug& CvaarConsoleDebug::GetInstance()
{
    static CvaarConsoleDebug console;
    return console;
}

void CvaarConsoleDebug::Write(int type, const wchar_t* format, ...)
{
    if ((type == 1 || type == 2) && !NetworkDiagnosticsWanted())
        return;
    if (format == nullptr)
        return;
    std::va_list args;
    va_start(args, format);
    const std::wstring text = Core::Platform::FormatWideV(format, args, kLineChars - 1);
    va_end(args);
    vaar::log::Get("core")->log(LevelFor(type), "{}", Core::Platform::WideToUtf8(text));
}

CvaarConsoleDebug::Result CvaarConsoleDebug::CheckCommand(const wchar_t* line)
{
    if (line == nullptr)
        return {};
    const std::wstring_view text(line);
    for (const Handler& handler : m_handlers) {
        if (!handler)
            continue;
        if (std::optional<Result> result = handler(text))
            return *result;
    }
    return {};
}

void CvaarConsoleDebug::AddCommandHandler(Handler handler)
{
    m_handlers.push_back(std::move(handler));
}

void CvaarConsoleDebug::ApplyAnimationPreview()
{
    if (m_animationPreview)
        m_animationPreview();
}

void CvaarConsoleDebug::SetAnimationPreviewHook(std::function<void()> hook)
{
    m_animationPreview = std::move(hook);
}

void CvaarConsoleDebug::ResetForTests()
{
    m_handlers.clear();
    m_animationPreview = nullptr;
}
