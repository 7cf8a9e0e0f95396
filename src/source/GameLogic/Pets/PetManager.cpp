#include "GameLogic/Pets/PetManager.h"

#include "Engine/Object/Character.h"
#include "Engine/Object/CharacterTable.h"

namespace giPetManager {
namespace {

constexpr int kEquippedLeftPosition = 1;
constexpr int kEquippedHelperPosition = 8;

struct State {
    std::vector<PetOrder> orders;
    PET_INFO last;
    std::uint16_t lastExtra = 0;
};

State& Pets()
{
    static State state;
    return state;
}

}  // namespace

void SetPetCommand(CHARACTER& owner, int targetKey, int command)
{
    Pets().orders.push_back({&owner, targetKey, command, false});
}

void SetAttack(CHARACTER& owner, int targetKey, int kind)
{
    Pets().orders.push_back({&owner, targetKey, kind, true});
}

void SetPetInfo(int reportKind, int positionKind, const PET_INFO& info, std::uint16_t extra)
{
    State& state = Pets();
    const bool reported = reportKind == 0 || reportKind == 254 || reportKind == 255;
    const bool equipped = positionKind == kEquippedLeftPosition || positionKind == kEquippedHelperPosition;
    // Only the two pet types have an equipped record.
    const bool known = info.PetType == 0 || info.PetType == 1;
    if (reported && equipped && known && Hero != nullptr)
        *Hero->GetEquipedPetInfo(info.PetType) = info;
    state.last = info;
    state.lastExtra = extra;
}

const std::vector<PetOrder>& PetOrders()
{
    return Pets().orders;
}

const PET_INFO& LastPetInfo()
{
    return Pets().last;
}

std::uint16_t LastPetExtra()
{
    return Pets().lastExtra;
}

void Reset()
{
    Pets() = State{};
}

}  // namespace giPetManager
