#include "UI/Chat/Chat.h"

namespace UI::Chat {
namespace {

std::vector<SystemLine>& Lines()
{
    static std::vector<SystemLine> lines;
    return lines;
}

}  // namespace

void PostSystem(const std::wstring& text, int messageType)
{
    if (text.empty() || messageType > 9)
        return;
    Lines().push_back({text, messageType});
}

const std::vector<SystemLine>& SystemLines()
{
    return Lines();
}

void ClearSystemLines()
{
    Lines().clear();
}

}  // namespace UI::Chat
