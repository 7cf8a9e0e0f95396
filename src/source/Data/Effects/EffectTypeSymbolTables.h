#pragma once
// The generated symbol tables, one accessor per kind.

#include <span>

#include "Data/Effects/EffectKind.h"

namespace Data::Effects {

[[nodiscard]] std::span<const EffectTypeSymbol> GetEffectSymbolTable();
[[nodiscard]] std::span<const EffectTypeSymbol> GetParticleSymbolTable();
[[nodiscard]] std::span<const EffectTypeSymbol> GetJointSymbolTable();
[[nodiscard]] std::span<const EffectTypeSymbol> GetSpriteSymbolTable();

}  // namespace Data::Effects
