#include "Data/Loading/StopOnDataError.h"

#include <string>

#include "Core/Platform/Dialogs.h"
#include "Core/Platform/ErrorReport.h"
#include "Text/Utf8.h"

void StopOnDataError(std::string_view title, std::string_view message)
{
    g_ErrorReport.Write(L"%ls\r\n", Core::Text::FromUtf8(std::string(message)).c_str());
    Core::Platform::ShowFatalError(title, message);
}
