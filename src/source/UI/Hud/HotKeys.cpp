#include "UI/Hud/HotKeys.h"

namespace UI::Hud {
namespace {

std::array<int, kSkillHotkeys> g_skills = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
std::array<ItemHotkey, kItemHotkeys> g_items{};
int g_mapNameShown = 0;

}  // namespace

void ClearSkillHotkeys()
{
    g_skills.fill(-1);
}

void SetSkillHotkey(int key, int listIndex)
{
    if (key >= 0 && key < kSkillHotkeys)
        g_skills[static_cast<std::size_t>(key)] = listIndex;
}

const std::array<int, kSkillHotkeys>& SkillHotkeys()
{
    return g_skills;
}

void SetItemHotkey(int key, int type, int level)
{
    if (key >= 0 && key < kItemHotkeys)
        g_items[static_cast<std::size_t>(key)] = ItemHotkey{type, level};
}

const std::array<ItemHotkey, kItemHotkeys>& ItemHotkeys()
{
    return g_items;
}

void ShowMapName()
{
    ++g_mapNameShown;
}

int MapNameShownCount()
{
    return g_mapNameShown;
}

void ResetHotkeys()
{
    g_skills.fill(-1);
    g_items.fill(ItemHotkey{});
}

}  // namespace UI::Hud
