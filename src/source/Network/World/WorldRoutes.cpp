#include "Network/World/WorldRoutes.h"

#include "Network/Protocol/PacketDispatcher.h"
#include "Network/World/ActionReports.h"
#include "Network/World/AreaSkills.h"
#include "Network/World/BuffEffects.h"
#include "Network/World/CombatReports.h"
#include "Network/World/EquipmentChanges.h"
#include "Network/World/FeatureRoutes.h"
#include "Network/World/HeroState.h"
#include "Network/World/ItemMoves.h"
#include "Network/World/Movement.h"
#include "Network/World/ServerCommands.h"
#include "Network/World/SkillLists.h"
#include "Network/World/SmallWorldPackets.h"
#include "Network/World/ViewportCreate.h"
#include "Network/World/ViewportRemove.h"
#include "Network/World/WorldEntry.h"

namespace Network::World {
namespace {

using Network::Protocol::ReceivedFrame;

using Network::Protocol::BindSpan;

}  // namespace

void BindWorldRoutes(Network::Protocol::PacketDispatcher& dispatcher)
{
    BindSpan<&ReceiveCreatePlayerViewportExtended>(dispatcher, "ReceiveCreatePlayerViewportExtended");
    BindSpan<&ReceiveCreateMonsterViewport>(dispatcher, "ReceiveCreateMonsterViewport");
    BindSpan<&ReceiveDeleteCharacterViewport>(dispatcher, "ReceiveDeleteCharacterViewport");
    BindSpan<&ReceiveCreateSummonViewport>(dispatcher, "ReceiveCreateSummonViewport");
    BindSpan<&ReceiveCreateItemViewportExtended>(dispatcher, "ReceiveCreateItemViewportExtended");
    BindSpan<&ReceiveDeleteItemViewport>(dispatcher, "ReceiveDeleteItemViewport");
    BindSpan<&ReceiveDropItem>(dispatcher, "ReceiveDropItem");
    BindSpan<&ReceiveCreateMoney>(dispatcher, "ReceiveCreateMoney");
    BindSpan<&ReceiveCreateTransformViewport>(dispatcher, "ReceiveCreateTransformViewport");
    BindSpan<&ReceiveDisplayEffectViewport>(dispatcher, "ReceiveDisplayEffectViewport");
    BindSpan<&ReceivePreviewPort>(dispatcher, "ReceivePreviewPort");
    BindSpan<&ReceiveBuffState>(dispatcher, "ReceiveBuffState");
    BindSpan<&ReceiveEvent>(dispatcher, "ReceiveEvent");
    BindSpan<&ReceiveWeather>(dispatcher, "ReceiveWeather");
    BindSpan<&ReceivePing>(dispatcher, "ReceivePing");
    BindSpan<&ReceiveServerImmigration>(dispatcher, "ReceiveServerImmigration");
    BindSpan<&ReceivePlaySoundEffect>(dispatcher, "ReceivePlaySoundEffect");
    BindSpan<&ReceiveOption>(dispatcher, "ReceiveOption");
    BindSpan<&ReceiveMoveCharacter>(dispatcher, "ReceiveMoveCharacter");
    BindSpan<&ReceiveMovePosition>(dispatcher, "ReceiveMovePosition");
    BindSpan<&ReceiveTeleport>(dispatcher, "ReceiveTeleport");
    BindSpan<&ReceiveEquipment>(dispatcher, "ReceiveEquipment");
    BindSpan<&ReceiveChangePlayer>(dispatcher, "ReceiveChangePlayer");
    BindSpan<&ReceiveLevelUp>(dispatcher, "ReceiveLevelUp");
    BindSpan<&ReceiveAddPoint>(dispatcher, "ReceiveAddPoint");
    BindSpan<&ReceiveAddPointExtended>(dispatcher, "ReceiveAddPointExtended");
    BindSpan<&ReceiveSetPointsExtended>(dispatcher, "ReceiveSetPointsExtended");
    BindSpan<&ReceiveStatsExtended>(dispatcher, "ReceiveStatsExtended");
    BindSpan<&ReceivePK>(dispatcher, "ReceivePK");
    BindSpan<&ReceiveSummonLife>(dispatcher, "ReceiveSummonLife");
    BindSpan<&ReceiveSetAttribute>(dispatcher, "ReceiveSetAttribute");
    BindSpan<&ReceiveAttackDamageExtended>(dispatcher, "ReceiveAttackDamageExtended");
    BindSpan<&ReceiveDamage>(dispatcher, "ReceiveDamage");
    BindSpan<&ReceiveDie>(dispatcher, "ReceiveDie");
    BindSpan<&ReceiveDieExp>(dispatcher, "ReceiveDieExp");
    BindSpan<&ReceiveDieExpLarge>(dispatcher, "ReceiveDieExpLarge");
    BindSpan<&ReceiveRevival>(dispatcher, "ReceiveRevival");
    BindSpan<&ReceiveMagicList>(dispatcher, "ReceiveMagicList");
    BindSpan<&Receive_Master_Level_Exp>(dispatcher, "Receive_Master_Level_Exp");
    BindSpan<&Receive_Master_LevelUp>(dispatcher, "Receive_Master_LevelUp");
    BindSpan<&Receive_Master_LevelGetSkill>(dispatcher, "Receive_Master_LevelGetSkill");
    BindSpan<&Receive_Master_SetSkillList>(dispatcher, "Receive_Master_SetSkillList");
    BindSpan<&ReceiveInventoryExtended>(dispatcher, "ReceiveInventoryExtended");
    BindSpan<&ReceiveModifyItemExtended>(dispatcher, "ReceiveModifyItemExtended");
    BindSpan<&ReceiveDeleteInventory>(dispatcher, "ReceiveDeleteInventory");
    BindSpan<&ReceiveGetItem>(dispatcher, "ReceiveGetItem");
    BindSpan<&ReceiveEquipmentItemExtended>(dispatcher, "ReceiveEquipmentItemExtended");
    BindSpan<&ReceiveDurability>(dispatcher, "ReceiveDurability");
    BindSpan<&ReceiveRepair>(dispatcher, "ReceiveRepair");
    BindSpan<&ReceiveBuyExtended>(dispatcher, "ReceiveBuyExtended");
    BindSpan<&ReceiveSell>(dispatcher, "ReceiveSell");
    BindSpan<&ReceiveHelperItem>(dispatcher, "ReceiveHelperItem");
    BindSpan<&ReceiveServerCommand>(dispatcher, "ReceiveServerCommand");
    BindSpan<&ReceiveTalk>(dispatcher, "ReceiveTalk");
    BindSpan<&ReceiveAction>(dispatcher, "ReceiveAction");
    BindSpan<&ReceiveMagic>(dispatcher, "ReceiveMagic");
    BindSpan<&ReceiveMonsterSkill>(dispatcher, "ReceiveMonsterSkill");
    BindSpan<&ReceiveMagicContinue>(dispatcher, "ReceiveMagicContinue");
    BindSpan<&ReceiveChainMagic>(dispatcher, "ReceiveChainMagic");
    BindSpan<&ReceiveMagicPosition>(dispatcher, "ReceiveMagicPosition");
    BindSpan<&ReceiveMagicFinish>(dispatcher, "ReceiveMagicFinish");
    BindSpan<&ReceiveStraightAttack>(dispatcher, "ReceiveStraightAttack");
    BindSpan<&ReceiveDarkside>(dispatcher, "ReceiveDarkside");
    BindSpan<&ReceiveSkillCount>(dispatcher, "ReceiveSkillCount");
    BindSpan<&ReceiveSkillStatus>(dispatcher, "ReceiveSkillStatus");
    BindFeatureRoutes(dispatcher);
    dispatcher.Bind("ReceiveJoinMapServer",
                    [](const ReceivedFrame& frame) { return ReceiveJoinMapServer(frame.bytes); });
}

}  // namespace Network::World
