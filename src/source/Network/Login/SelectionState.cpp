#include "Network/Login/SelectionState.h"

#include <utility>

std::uint8_t VaultExpansion = 0;
std::array<std::uint8_t, 3> g_CharCardEnable{};
std::wstring Question;

namespace Network::Login {
namespace {

CharacterPreview s_preview;

std::function<void()>& GuildWarReset()
{
    static std::function<void()> reset;
    return reset;
}

}  // namespace

void SetCharacterPreview(CharacterPreview preview)
{
    s_preview = preview;
}

CharacterPreview CurrentCharacterPreview()
{
    return s_preview;
}

void SetGuildWarReset(std::function<void()> reset)
{
    GuildWarReset() = std::move(reset);
}

void ResetGuildWarState()
{
    if (GuildWarReset())
        GuildWarReset()();
}

}  // namespace Network::Login
