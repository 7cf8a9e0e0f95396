#pragma once
// The buff data: which buff numbers (0..255) have a definition, whether
// each is a buff or a debuff, its buff type, the item that grants it, and its
// name and description lines. The reader of the buff data file fills it at
// start-up through Define and DefineTexts; until then no number has a
// definition. Main thread.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace Data::Buffs {

struct BuffDefinition {
    std::uint8_t number = 0;
    std::uint8_t kind = 0;  ///< 1 a buff, any other value a debuff
    std::int32_t cancelSkill = 0;  ///< skill that cancels the buff (1..719), 0 none
    std::int32_t group = 0;        ///< buff group, 0 none; a group shows only its highest tier
    std::int32_t tier = 0;
    bool hidden = false;           ///< never shown on the HUD
    std::uint8_t buffType = 0;     ///< buffs of one type share a timer
    bool grantedByItem = false;    ///< itemGroup and itemIndex name the granting item
    std::int16_t itemGroup = 0;
    std::int16_t itemIndex = 0;
};

/// The texts of one buff: its display name and description lines.
struct BuffTexts {
    std::wstring name;
    std::vector<std::wstring> description;
};

class BuffDatabase {
public:
    /// The process-wide buff data, made on first use.
    static BuffDatabase& GetInstance();

    /// The definition of `number`; none for a number without one or above 255.
    [[nodiscard]] std::optional<BuffDefinition> Find(int number) const;
    /// The texts of `number`; null for a number without texts or above 255.
    /// The pointer lives until the next DefineTexts or Clear.
    [[nodiscard]] const BuffTexts* FindTexts(int number) const;
    /// Adds or replaces a definition; numbers outside 0..255 are ignored.
    void Define(const BuffDefinition& definition);
    /// Adds or replaces the texts of `number`; numbers outside 0..255 are
    /// ignored.
    void DefineTexts(int number, BuffTexts texts);
    /// Marks which of `numbers` the HUD buff strip shows (the shorter of the
    /// two lengths counts): none without a definition or hidden; of one
    /// group only its highest tier (the first among equal tiers).
    void PickShownOnStrip(std::span<const int> numbers, std::span<bool> shown) const;
    /// Forgets every definition.
    void Clear();

private:
    std::optional<BuffDefinition> m_definitions[256];
    std::optional<BuffTexts> m_texts[256];
};

}  // namespace Data::Buffs
