#pragma once
// The skill and ranking windows, in their plain form.
// Each registers under its interface id when created, keeps its shown flag
// and records the opening and closing hooks the window system runs on it;
// none draws or takes input yet. Main thread only.

#include <cstdint>
#include <vector>

#include "UI/WindowKit/PlainWindow.h"

namespace vaar::ui::window {

/// The skill list (interface id 56).
class CSkillList : public CPlainWindow {
public:
    CSkillList();
    /// Registers the window; false without a manager.
    bool Create(CManager* manager);
};

/// The master skill tree (interface id 59).
class CMasterLevel : public CPlainWindow {
public:
    /// One learned skill of the master skill tree.
    struct TreeSkill {
        int skill = 0;
        int level = 0;
        float value = 0.0f;
        float nextValue = 0.0f;
    };

    CMasterLevel();
    /// Registers the window; false without a manager.
    bool Create(CManager* manager);

    /// The class whose tree the window shows.
    void SetMasterType(std::uint8_t classType) { m_classType = classType; }
    [[nodiscard]] std::uint8_t MasterType() const { return m_classType; }
    /// Forgets the learned skills and the points spent on them.
    void InitMasterSkillPoint() { m_skills.clear(); }
    /// Adds or replaces a learned skill.
    void SetMasterSkillTreeInfo(int skill, int level, float value, float nextValue);
    /// A skill learned one level higher.
    void SkillUpgrade(int skill, int level, float value, float nextValue);
    [[nodiscard]] const std::vector<TreeSkill>& TreeSkills() const { return m_skills; }

private:
    std::uint8_t m_classType = 0;
    std::vector<TreeSkill> m_skills;
};

/// The faction ranking window (interface id 76).
class CDudeRanking : public CPlainWindow {
public:
    CDudeRanking();
    /// Registers the window; false without a manager.
    bool Create(CManager* manager);

    /// The hero's faction contribution; a negative one is kept as 0.
    void SetContribution(int contribution) { m_contribution = contribution < 0 ? 0 : contribution; }
    void SetRanking(int rank) { m_rank = rank; }
    /// The contribution the next rank needs; a negative one is kept as -1.
    void SetNextContribution(int contribution) { m_nextContribution = contribution < 0 ? -1 : contribution; }
    [[nodiscard]] int Contribution() const { return m_contribution; }
    [[nodiscard]] int Ranking() const { return m_rank; }
    [[nodiscard]] int NextContribution() const { return m_nextContribution; }
    /// Takes the hero's faction for the window's title; false when there is
    /// no hero or the hero has joined no faction.
    bool SetDudeInfo();
    /// The faction SetDudeInfo last took; 0 none.
    [[nodiscard]] int Dude() const { return m_dude; }

    void OpenningProcess() { NoteOpening(); }
    void ClosingProcess() { NoteClosing(); }

private:
    int m_dude = 0;
    int m_contribution = 0;
    int m_rank = 0;
    int m_nextContribution = -1;
};

/// The hunter ranking window (interface id 199).
class CHunterRankingWindow : public CPlainWindow {
public:
    CHunterRankingWindow();
    /// Registers the window; false without a manager.
    bool Create(CManager* manager);
    void OpenningProcess() { NoteOpening(); }
    void ClosingProcess() { NoteClosing(); }
};

}  // namespace vaar::ui::window
