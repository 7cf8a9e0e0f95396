#include "Gameplay/Talk/GameTalkWorld.h"

#include <utility>

#include "Data/Monsters/MonsterDatabase.h"
#include "Dotnet/Connection.h"
#include "Dotnet/PacketIntake.h"
#include "Engine/Object/Character.h"
#include "Engine/Object/CharacterMachine.h"
#include "Engine/Object/CharacterTable.h"
#include "Engine/Object/ClassTypes.h"
#include "Gameplay/Talk/AltarTalk.h"
#include "Gameplay/Talk/MapTalks.h"
#include "Network/Packets/PacketFunctions_ClientToServer.h"
#include "UI/Chat/Chat.h"
#include "UI/Dialogs/DialogWindows.h"
#include "UI/Windows/WindowGlobals.h"
#include "UI/Windows/Windows.h"
#include "World/Events/DizOvez.h"
#include "World/Events/FortressEvents.h"
#include "World/MapManager/MapManager.h"

std::vector<int> g_noQuestTitleClasses;

namespace Gameplay::Talk {
namespace {

constexpr int kLineInfo = 3;
constexpr int kLineWarning = 4;
constexpr int kMaxMonsterType = 1023;
constexpr int kPetItem = 6660;
constexpr int kLeftHandPetItem = 6661;
constexpr unsigned kQuestListWindow = 4;

const PacketFunctions_ClientToServer* Requests()
{
    return SocketClient != nullptr ? SocketClient->ToGameServer() : nullptr;
}

int EquippedType(int slot)
{
    return CharacterMachine != nullptr ? CharacterMachine->Equipment[slot].Type : -1;
}

GameLogic::Npcs::TalkWorld BuildWorld()
{
    GameLogic::Npcs::TalkWorld world;
    world.setupOf = [](const CHARACTER& npc) { return SetupOfMonsterType(npc.MonsterIndex); };
    world.language = [] { return Data::Monsters::MonsterDatabase::GetInstance().displayLocale; };
    world.altarContract = [](const std::string& key) -> const Data::Monsters::MonsterAltarContract* {
        const auto& contracts = Data::Monsters::MonsterDatabase::GetInstance().altarContracts;
        const auto found = contracts.find(key);
        return found != contracts.end() ? &found->second : nullptr;
    };
    world.heroLevel = [] { return CharacterAttribute != nullptr ? static_cast<int>(CharacterAttribute->Level) : 0; };
    world.dizovezElfTime = [] { return false; };
    world.inDizovez = [] { return M34DizOvez1st::IsDuvIdiv1st(); };
    world.inRevuzuz2nd = [] { return false; };
    world.inDevoduRedore = [] { return gMapManager.IsDevoduRedore(); };
    world.legacyQuestState = [](int) { return 0; };
    world.heroMoney = [] { return CharacterMachine != nullptr ? static_cast<unsigned long>(CharacterMachine->Gold) : 0ul; };
    world.petSlotCheck = [] { return EquippedType(8) == kPetItem; };
    world.leftHandPetCheck = [] { return EquippedType(1) == kLeftHandPetItem; };
    world.sendTalk = [](int key) {
        if (const auto* requests = Requests())
            requests->SendTalkToNpcRequest(static_cast<std::uint16_t>(key));
    };
    world.enterWerewolf = [] {
        if (const auto* requests = Requests())
            requests->SendEnterOnWerewolfRequest();
    };
    world.enterGatekeeper = [] {
        if (const auto* requests = Requests())
            requests->SendEnterOnGatekeeperRequest();
    };
    world.requestSlot8PetInfo = [] {
        if (const auto* requests = Requests())
            requests->SendPetInfoRequest(PetType{1}, StorageType::Inventory, 8);
    };
    world.requestLeftHandPetInfo = [] {
        if (const auto* requests = Requests())
            requests->SendPetInfoRequest(PetType{0}, StorageType::Inventory, 1);
    };
    world.showDialog = [](vaar::ui::window::GenericDialogConfig config) {
        if (vaar::ui::window::g_pGenericConfirmDialog != nullptr)
            (void)vaar::ui::window::g_pGenericConfirmDialog->Show(std::move(config));
    };
    world.sayInfo = [](const std::wstring& text) { UI::Chat::PostSystem(text, kLineInfo); };
    world.sayError = [](const std::wstring& text) { UI::Chat::PostSystem(text, kLineWarning); };
    world.setRepairShop = [](bool) {};
    world.setNoQuestTitleClasses = [](const std::vector<int>& classes) { g_noQuestTitleClasses = classes; };
    world.refreshLegacyQuests = [] {
        if (UI::Windows::IsVisible(kQuestListWindow))
            UI::Windows::Hide(kQuestListWindow);
    };
    world.dizovezAltarTalk = [](CHARACTER& npc, const GameLogic::Npcs::DizovezAltarTexts& texts) {
        DizovezAltarTalk(npc, texts);
    };
    world.revuzuz2ndTalk = [](CHARACTER& npc) {
        Revuzuz2ndPorts ports;
        ports.sendTalk = [](int key) {
            if (const auto* requests = Requests())
                requests->SendTalkToNpcRequest(static_cast<std::uint16_t>(key));
        };
        Revuzuz2ndTalk(npc.Key, ports);
    };
    world.devoduRedoreTalk = [](CHARACTER& npc) { DevoduRedoreTalk(npc.MonsterIndex, npc.Key, {}); };
    return world;
}

}  // namespace

Data::Monsters::MonsterSetup SetupOfMonsterType(int monsterType)
{
    if (monsterType < 0 || monsterType > kMaxMonsterType)
        return {};
    const auto& database = Data::Monsters::MonsterDatabase::GetInstance();
    if (!database.defined.test(static_cast<std::size_t>(monsterType)))
        return {};
    return database.entries[static_cast<std::size_t>(monsterType)].setup;
}

GameLogic::Npcs::TalkWorld& GameTalkWorld()
{
    static GameLogic::Npcs::TalkWorld world = BuildWorld();
    return world;
}

const AltarTalkPorts& GameAltarTalkPorts()
{
    static const AltarTalkPorts ports = [] {
        AltarTalkPorts p;
        p.heroBaseClass = [] { return Hero != nullptr ? Engine::Object::GetBaseClass(Hero->Class) : -1; };
        p.altarState = [](int altar) -> std::uint8_t {
            const auto& altars = M34DizOvez1st::Fortress().altars;
            return altar >= 0 && static_cast<std::size_t>(altar) < altars.size()
                       ? altars[static_cast<std::size_t>(altar)]
                       : std::uint8_t{0};
        };
        p.companionType = [] { return Hero != nullptr ? static_cast<int>(Hero->Companion.Type) : 0; };
        p.sendTalk = [](int key) {
            if (const auto* requests = Requests())
                requests->SendTalkToNpcRequest(static_cast<std::uint16_t>(key));
        };
        p.sendContract = [](int key) {
            if (const auto* requests = Requests())
                requests->SendDizovezContractRequest(static_cast<std::uint16_t>(key));
        };
        p.showDialog = [](vaar::ui::window::GenericDialogConfig config) {
            if (vaar::ui::window::g_pGenericConfirmDialog != nullptr)
                (void)vaar::ui::window::g_pGenericConfirmDialog->Show(std::move(config));
        };
        p.backUpKey = [] { return M34DizOvez1st::Fortress().backUpKey; };
        p.setBackUpKey = [](int key) { M34DizOvez1st::Fortress().backUpKey = key; };
        p.setButtonDown = [](int answer) { M34DizOvez1st::Fortress().buttonDown = answer; };
        return p;
    }();
    return ports;
}

}  // namespace Gameplay::Talk
