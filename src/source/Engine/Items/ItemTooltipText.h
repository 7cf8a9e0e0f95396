#pragma once
// The tooltip text compiler: item texts from data (layout rows, name and
// description lines) are UTF-8 with placeholders in braces, such as
// "Damage: {damageMin} ~ {damageMax}". A text is compiled once into pieces
// (literal wide text, then one value to insert), cached by the identity of
// the text (its address and length, not its contents) with the argument
// list, item definition, locale and language, and then written for an item
// into a caller's fixed wide buffer as often as needed. Writing parses
// nothing, looks up no names and allocates nothing.
//
// Workflow: `Compile` (returns a reference into the cache), then `Write`
// with the item level and the item's ItemTooltipValues. The cache empties
// itself when the item database's data or display-name version changes, and
// on `Clear`; a reference from `Compile` must not be kept across either.
// Main thread.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Data/Items/PlaceholderValues.h"

struct ItemTooltipValues;

namespace Data::Items {
struct ItemDefinition;
struct ItemStatTable;
}  // namespace Data::Items

namespace Engine::Items::TooltipText {

enum class PieceKind : std::uint8_t {
    Text = 0,  ///< nothing after the literal
    Value = 1,
    Table = 2,
    SkillMana = 3,
    SkillName = 4,
    MonsterName = 5,
    LevelValue = 6,
};

inline constexpr auto kNoValue = static_cast<Data::Items::TooltipValue>(Data::Items::TooltipValueCount);

struct Piece {
    std::wstring text;  // written before the value
    PieceKind kind = PieceKind::Text;
    Data::Items::TooltipValue value = kNoValue;          // kind Value
    const Data::Items::ItemStatTable* table = nullptr;   // kind Table; owned by the item database
    std::int32_t number = 0;                             // skill or monster, kinds 3 to 5
    std::vector<std::wstring> list;                      // kind LevelValue, one entry per level from +0
    /// The source from this piece's placeholder to the end, item references
    /// resolved: written instead when the value cannot be.
    std::wstring fallback;
};

struct Compiled {
    std::vector<Piece> pieces;  // the last one is always of kind Text
};

using Arguments = std::span<const std::pair<std::string, std::string>>;

/// The compiled form of `text`, from the cache or compiled now. `arguments`
/// let a placeholder name stand for another name; `definition` (may be
/// null) gives level value lists; `locale` is the reader's; `language` is
/// the one the text was found in (empty: the locale decides whether it is
/// English). The text and the arguments must outlive the cache entry.
[[nodiscard]] const Compiled& Compile(std::string_view text, Arguments arguments,
                                      const Data::Items::ItemDefinition* definition, std::string_view locale,
                                      std::string_view language);

/// Writes the compiled text for an item at `level` into `out`: at most
/// capacity - 1 characters, always terminated (nothing at all for capacity
/// 0). Returns the characters written, without the terminator.
std::size_t Write(const Compiled& compiled, int level, const ItemTooltipValues& values, wchar_t* out,
                  std::size_t capacity);

/// Empties the cache.
void Clear();

}  // namespace Engine::Items::TooltipText
