#include "Engine/Object/CharacterAppearance.h"

#include <algorithm>
#include <array>

#include "Core/Shell/SceneState.h"
#include "Engine/Object/CharacterMachine.h"
#include "Engine/Object/CharacterTable.h"
#include "Engine/Object/CharacterTableServices.h"
#include "Engine/Object/ClassTypes.h"
#include "Engine/Object/EquipmentRecord.h"
#include "Engine/Object/WingModels.h"

namespace Engine::Object {
namespace {

constexpr int kCharacterSelectionScene = 4;
constexpr int kDarkSpiritItem = 13 * 512 + 5;
constexpr int kDarkSpiritClassicCode = 0xA05;
constexpr int kVozuveCompanion = 7899;
constexpr std::array<int, 5> kDefaultBodyModels = {kDefaultHelmModel, kDefaultArmorModel, kDefaultPantsModel,
                                                   kDefaultGlovesModel, kDefaultBootsModel};
// First model of each body part's item group (groups 7..11).
constexpr std::array<int, 5> kBodyGroupModels = {4790, 5302, 5814, 6326, 6838};

AppearanceServices LeastForms()
{
    AppearanceServices s;
    s.createDarkSpirit = [](CHARACTER&, int) {};
    s.inVuzavUduroz = [] { return false; };
    s.mapHidesIdentity = [] { return false; };
    s.createMount = [](CHARACTER&, int, OBJECT*) {};
    s.createPet = [](CHARACTER&, int) {};
    s.deletePetOfKind = [](CHARACTER&, int) {};
    s.applyVuzavUdurozLook = [](CHARACTER&) {};
    s.checkFullSet = [](CHARACTER&) {};
    s.recalculateHero = [] {
        if (CharacterMachine != nullptr)
            CharacterMachine->CalculateAll();
    };
    return s;
}

AppearanceServices& Services()
{
    static AppearanceServices services = LeastForms();
    return services;
}

bool IsPlayerBody(const CHARACTER& c)
{
    return c.Object.Type == kPlayerModelType;
}

void Empty(_PART_t& part)
{
    part.Type = -1;
    part.Level = 0;
    part.ExcellentFlag = 0;
    part.AncientFlag = 0;
}

void SetDefault(CHARACTER& c, int bodyIndex)
{
    _PART_t& part = c.BodyParts[BODYPART_HELM + bodyIndex];
    part.Type = static_cast<std::int16_t>(kDefaultBodyModels[static_cast<std::size_t>(bodyIndex)] + c.Skin);
    part.Level = 0;
    part.ExcellentFlag = 0;
    part.AncientFlag = 0;
}

void SetFromExtended(_PART_t& part, const EquipmentPart& worn)
{
    part.Type = static_cast<std::int16_t>(worn.itemType + kItemModelOffset);
    part.Level = static_cast<std::uint8_t>(LevelConvert(worn.levelCode));
    part.ExcellentFlag = worn.excellent ? 1 : 0;
    part.AncientFlag = worn.setItem ? 1 : 0;
}

int VozuveMount(int kind)
{
    switch (kind) {
    case 1: return 385;
    case 2: return 387;
    case 3: return 388;
    default: return 386;
    }
}

void MakeExtendedCompanion(CHARACTER& c, const EquipmentParts& parts, OBJECT* mountObject)
{
    AppearanceServices& services = Services();
    const int model = parts.companionType + kItemModelOffset;
    c.Companion.Type = static_cast<std::int16_t>(model);
    switch (model) {
    case 7862: services.createMount(c, 7862, mountObject); break;
    case 7864: services.createMount(c, 234, mountObject); break;
    case 7865: services.createMount(c, 324, mountObject); break;
    case 7866: services.createMount(c, 227, mountObject); break;
    case kVozuveCompanion:
        // The Vozuve effects read the kind from this byte.
        c.Companion.ExcellentFlag = parts.companionKind;
        services.createMount(c, VozuveMount(parts.companionKind), mountObject);
        break;
    case 7926: case 7927: case 7929: case 7942: case 7972: case 7985:
        services.createPet(c, model - kItemModelOffset);
        break;
    default: break;
    }
}

void SetHand(CHARACTER& c, int hand, const EquipmentPart& worn, AppearanceServices& services)
{
    _PART_t& part = c.Weapons[hand];
    part.ExcellentFlag = 0;
    part.AncientFlag = 0;
    part.Type = -1;
    if (worn.itemType == kDarkSpiritItem) {
        services.createDarkSpirit(c, services.inVuzavUduroz() ? -1 : hand);
        return;
    }
    if (worn.itemType >= 0)
        SetFromExtended(part, worn);
}

bool InKeptAction(int action)
{
    return (action >= 38 && action <= 155) || (action >= 233 && action <= 240) || (action >= 289 && action <= 302);
}

void CopyItemLook(_PART_t& part, const tagITEM& item, bool withFlags)
{
    if (item.Type == -1) {
        part.Type = -1;
        return;
    }
    part.Type = static_cast<std::int16_t>(item.Type + kItemModelOffset);
    part.Level = static_cast<std::uint8_t>(item.Level & 0xFF);
    if (withFlags) {
        part.ExcellentFlag = item.ExcellentFlags;
        part.AncientFlag = item.AncientOption;
    }
}

}  // namespace

AppearanceServices& GetAppearanceServices()
{
    return Services();
}

void ResetAppearanceServices()
{
    Services() = LeastForms();
}

void ReadEquipmentExtended(CHARACTER& c, std::uint8_t state, std::span<const std::uint8_t> record,
                           OBJECT* mountObject)
{
    if (!IsPlayerBody(c))
        return;
    AppearanceServices& services = Services();
    const EquipmentParts parts = DecodeExtendedEquipment(record);

    c.AuraFlag = (state & 0x10) != 0 ? 1 : 0;
    SetHand(c, 0, parts.worn[0], services);
    SetHand(c, 1, parts.worn[1], services);
    GetCharacterTableServices().deleteParts(c);

    if (c.Transformed == 0) {
        for (int i = 0; i < 5; ++i) {
            SetDefault(c, i);
            const EquipmentPart& worn = parts.worn[static_cast<std::size_t>(2 + i)];
            if (worn.itemType >= 0)
                SetFromExtended(c.BodyParts[BODYPART_HELM + i], worn);
        }
    }

    c.Wing.Type = -1;
    c.Wing.Level = 0;
    if (parts.wingsType >= 0)
        c.Wing.Type = static_cast<std::int16_t>(WornCapeModel(
            parts.wingsType + kItemModelOffset, static_cast<std::uint8_t>(GetBaseClass(c.Class))));

    if (mountObject != nullptr)
        mountObject->Live = false;
    else
        DeleteCharacterCompanions(&c);

    c.Companion.Type = -1;
    c.Companion.Level = 0;
    if (parts.companionType >= 0)
        MakeExtendedCompanion(c, parts, mountObject);

    const bool mark = (state & 0x20) != 0;
    if (c.Transformed == 0) {
        c.HeadMarkType = mark ? 4 : 0;
        services.applyVuzavUdurozLook(c);
    } else if (c.HeadMarkType > 3) {
        c.HeadMarkType = mark ? 4 : 0;
    } else if (mark) {
        c.HeadMarkType = 4;
    }
    SetCharacterScale(&c);
}

void ChangeCharacterExt(CHARACTER& c, std::span<const std::uint8_t> record, OBJECT* mountObject)
{
    if (!IsPlayerBody(c))
        return;
    const std::optional<ClassicEquipment> decoded = DecodeClassicEquipment(record);
    if (!decoded)
        return;
    const ClassicEquipment& e = *decoded;
    AppearanceServices& services = Services();
    const std::uint8_t baseClass = static_cast<std::uint8_t>(GetBaseClass(c.Class));

    c.Wing.Level = 0;
    c.Companion.Level = 0;

    const auto setWeapon = [&](int hand) {
        _PART_t& part = c.Weapons[hand];
        const std::size_t slot = static_cast<std::size_t>(hand);
        const int code = e.weaponCodes[slot];
        if (code == kClassicEmptyWeapon) {
            Empty(part);
            return;
        }
        if (hand == 1 && code == kDarkSpiritClassicCode && baseClass == 4) {
            services.createDarkSpirit(c, services.mapHidesIdentity() ? -1 : 1);
        } else {
            part.Type = static_cast<std::int16_t>(code + kItemModelOffset);
        }
        part.Level = static_cast<std::uint8_t>(LevelConvert(e.levelCodes[slot]));
        part.ExcellentFlag = e.excellent[slot] ? 1 : 0;
        part.AncientFlag = e.setItem[slot] ? 1 : 0;
    };
    setWeapon(0);
    setWeapon(1);

    c.Wing.Type = static_cast<std::int16_t>(ViewportWingModel(record.data(), baseClass));
    if (c.Wing.Type == -1) {
        c.Wing.ExcellentFlag = 0;
        c.Wing.AncientFlag = 0;
    }

    if (mountObject != nullptr) {
        mountObject->Live = false;
    } else {
        GetCharacterTableServices().deleteMount(c.Object);
        services.deletePetOfKind(c, c.Companion.Type);
    }

    const auto companion = [&](int model, int mount) {
        c.Companion.Type = static_cast<std::int16_t>(model);
        if (mount >= 0)
            services.createMount(c, mount, mountObject);
    };
    struct PetCode {
        std::uint8_t code;
        int model;
    };
    constexpr std::array<PetCode, 6> kPets = {
        {{0x20, 7926}, {0x40, 7927}, {0x60, 7985}, {0x80, 7929}, {0xA0, 7968}, {0xE0, 7942}}};
    const auto pet = std::find_if(kPets.begin(), kPets.end(), [&](const PetCode& p) { return p.code == e.petCode; });
    if (e.companionCode == 3) {
        if (e.uniriaWithSaddle) {
            companion(7865, 324);
        } else {
            Empty(c.Companion);
        }
    } else if (pet != kPets.end()) {
        c.Companion.Type = static_cast<std::int16_t>(pet->model);
        services.createPet(c, pet->model - kItemModelOffset);
    } else {
        const int mount = e.companionCode == 0 ? 7862 : e.companionCode == 2 ? 234 : -1;
        companion(7862 + e.companionCode, mount);
    }
    if (e.darkHorse)
        companion(7866, 227);
    if (e.vozuve) {
        const int kind = e.vozuveKindFour ? 4 : e.vozuveKind;
        companion(kVozuveCompanion, e.vozuveKindFour ? 388 : kind == 1 ? 385 : kind == 2 ? 387 : 386);
        c.Companion.ExcellentFlag = static_cast<std::uint8_t>(kind);
    }

    GetCharacterTableServices().deleteParts(c);
    const bool outsideFormations = c.HeadMarkType < 1 || c.HeadMarkType > 3;
    if (outsideFormations)
        c.HeadMarkType = e.headMark ? 4 : 0;
    if (c.Transformed != 0)
        return;

    for (int i = 0; i < 5; ++i) {
        const std::size_t slot = static_cast<std::size_t>(2 + i);
        const int code = e.bodyCodes[static_cast<std::size_t>(i)];
        if (code == kClassicEmptyBody) {
            SetDefault(c, i);
            continue;
        }
        _PART_t& part = c.BodyParts[BODYPART_HELM + i];
        part.Type = static_cast<std::int16_t>(kBodyGroupModels[static_cast<std::size_t>(i)] + code);
        part.Level = static_cast<std::uint8_t>(LevelConvert(e.levelCodes[slot]));
        part.ExcellentFlag = e.excellent[slot] ? 1 : 0;
        part.AncientFlag = e.setItem[slot] ? 1 : 0;
    }
    c.AuraFlag = e.aura ? 1 : 0;
    services.applyVuzavUdurozLook(c);
    SetCharacterScale(&c);
}

}  // namespace Engine::Object

