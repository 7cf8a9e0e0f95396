#include "UI/Skills/SkillWindows.h"

#include "Engine/Object/CharacterTable.h"

namespace vaar::ui::window {

CSkillList::CSkillList() : CPlainWindow(56, true) {}

bool CSkillList::Create(CManager* manager)
{
    return Register(manager);
}

CMasterLevel::CMasterLevel() : CPlainWindow(59, false) {}

bool CMasterLevel::Create(CManager* manager)
{
    return Register(manager);
}

void CMasterLevel::SetMasterSkillTreeInfo(int skill, int level, float value, float nextValue)
{
    for (TreeSkill& known : m_skills) {
        if (known.skill == skill) {
            known = TreeSkill{skill, level, value, nextValue};
            return;
        }
    }
    m_skills.push_back(TreeSkill{skill, level, value, nextValue});
}

void CMasterLevel::SkillUpgrade(int skill, int level, float value, float nextValue)
{
    SetMasterSkillTreeInfo(skill, level, value, nextValue);
}

bool CDudeRanking::SetDudeInfo()
{
    m_dude = Hero != nullptr ? Hero->DudeInfluence : 0;
    return m_dude != 0;
}

CDudeRanking::CDudeRanking() : CPlainWindow(76, false) {}

bool CDudeRanking::Create(CManager* manager)
{
    return Register(manager);
}

CHunterRankingWindow::CHunterRankingWindow() : CPlainWindow(199, false) {}

bool CHunterRankingWindow::Create(CManager* manager)
{
    return Register(manager);
}

}  // namespace vaar::ui::window
