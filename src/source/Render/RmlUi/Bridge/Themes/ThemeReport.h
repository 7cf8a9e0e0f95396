#pragma once
// Theme problems go to the legacy error report as one line each, opening
// with "> [RmlTheme] ". Main thread.

#include <string_view>

namespace UI::RmlBridge {

/// Writes "> [RmlTheme] " + `text` to the error report.
void ReportTheme(std::string_view text);

}  // namespace UI::RmlBridge
