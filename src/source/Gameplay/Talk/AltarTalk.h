#pragma once
// The Dizovez altar talk: during the event's elf time an elf may make a
// contract with one of the five altars (NPC models 1142..1146). The talk
// shows the altar's offer, its busy or exhausted notice, and the answer
// handlers send the contract request or explain why none is made. The game
// is reached through `AltarTalkPorts`. Main thread only.

#include <cstdint>
#include <functional>

#include "GameLogic/Npcs/TalkWorld.h"

class CHARACTER;

namespace Gameplay::Talk {

inline constexpr int kFirstAltarModel = 1142;
inline constexpr int kElfBaseClass = 2;

struct AltarTalkPorts {
    std::function<int()> heroBaseClass;
    /// The altar's state byte: high four bits the state, low four its count.
    std::function<std::uint8_t(int altar)> altarState;
    std::function<int()> companionType;
    std::function<void(int key)> sendTalk;
    std::function<void(int key)> sendContract;
    std::function<void(vaar::ui::window::GenericDialogConfig config)> showDialog;
    /// The pending contract's altar NPC key, and the player's last answer
    /// (1 declined, 2 accepted): the contract answer's handler reads both.
    std::function<int()> backUpKey;
    std::function<void(int key)> setBackUpKey;
    std::function<void(int answer)> setButtonDown;
};

/// The altar talk of the NPC with model `modelType` and server key `key`.
void DizovezAltarTalk(int modelType, std::int16_t key, const GameLogic::Npcs::DizovezAltarTexts& texts,
                      const AltarTalkPorts& ports);

/// The same on the game (`GameAltarTalkPorts`).
void DizovezAltarTalk(CHARACTER& npc, const GameLogic::Npcs::DizovezAltarTexts& texts);

/// The game's ports: the hero, the Dizovez event state, the game connection
/// and the generic confirm dialog.
[[nodiscard]] const AltarTalkPorts& GameAltarTalkPorts();

}  // namespace Gameplay::Talk
