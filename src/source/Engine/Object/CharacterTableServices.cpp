#include "Engine/Object/CharacterTableServices.h"

#include "Data/Monsters/MonsterDatabase.h"
#include "Engine/Object/CharacterTable.h"

namespace Engine::Object {
namespace {

CharacterTableServices LeastForms()
{
    CharacterTableServices s;
    const auto nothing = [](CHARACTER&) {};
    s.unregisterBones = nothing;
    s.deleteMount = [](OBJECT&) {};
    s.deleteCompanionPets = nothing;
    s.deletePet = [](CHARACTER& c) { c.Pet = nullptr; };
    s.deleteCloth = nothing;
    s.deleteParts = [](CHARACTER& c) {
        if (c.HeadMark != nullptr) {
            c.HeadMark = nullptr;
            c.HeadMarkType = 0;
        }
        c.SecondPartObject = nullptr;
    };
    s.forgetMonster = nothing;
    s.resetCastleGateCount = [](int) {};
    s.safeZoneAt = [](int, int) { return std::uint8_t{0}; };
    s.terrainHeight = [](float, float) { return 0.0f; };
    s.setStandingPose = nothing;
    s.removeHeadNod = [](CHARACTER& c) {
        c.NodTime = c.NodHeadPitch = c.NodBodyPitch = 0.0f;
    };
    s.createDefinedMonster = [](int, int, int, int, int& reason) -> CHARACTER* {
        reason = 0;
        return nullptr;
    };
    s.createUndefinedMonster = [](int, int, int, int, int) -> CHARACTER* { return nullptr; };
    s.writeMonsterName = [](CHARACTER& c, int kind) {
        const wchar_t* name = Data::Monsters::GetMonsterName(kind);
        c.ClearDisplayName();
        for (int i = 0; i < kCharacterNameLength - 1 && name[i] != L'\0'; ++i)
            c.Name[i] = name[i];
    };
    s.monsterObjectKind = [](int kind) {
        return static_cast<std::uint8_t>(Data::Monsters::GetMonsterObjectKind(kind));
    };
    s.hasMonsterDefinition = [](int) { return false; };
    return s;
}

CharacterTableServices& Services()
{
    static CharacterTableServices services = LeastForms();
    return services;
}

}  // namespace

CharacterTableServices& GetCharacterTableServices()
{
    return Services();
}

void ResetCharacterTableServices()
{
    Services() = LeastForms();
}

}  // namespace Engine::Object
