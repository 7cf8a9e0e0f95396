#include "Render/RmlUi/Bridge/Themes/ThemeReport.h"

#include <string>

#include "Core/Platform/ErrorReport.h"

namespace UI::RmlBridge {

void ReportTheme(std::string_view text)
{
    // The text goes in as an argument, never as the format: file names and
    // values from theme files may hold "%".
    const std::string line(text);
    g_ErrorReport.Write(L"> [RmlTheme] %hs\r\n", line.c_str());
}

}  // namespace UI::RmlBridge
