#include "Network/Events/Pets.h"

#include "Engine/Object/CharacterTable.h"
#include "GameLogic/Pets/PetManager.h"
#include "Network/Events/Internal/EventFields.h"

namespace Network::Events {

using namespace Fields;

void ReceivePetCommand(std::span<const std::uint8_t> frame)
{
    if (!Fits(frame, 7, "PMSG_PET_COMMAND"))
        return;
    if (Hero != nullptr)
        giPetManager::SetPetCommand(*Hero, Be16(frame, 5), frame[4]);
}

void ReceivePetAttack(std::span<const std::uint8_t> frame)
{
    if (!Fits(frame, 9, "PMSG_PET_ATTACK"))
        return;
    // An owner key without a slot resolves to the spare record, which has no
    // pet system; the manager ignores it there.
    CHARACTER& owner = CharactersClient[FindCharacterIndex(Be16(frame, 5))];
    giPetManager::SetAttack(owner, Be16(frame, 7), frame[4]);
}

void ReceivePetInfo(std::span<const std::uint8_t> frame)
{
    if (!Fits(frame, 13, "PMSG_PET_INFO"))
        return;
    PET_INFO info;
    info.PetType = frame[3];
    info.Level = frame[6];
    info.Experience = Le32(frame, 8);
    giPetManager::SetPetInfo(frame[4], frame[5], info, frame[12]);
}

}  // namespace Network::Events
