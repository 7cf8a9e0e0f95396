#pragma once
// The item rules shared by the hero stat machine, the inventory, the
// tooltips and the combat code: the derived attributes and option slots of
// an item made from server data, whether the hero meets an item's
// requirements (and so whether its options count), option sums, small
// per-item stat getters, the skill kind tests, the book-to-skill table, the
// class starting attributes and the monster name lookup. Free functions over
// `ItemAttribute`, `SkillAttribute`, `ClassAttribute` and the hero stat
// machine; item kinds and linked options come through ItemKindServices.
// Main thread.

#include <cstdint>
#include <string>

struct tagITEM;

struct CLASS_ATTRIBUTE {
    std::uint16_t Strength = 0;
    std::uint16_t Dexterity = 0;
    std::uint16_t Vitality = 0;
    std::uint16_t Energy = 0;
    std::uint16_t Life = 0;
    std::uint16_t Mana = 0;
    std::uint16_t Shield = 0;
    std::uint8_t Stored[4] = {};
};

inline constexpr int kBaseClassCount = 8;
/// One row per base class; written by CreateClassAttributes.
extern CLASS_ATTRIBUTE ClassAttribute[kBaseClassCount];

enum eTypeSkill : std::uint8_t {
    eTypeSkill_CommonAttack = 0,
    eTypeSkill_Buff = 1,
    eTypeSkill_DeBuff = 2,
    eTypeSkill_FrendlySkill = 3,
};

/// Fills the item's derived attributes and option slots from its type's
/// attribute record; an item whose type has no record (or no table) keeps
/// its fields and gets no slots.
void SetItemAttributes(tagITEM* item);
void CalcWingOptions(tagITEM* item);
void CalcWizardsRingOptions(tagITEM* item);
/// Appends an option slot while fewer than 16 are in use; a 17th is reported and dropped.
void AddOptionSlot(tagITEM& item, std::uint16_t type, int value);

/// Whether the hero may use the item: class, stage, stats and level. False
/// for a null item, without a hero stat machine or attribute table.
[[nodiscard]] bool IsRequireEquipItem(const tagITEM* item);
/// Not empty, not broken and usable by the hero.
[[nodiscard]] bool AreItemOptionsActive(const tagITEM* item);
/// Adds the item's option slots of `type` to `value` (16-bit, wrapping).
void PlusSpecial(std::uint16_t* value, int type, const tagITEM* item);
/// Raises `value` by the percent in each slot of `type`, at most 65,535.
void PlusSpecialPercentOfSlot(std::uint16_t* value, int type, const tagITEM* item);
[[nodiscard]] int ItemDefense(const tagITEM* item);
[[nodiscard]] int ItemMagicDefense(const tagITEM* item);
[[nodiscard]] int ItemWalkSpeed(const tagITEM* item);
[[nodiscard]] std::uint32_t SumEquippedEvolutionOptionValue(std::uint8_t optionType);

[[nodiscard]] bool IsValidateSkillIdx(int index);
[[nodiscard]] bool IsCorrectSkillType(int index, eTypeSkill kind);
[[nodiscard]] bool IsCorrectSkillType_CommonAttack(int index);
[[nodiscard]] bool IsCorrectSkillType_Buff(int index);
[[nodiscard]] bool IsCorrectSkillType_DeBuff(int index);
[[nodiscard]] bool IsCorrectSkillType_FrendlySkill(int index);
/// The skill a scroll or book teaches; 0 for none.
[[nodiscard]] int GetSkillByBook(int itemType);

void CreateClassAttribute(int cls, int strength, int dexterity, int vitality, int energy, int life, int mana,
                          int b1, int b2, int b3, int b4);
void CreateClassAttributes();

/// The monster's display name, "()" for a kind the monster data lacks.
[[nodiscard]] std::wstring getMonsterName(int monsterKind);
