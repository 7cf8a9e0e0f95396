#pragma once
// The pet manager of the Vudo Dado's pets (the dark spirit and the dark
// horse): commands, attacks and the pet information the server reports.
// Least form: the pet systems of the characters do not exist yet, so the
// commands and attacks are kept in order for them (and for tests), and the
// information is kept as the last received (with the report's further
// byte) and, at the equipped positions, copied into the hero's equipped pet
// of its type. Main thread only.

#include <cstdint>
#include <vector>

#include "Engine/Object/PetInfo.h"

class CHARACTER;

namespace giPetManager {

/// A command or an attack as the pet system of `owner` took it.
struct PetOrder {
    const CHARACTER* owner = nullptr;
    int targetKey = 0;
    int value = 0;  ///< the command or the attack kind
    bool attack = false;
};

/// The command and target of the character's pet system.
void SetPetCommand(CHARACTER& owner, int targetKey, int command);
/// The character's pet system attacks the target with the attack kind.
void SetAttack(CHARACTER& owner, int targetKey, int kind);
/// Keeps the information (and the report's further byte) as the last
/// received; for report kinds 0, 254 and 255 at the equipped positions 1
/// and 8 also copies it into the hero's equipped pet of its type (0 dark
/// spirit, 1 dark horse).
void SetPetInfo(int reportKind, int positionKind, const PET_INFO& info, std::uint16_t extra);

[[nodiscard]] const std::vector<PetOrder>& PetOrders();
[[nodiscard]] const PET_INFO& LastPetInfo();
[[nodiscard]] std::uint16_t LastPetExtra();
/// Everything back to rest (a new session, tests).
void Reset();

}  // namespace giPetManager
