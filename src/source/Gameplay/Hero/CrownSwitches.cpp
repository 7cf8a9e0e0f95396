#include "Gameplay/Hero/CrownSwitches.h"

#include <cwchar>
#include <utility>

#include "Engine/Object/Character.h"
#include "Engine/Object/CharacterTable.h"
#include "GameLogic/Siege/CrownSwitches.h"
#include "Text/I18N/GameTexts.h"

namespace {

constexpr std::size_t kTitleChars = 63;
constexpr std::size_t kLineChars = 299;

std::array<std::wstring, 2> g_lines;

}  // namespace

bool IsNearCrownSwitches(int tileX, int tileY)
{
    return tileX >= kCrownSwitchMinX && tileX <= kCrownSwitchMaxX && tileY >= kCrownSwitchMinY &&
           tileY <= kCrownSwitchMaxY;
}

std::wstring CrownSwitchLine(int number, const Switch_Info& record)
{
    wchar_t title[kTitleChars + 1] = {};
    std::swprintf(title, std::size(title), I18N::Game::CrownSwitchD, number);
    std::wstring line = std::wstring(title) + L" / " + record.guild + L" / " + record.player;
    if (line.size() > kLineChars)
        line.resize(kLineChars);
    return line;
}

void SetCrownSwitchLines(std::wstring first, std::wstring second)
{
    g_lines = {std::move(first), std::move(second)};
}

void ClearCrownSwitchLines()
{
    g_lines = {};
}

void CollectCrownSwitchLines(std::array<std::wstring, 2>& lines)
{
    if (CrownSwitchRecord(0) != nullptr && Hero != nullptr) {
        if (!IsNearCrownSwitches(Hero->PositionX, Hero->PositionY)) {
            Delete_Switch();
        } else {
            for (int which = 0; which < 2; ++which) {
                const Switch_Info* record = CrownSwitchRecord(which);
                if (record != nullptr && record->state != 0)
                    lines[static_cast<std::size_t>(which)] = CrownSwitchLine(which + 1, *record);
            }
        }
    }
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (!g_lines[i].empty())
            lines[i] = g_lines[i];
}
