#include "Data/Effects/EffectKind.h"

#include "Data/Effects/EffectTypeSymbolTables.h"

namespace Data::Effects {

std::span<const EffectTypeSymbol> GetEffectTypeSymbols(EffectKind kind)
{
    switch (kind) {
    case EffectKind::Effect:
        return GetEffectSymbolTable();
    case EffectKind::Particle:
        return GetParticleSymbolTable();
    case EffectKind::Joint:
        return GetJointSymbolTable();
    case EffectKind::Sprite:
        return GetSpriteSymbolTable();
    }
    return {};
}

bool IsEffectTypeSymbol(EffectKind kind, std::string_view symbol)
{
    for (const auto& row : GetEffectTypeSymbols(kind)) {
        if (row.symbol == symbol) {
            return true;
        }
    }
    return false;
}

}  // namespace Data::Effects
