#pragma once
// The quest and NPC dialogue packets: the legacy class quests (A0-A4), the
// newer quests (F6 03-20), the faction reward answer (F8 0A) and the NPC
// dialogue start (F9 01). They fill the quest logic (Gameplay/Quests) and
// reach the quest and NPC windows (UI/Quest, UI/Npc). A frame shorter than
// its layout is dropped with the size-mismatch line; quest lists take only
// the whole indices the frame holds.

#include <cstdint>
#include <span>

namespace Network::World {

void ReceiveQuestHistory(std::span<const std::uint8_t> frame);
void ReceiveQuestState(std::span<const std::uint8_t> frame);
void ReceiveQuestResult(std::span<const std::uint8_t> frame);
void ReceiveQuestPrize(std::span<const std::uint8_t> frame);
void ReceiveQuestMonKillInfo(std::span<const std::uint8_t> frame);
void ReceiveQuestByEtcEPList(std::span<const std::uint8_t> frame);
void ReceiveQuestByNPCEPList(std::span<const std::uint8_t> frame);
void ReceiveQuestQSSelSentence(std::span<const std::uint8_t> frame);
void ReceiveQuestQSRequestReward(std::span<const std::uint8_t> frame);
void ReceiveQuestCompleteResult(std::span<const std::uint8_t> frame);
void ReceiveQuestGiveUp(std::span<const std::uint8_t> frame);
void ReceiveProgressQuestList(std::span<const std::uint8_t> frame);
void ReceiveProgressQuestRequestReward(std::span<const std::uint8_t> frame);
void ReceiveProgressQuestListReady(std::span<const std::uint8_t> frame);
void ReceiveReward(std::span<const std::uint8_t> frame);
void ReceiveNPCDlgUIStart(std::span<const std::uint8_t> frame);

}  // namespace Network::World
