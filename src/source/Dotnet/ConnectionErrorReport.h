#pragma once
// Where a connection that failed to open writes its line for the error
// report. The error report itself lives with the platform services; until it
// installs a writer, the lines go nowhere.

#include <string>

/// Receives one finished report line (ending in "\r\n"). Main thread only.
using ConnectionErrorReportWriter = void (*)(const std::wstring& line);

/// Installs `writer` (null: lines are dropped) and returns the previous one.
ConnectionErrorReportWriter SetConnectionErrorReportWriter(ConnectionErrorReportWriter writer);

/// Formats "NET: Cannot connect to <endpoint>. Server may be offline.\r\n"
/// (the sentence cut to 255 wide characters) and hands it to the writer.
void ReportConnectionNotOpened(const std::wstring& endpointText);
