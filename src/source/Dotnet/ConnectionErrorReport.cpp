#include "Dotnet/ConnectionErrorReport.h"

namespace {

ConnectionErrorReportWriter g_writer = nullptr;

// The report line was formatted into a buffer of 256 wide characters.
constexpr std::size_t kMessageCapacity = 255;

}  // namespace

ConnectionErrorReportWriter SetConnectionErrorReportWriter(ConnectionErrorReportWriter writer)
{
    ConnectionErrorReportWriter previous = g_writer;
    g_writer = writer;
    return previous;
}

void ReportConnectionNotOpened(const std::wstring& endpointText)
{
    std::wstring message = L"Cannot connect to " + endpointText + L". Server may be offline.";
    if (message.size() > kMessageCapacity)
        message.resize(kMessageCapacity);
    if (g_writer != nullptr)
        g_writer(L"NET: " + message + L"\r\n");
}
