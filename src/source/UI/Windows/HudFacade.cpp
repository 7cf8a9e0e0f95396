#include "UI/Windows/HudFacade.h"

#include "UI/Chat/ChatWindows.h"
#include "UI/Hud/HudWindows.h"
#include "UI/Skills/SkillWindows.h"
#include "UI/Windows/WindowSystem.h"

namespace UI::Hud {
namespace {

using vaar::ui::window::CSystem;

constexpr ItemHotkey kBeltKeys[] = {ItemHotkey::First, ItemHotkey::Second, ItemHotkey::Third, ItemHotkey::Fourth};

}  // namespace

void SetDudeStanding(int contribution, int rank, int nextContribution)
{
    if (auto* window = CSystem::GetInstance().GetUI_NewDudeRanking()) {
        window->SetContribution(contribution);
        window->SetRanking(rank);
        window->SetNextContribution(nextContribution);
    }
}

void ShowExperienceGain(std::int64_t before, std::int64_t gain, bool master)
{
    auto* frame = CSystem::GetInstance().GetUI_NewMainFrameWindow();
    if (frame == nullptr)
        return;
    if (master) {
        frame->SetPreExp_Wide(before);
        frame->SetGetExp_Wide(gain);
    } else {
        frame->SetPreExp(before);
        frame->SetGetExp(gain);
    }
}

void ClearItemHotkeys()
{
    auto* frame = CSystem::GetInstance().GetUI_NewMainFrameWindow();
    if (frame == nullptr)
        return;
    for (ItemHotkey key : kBeltKeys)
        frame->SetItemHotKey(ItemHotkeySlot(key), -1, 0);
}

void SetItemHotkey(ItemHotkey key, int type, int level)
{
    if (auto* frame = CSystem::GetInstance().GetUI_NewMainFrameWindow())
        frame->SetItemHotKey(ItemHotkeySlot(key), type, level);
}

void SetMoveCommandKey(std::uint32_t key)
{
    if (auto* window = CSystem::GetInstance().GetUI_NewMoveCommandWindow())
        window->SetMoveCommandKey(key);
}

void ReplaceMasterSkills(std::uint8_t classType, std::span<const MasterSkill> skills)
{
    auto* window = CSystem::GetInstance().GetUI_NewMasterLevelInterface();
    if (window == nullptr)
        return;
    window->SetMasterType(classType);
    window->InitMasterSkillPoint();
    for (const MasterSkill& skill : skills)
        window->SetMasterSkillTreeInfo(skill.skill, skill.level, skill.value, skill.next_value);
}

void UpgradeMasterSkill(const MasterSkill& skill)
{
    if (auto* window = CSystem::GetInstance().GetUI_NewMasterLevelInterface())
        window->SkillUpgrade(skill.skill, skill.level, skill.value, skill.next_value);
}

}  // namespace UI::Hud
