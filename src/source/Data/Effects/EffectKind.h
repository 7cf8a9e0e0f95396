#pragma once
// The kinds of the effect type catalogues, and the built-in symbolic type
// names of each kind.
//
// The symbol tables are constant data generated at build time from the
// lists in Symbols/ (one symbol per line, in ascending order of the engine
// constant each names); any thread may read them. The numeric codes behind
// the symbols arrive with the effect type catalogue; until then a symbol
// answers only whether the engine has a type of that name.

#include <cstdint>
#include <span>
#include <string_view>

namespace Data::Effects {

enum class EffectKind : std::int32_t { Effect = 0, Particle = 1, Joint = 2, Sprite = 3 };

inline constexpr EffectKind EffectKinds[] = {EffectKind::Effect, EffectKind::Particle, EffectKind::Joint,
                                             EffectKind::Sprite};

struct EffectTypeSymbol {
    std::string_view symbol;  // such as MODEL_ICE or BITMAP_FIRE+1
};

/// The built-in symbols of a kind in table order; empty for a value that is
/// no kind. Static storage.
[[nodiscard]] std::span<const EffectTypeSymbol> GetEffectTypeSymbols(EffectKind kind);
/// True when the kind's table holds exactly `symbol` (case-sensitive).
[[nodiscard]] bool IsEffectTypeSymbol(EffectKind kind, std::string_view symbol);

}  // namespace Data::Effects
