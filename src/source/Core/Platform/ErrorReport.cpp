#include "Core/Platform/ErrorReport.h"

#include <cstdarg>
#include <ctime>
#include <string>

#include <spdlog/spdlog.h>

#include "Core/Platform/SystemInfo.h"
#include "Core/Platform/TextConversion.h"
#include "Core/Platform/WideFormat.h"
#include "Core/Utilities/Log/Log.h"

CErrorReport g_ErrorReport;

namespace {

void WriteEntry(std::wstring text)
{
    while (!text.empty() && (text.back() == L'\r' || text.back() == L'\n'))
        text.pop_back();
    // No source location: every entry would name this line.
    vaar::log::Get("core")->info("{}", Core::Platform::WideToUtf8(text));
}

}  // namespace

void CErrorReport::Write(const wchar_t* format, ...)
{
    if (format == nullptr)
        return;
    std::va_list args;
    va_start(args, format);
    std::wstring text = Core::Platform::FormatWideV(format, args, kBufferChars - 1);
    va_end(args);
    WriteEntry(std::move(text));
}

void CErrorReport::WriteCurrentTime(int endLine)
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    Write(endLine != 0 ? L"%4d/%02d/%02d %02d:%02d\r\n" : L"%4d/%02d/%02d %02d:%02d", local.tm_year + 1900,
          local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min);
}

void CErrorReport::WriteHeader(std::string_view identity)
{
    WriteEntry(Core::Platform::Utf8ToWide(identity));
    WriteCurrentTime(1);
    const std::string& processor = Core::Platform::GetProcessorName();
    Write(L"System: %ls\r\n", Core::Platform::GetOSVersionString().c_str());
    Write(L"Processor: %hs\r\n", processor.empty() ? "unknown" : processor.c_str());
    Write(L"Memory: %d MB\r\n", Core::Platform::GetSystemMemoryMB());
}