namespace {

CHARACTER* SlotOrGiven(int slot, CHARACTER* c)
{
    if (c != nullptr)
        return c;
    if (slot < 0 || slot >= kMaxCharactersClient)
        return nullptr;
    return &CharactersClient[slot];
}

}  // namespace

void ReadEquipmentExtended(int slot, unsigned char state, const unsigned char* record, CHARACTER* c,
                           OBJECT* mountObject)
{
    CHARACTER* target = SlotOrGiven(slot, c);
    if (target == nullptr || record == nullptr)
        return;
    Engine::Object::ReadEquipmentExtended(*target, state, {record, Engine::Object::kExtendedEquipmentBytes},
                                          mountObject);
}

void ChangeCharacterExt(int slot, const unsigned char* record, CHARACTER* c, OBJECT* mountObject)
{
    CHARACTER* target = SlotOrGiven(slot, c);
    if (target == nullptr || record == nullptr)
        return;
    Engine::Object::ChangeCharacterExt(*target, {record, Engine::Object::kClassicEquipmentBytes}, mountObject);
}

void SetCharacterClass(CHARACTER* c)
{
    if (c == nullptr || c->Object.Type != kPlayerModelType || CharacterMachine == nullptr)
        return;
    Engine::Object::AppearanceServices& services = Engine::Object::GetAppearanceServices();
    const tagITEM* equipment = CharacterMachine->Equipment;
    Engine::Object::CopyItemLook(c->Weapons[0], equipment[EQUIPMENT_WEAPON_RIGHT], true);
    Engine::Object::CopyItemLook(c->Weapons[1], equipment[EQUIPMENT_WEAPON_LEFT], true);
    Engine::Object::CopyItemLook(c->Wing, equipment[EQUIPMENT_WING], false);
    Engine::Object::CopyItemLook(c->Companion, equipment[EQUIPMENT_HELPER], false);

    if (!Engine::Object::InKeptAction(c->Object.CurrentAction) && !services.inVuzavUduroz())
        Engine::Object::GetCharacterTableServices().setStandingPose(*c);

    for (int i = 0; i < 5; ++i) {
        const tagITEM& item = equipment[EQUIPMENT_HELM + i];
        if (item.Type == -1)
            Engine::Object::SetDefault(*c, i);
        else
            Engine::Object::CopyItemLook(c->BodyParts[BODYPART_HELM + i], item, true);
    }
    services.applyVuzavUdurozLook(*c);
    SetCharacterScale(c);
    if (c == Hero)
        services.checkFullSet(*c);
    services.recalculateHero();
}

