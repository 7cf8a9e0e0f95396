#include "Engine/Object/SelectionCharacters.h"

#include <algorithm>
#include <string>

#include "Text/Utf8.h"

namespace {

constexpr std::size_t kNameBytes = 10;

}  // namespace

void SetCharacterName(CHARACTER& character, std::span<const std::uint8_t> utf8)
{
    character.ClearDisplayName();
    std::string bytes;
    for (std::size_t i = 0; i < utf8.size() && i < kNameBytes && utf8[i] != 0; ++i)
        bytes.push_back(static_cast<char>(utf8[i]));
    const std::wstring wide = Core::Text::FromUtf8(bytes);
    const std::size_t count = std::min<std::size_t>(wide.size(), kNameBytes);
    std::copy_n(wide.begin(), count, character.Name);
}
