#pragma once
// CCharacterManager: the class rules the whole client shares, as the legacy
// code calls them through `gCharacterManager`: class code mapping, base
// class, stage, skin and display name (ClassTypes.h), the master-level
// rules, which bow a character holds and the skill damage ranges the
// character and skill windows show. Reads only its arguments, the hero stat
// machine, the skill table and the set bonuses (HeroStatServices). Main
// thread.

#include <cstdint>

struct CHARACTER;
struct tagITEM;

using CLASS_TYPE = std::uint8_t;
using SERVER_CLASS_TYPE = std::uint8_t;

class CCharacterManager {
public:
    CCharacterManager() = default;
    CCharacterManager(const CCharacterManager&) = delete;
    CCharacterManager& operator=(const CCharacterManager&) = delete;
    virtual ~CCharacterManager() = default;

    [[nodiscard]] CLASS_TYPE ChangeServerClassTypeToClientClassType(SERVER_CLASS_TYPE server) const;
    [[nodiscard]] int GetBaseClass(int cls) const;
    [[nodiscard]] bool IsSecondClass(int cls) const;
    [[nodiscard]] bool IsThirdClass(int cls) const;
    [[nodiscard]] bool IsMasterLevel(int cls) const;
    [[nodiscard]] int GetStepClass(int cls) const;
    [[nodiscard]] int GetSkinModelIndex(int cls) const;
    [[nodiscard]] const wchar_t* GetCharacterClassText(int cls) const;
    /// The hero's master level when the hero is third stage; else 0.
    [[nodiscard]] int GetHeroMasterLevel() const;
    void ForgetHeroMasterLevel();
    [[nodiscard]] bool IsMasterExperienceActive(int cls, int level) const;

    /// 1 bow in the left hand, 2 crossbow in the right hand, else 0.
    [[nodiscard]] int GetEquipedBowType(const CHARACTER* character) const;
    /// The same on the hero stat machine's equipment.
    [[nodiscard]] int GetEquipedBowType() const;
    [[nodiscard]] int GetEquipedBowType(const tagITEM* item) const;
    /// For skills: a bow only with arrows, a crossbow only with bolts.
    [[nodiscard]] int GetEquipedBowType_Skill() const;

    void GetMagicSkillDamage(int skill, int* min, int* max) const;
    void GetCurseSkillDamage(int skill, int* min, int* max) const;
    void GetSkillDamage(int skill, int* min, int* max) const;
};

extern CCharacterManager gCharacterManager;
