#include "Engine/Object/SelectionCharacters.h"

#include <algorithm>
#include <string>

#include "Engine/Object/Character.h"
#include "Text/Utf8.h"

namespace {

constexpr int kPlayerKind = 1;
constexpr std::size_t kNameBytes = 10;

void Empty(CHARACTER& character)
{
    character = CHARACTER{};
}

}  // namespace

CHARACTER* CreateHero(int slot, std::uint8_t clientClass, std::uint8_t skin, float x, float y, float angle)
{
    if (slot < 0 || slot >= kMaxCharactersClient)
        return nullptr;
    CHARACTER& character = CharactersClient[static_cast<std::size_t>(slot)];
    Empty(character);
    character.Key = static_cast<std::int16_t>(slot);
    character.Class = clientClass;
    character.Skin = skin;
    character.Object.Live = true;
    character.Object.Kind = kPlayerKind;
    character.Object.Type = kPlayerModelType;
    character.Object.Position[0] = x;
    character.Object.Position[1] = y;
    character.Object.Angle[2] = angle;
    return &character;
}

void ClearCharacters(int keepKey)
{
    for (CHARACTER& character : CharactersClient) {
        if (keepKey >= 0 && character.Key == keepKey && character.Object.Live)
            continue;
        Empty(character);
    }
}

void DeleteCharacter(int key)
{
    for (CHARACTER& character : CharactersClient) {
        if (character.Object.Live && character.Key == key) {
            Empty(character);
            return;
        }
    }
}

void ReadEquipmentExtended(CHARACTER& character, std::uint8_t lookFlags, std::span<const std::uint8_t> record)
{
    if (character.Object.Type != kPlayerModelType)
        return;
    character.Parts = Engine::Object::DecodeExtendedEquipment(record);
    character.LookFlag = (lookFlags & 0x10) != 0 ? 1 : 0;
    character.AppearanceVariant = (lookFlags & 0x20) != 0 ? 4 : 0;
}

void SetCharacterName(CHARACTER& character, std::span<const std::uint8_t> utf8)
{
    std::fill(std::begin(character.Name), std::end(character.Name), L'\0');
    std::string bytes;
    for (std::size_t i = 0; i < utf8.size() && i < kNameBytes && utf8[i] != 0; ++i)
        bytes.push_back(static_cast<char>(utf8[i]));
    const std::wstring wide = Core::Text::FromUtf8(bytes);
    const std::size_t count = std::min<std::size_t>(wide.size(), kNameBytes);
    std::copy_n(wide.begin(), count, character.Name);
}
