#include "GameLogic/Npcs/TalkWorld.h"

namespace GameLogic::Npcs {

std::wstring WithNumber(const std::wstring& text, int number)
{
    std::wstring out = text;
    if (const std::size_t at = out.find(L"%d"); at != std::wstring::npos)
        out.replace(at, 2, std::to_wstring(number));
    return out;
}

}  // namespace GameLogic::Npcs
