#pragma once
// The buff data: which buff numbers (0..255) have a definition, and whether
// each is a buff or a debuff. The reader of the buff data file fills it at
// start-up through Define; until then no number has a definition. Main
// thread.

#include <cstdint>
#include <optional>
#include <span>

namespace Data::Buffs {

struct BuffDefinition {
    std::uint8_t number = 0;
    std::uint8_t kind = 0;  ///< 1 a buff, any other value a debuff
    std::int32_t cancelSkill = 0;  ///< skill that cancels the buff (1..719), 0 none
    std::int32_t group = 0;        ///< buff group, 0 none; a group shows only its highest tier
    std::int32_t tier = 0;
    bool hidden = false;           ///< never shown on the HUD
};

class BuffDatabase {
public:
    /// The process-wide buff data, made on first use.
    static BuffDatabase& GetInstance();

    /// The definition of `number`; none for a number without one or above 255.
    [[nodiscard]] std::optional<BuffDefinition> Find(int number) const;
    /// Adds or replaces a definition; numbers outside 0..255 are ignored.
    void Define(const BuffDefinition& definition);
    /// Marks which of `numbers` the HUD buff strip shows (the shorter of the
    /// two lengths counts): none without a definition or hidden; of one
    /// group only its highest tier (the first among equal tiers).
    void PickShownOnStrip(std::span<const int> numbers, std::span<bool> shown) const;
    /// Forgets every definition.
    void Clear();

private:
    std::optional<BuffDefinition> m_definitions[256];
};

}  // namespace Data::Buffs