void SetChangeClass(CHARACTER* c)
{
    if (c == nullptr || c->Object.Type != kPlayerModelType)
        return;
    if (!Engine::Object::InKeptAction(c->Object.CurrentAction))
        Engine::Object::GetCharacterTableServices().setStandingPose(*c);
    for (int i = 0; i < 5; ++i) {
        const int firstDefault = Engine::Object::kDefaultBodyModels[static_cast<std::size_t>(i)];
        if (c->BodyParts[BODYPART_HELM + i].Type > firstDefault - 1)
            Engine::Object::SetDefault(*c, i);
    }
    SetCharacterScale(c);
}

void SetCharacterScale(CHARACTER* c)
{
    if (c == nullptr || c->Transformed != 0)
        return;
    constexpr std::array<int, 10> kFaceHelms = {4790, 4792, 4800, 4801, 4802, 4803, 4853, 4855, 4858, 4860};
    const int helm = c->BodyParts[BODYPART_HELM].Type;
    const bool showsFace = std::find(kFaceHelms.begin(), kFaceHelms.end(), helm) != kFaceHelms.end();
    c->BodyParts[BODYPART_HEAD].Type =
        static_cast<std::int16_t>(showsFace ? Engine::Object::kDefaultHelmModel + c->Skin : -1);

    const int base = Engine::Object::GetBaseClass(c->Class);
    if (SceneFlag == Engine::Object::kCharacterSelectionScene) {
        c->Object.Scale = base == 6 ? 1.35f : 1.2f;
        return;
    }
    const bool second = c->SecondBody != 0;
    switch (base) {
    case 0: case 1: c->Object.Scale = second ? 0.93f : 0.9f; break;
    case 2: c->Object.Scale = second ? 0.86f : 0.88f; break;
    case 3: c->Object.Scale = 0.95f; break;
    case 4: c->Object.Scale = 0.92f; break;
    case 5: c->Object.Scale = 0.9f; break;
    case 6: c->Object.Scale = 1.03f; break;
    default: break;
    }
}
