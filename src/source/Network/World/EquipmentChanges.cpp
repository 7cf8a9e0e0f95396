#include "Network/World/EquipmentChanges.h"

#include "Core/Platform/DebugConsole.h"
#include "Engine/Object/CharacterAppearance.h"
#include "Engine/Object/CharacterTable.h"
#include "Engine/Object/CharacterTableServices.h"
#include "Engine/Object/EquipmentRecord.h"
#include "Network/Protocol/PacketDebugRing.h"
#include "Network/World/InWorldHooks.h"
#include "Network/World/Internal/FrameFields.h"

namespace Network::World {
namespace {

using namespace Fields;

constexpr int kDiagnostics = 2;
constexpr std::size_t kEquipmentFrameBytes = 33;
constexpr std::size_t kChangeFrameBytes = 14;
constexpr std::size_t kEquipmentBlockAt = 8;
constexpr int kDarkSpiritItem = 13 * 512 + 5;
constexpr int kEmptyGroup = 255;

void DeleteCloth(CHARACTER& c)
{
    if (const auto& step = Engine::Object::GetCharacterTableServices().deleteCloth)
        step(c);
}

bool IsClothWing(int model)
{
    const auto& hook = GetInWorldHooks().isClothWingModel;
    return hook && hook(model);
}

int VozuveMount(int kind)
{
    switch (kind) {
    case 1: return 385;
    case 2: return 387;
    case 4: return 388;
    default: return 386;
    }
}

void ChangeHelper(CHARACTER& c, bool empty, int itemType, int kindByte)
{
    DeleteCharacterCompanions(&c);
    if (empty) {
        c.Companion.Type = -1;
        return;
    }
    auto& services = Engine::Object::GetAppearanceServices();
    c.Companion.Type = static_cast<std::int16_t>(itemType + Engine::Object::kItemModelOffset);
    switch (itemType) {
    case 6656: services.createMount(c, 7862, nullptr); break;
    case 6658: services.createMount(c, 234, nullptr); break;
    case 6659: services.createMount(c, 324, nullptr); break;
    case 6660: services.createMount(c, 227, nullptr); break;
    case 6693:
        c.Companion.ExcellentFlag = static_cast<std::uint8_t>(kindByte);
        services.createMount(c, VozuveMount(kindByte), nullptr);
        break;
    case 6720: case 6721: case 6723: case 6736: case 6762: case 6779:
        services.createPet(c, itemType);
        break;
    default: break;
    }
}

void SetPart(_PART_t& part, int model, int level, int excellent, int ancient)
{
    part.Type = static_cast<std::int16_t>(model);
    part.Level = static_cast<std::uint8_t>(level);
    part.ExcellentFlag = static_cast<std::uint8_t>(excellent);
    part.AncientFlag = static_cast<std::uint8_t>(ancient);
}

}  // namespace

void ReceiveEquipment(std::span<const std::uint8_t> frame)
{
    if (frame.size() < kEquipmentFrameBytes) {
        LogSafeCastSizeMismatch("PRECEIVE_EQUIPMENT_EXTENDED", frame.size(), kEquipmentFrameBytes);
        return;
    }
    CHARACTER& c = CharactersClient[FindCharacterIndex(Be16(frame, 4))];
    Engine::Object::ReadEquipmentExtended(
        c, 0, frame.subspan(kEquipmentBlockAt, Engine::Object::kExtendedEquipmentBytes), nullptr);
}

void ReceiveChangePlayer(std::span<const std::uint8_t> frame)
{
    if (frame.size() < kChangeFrameBytes) {
        LogSafeCastSizeMismatch("PCHANGE_CHARACTER_EXTENDED", frame.size(), kChangeFrameBytes);
        return;
    }
    const int key = Le16(frame, 4);
    const int slot = frame[6];
    const int groupByte = frame[7];
    const int number = Le16(frame, 8);
    const int level = frame[10];
    const int firstOption = frame[11];
    const int secondOption = frame[12];
    CvaarConsoleDebug::GetInstance().Write(
        kDiagnostics, L"0x25 ReceiveChangePlayer Key(0x%04X) Item Slot(0x%02X) Group(0x%02X) Number(0x%04X) Level(0x%02X)",
        key, slot, groupByte, number, level);

    // The key is not checked: an unknown key changes the spare record.
    CHARACTER& c = CharactersClient[FindCharacterIndex(key)];
    const bool empty = groupByte == kEmptyGroup;
    const int itemType = ((groupByte & 0x0F) << 9) | number;
    const int model = itemType + Engine::Object::kItemModelOffset;
    const auto& hooks = GetInWorldHooks();
    switch (slot) {
    case 0:
    case 1: {
        _PART_t& hand = c.Weapons[slot];
        if (empty) {
            SetPart(hand, -1, 0, 0, 0);
            if (slot == 1)
                CallHook(hooks.deleteDarkSpirit, c);
            break;
        }
        SetPart(hand, model, level, firstOption, 0);
        if (slot == 1) {
            if (itemType == kDarkSpiritItem)
                Engine::Object::GetAppearanceServices().createDarkSpirit(c, 1);
            CallHook(hooks.removeEquipEffects, c);
        }
        break;
    }
    case 2: case 3: case 4: case 5: case 6: {
        static constexpr int kDefaults[] = {
            Engine::Object::kDefaultHelmModel,  Engine::Object::kDefaultArmorModel,
            Engine::Object::kDefaultPantsModel, Engine::Object::kDefaultGlovesModel,
            Engine::Object::kDefaultBootsModel,
        };
        _PART_t& part = c.BodyParts[BODYPART_HELM + (slot - 2)];
        if (empty)
            SetPart(part, kDefaults[slot - 2] + c.Skin, 0, 0, 0);
        else
            SetPart(part, model, level, firstOption, secondOption);
        break;
    }
    case 7:
        if (empty) {
            if (IsClothWing(c.Wing.Type))
                DeleteCloth(c);
            SetPart(c.Wing, -1, 0, 0, 0);
        } else {
            SetPart(c.Wing, model, 0, 0, 0);
            if (IsClothWing(model))
                DeleteCloth(c);
        }
        break;
    case 8:
        ChangeHelper(c, empty, itemType, firstOption);
        break;
    default:
        break;
    }
    c.AuraFlag = frame[13] != 0 ? 1 : 0;
    Engine::Object::GetAppearanceServices().applyVuzavUdurozLook(c);
    SetCharacterScale(&c);
}

}  // namespace Network::World
