#include "Gameplay/Hero/CrownSwitches.h"

#include <utility>

namespace {

std::array<std::wstring, 2> g_lines;

}  // namespace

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
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (!g_lines[i].empty())
            lines[i] = g_lines[i];
}
