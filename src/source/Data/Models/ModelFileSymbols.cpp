#include <array>

#include "Data/Models/ModelFiles.h"

namespace Data::Models {
namespace Internal {
std::span<const std::string_view> GetModelFileSymbolNames();
}

namespace {

constexpr std::int32_t kFirstModel = 680;
constexpr std::size_t kSymbolCount = 217;

std::array<ModelFileSymbol, kSymbolCount> MakeSymbols()
{
    std::array<ModelFileSymbol, kSymbolCount> rows{};
    const auto names = Internal::GetModelFileSymbolNames();
    for (std::size_t k = 0; k < rows.size() && k < names.size(); ++k) {
        rows[k] = {names[k], kFirstModel + static_cast<std::int32_t>(k)};
    }
    return rows;
}

}  // namespace

std::span<const ModelFileSymbol> GetModelFileSymbols()
{
    static const std::array<ModelFileSymbol, kSymbolCount> rows = MakeSymbols();
    return rows;
}

std::optional<ModelFileSymbol> FindModelFileSymbol(std::string_view name)
{
    if (name.empty()) {
        return std::nullopt;
    }
    for (const auto& row : GetModelFileSymbols()) {
        if (row.name == name) {
            return row;
        }
    }
    return std::nullopt;
}

}  // namespace Data::Models
