#include "WorldTestSupport.h"

#include "Data/Buffs/BuffDatabase.h"
#include "Engine/Object/CharacterMachine.h"
#include "Engine/Object/CharacterTable.h"
#include "Engine/Object/CharacterTableServices.h"
#include "Engine/Object/GroundItems.h"
#include "Network/Packets/ServerEvent.h"
#include "Network/Protocol/ProtocolState.h"
#include "Network/World/InWorldHooks.h"
#include "Network/World/WorldHooks.h"
#include "Network/World/WorldRoutes.h"
#include "Network/Protocol/PacketDispatcher.h"
#include "Render/Effects/Pools/EffectRequests.h"
#include "Render/Effects/Pools/Particles.h"
#include "UI/Chat/Chat.h"
#include "UI/Hud/HotKeys.h"
#include "UI/Options/SavedOptions.h"
#include "UI/WindowCore/WindowManager.h"
#include "UI/WindowCore/WindowObject.h"
#include "UI/Windows/WindowSystem.h"
#include "World/MapManager/MapManager.h"

namespace vaar::test {

void WorldTest::SetUp()
{
    ResetProtocolState();
    Network::World::BindWorldRoutes(Network::Protocol::PacketDispatcher::Instance());
    Engine::Object::ResetCharactersForTests();
    Engine::Object::ResetCharacterTableServices();
    auto& services = Engine::Object::GetCharacterTableServices();
    services.createUndefinedMonster = [](int kind, int x, int y, int key, int) {
        return CreateCharacter(key, kind, static_cast<unsigned char>(x), static_cast<unsigned char>(y), 0.0f);
    };
    services.writeMonsterName = [](CHARACTER& c, int) {
        c.ClearDisplayName();
        const wchar_t name[] = L"Zud";
        for (int i = 0; name[i] != L'\0'; ++i)
            c.Name[i] = name[i];
    };
    services.monsterObjectKind = [](int) { return std::uint8_t{2}; };
    Engine::Object::CreateCharacterMachine();
    ClearItems();
    Render::EffectPools::ClearEffectRequests();
    Render::EffectPools::ClearParticles();
    Data::Buffs::BuffDatabase::GetInstance().Clear();
    UI::Chat::ClearSystemLines();
    UI::Hud::ResetHotkeys();
    UI::Options::ResetSaved();
    RainTarget = 0;
    EnableEvent = 0;
    gMapManager.WorldActive = 0;
    Network::World::SendDropItem = -1;

    Network::World::ResetWorldHooks();
    Network::World::ResetInWorldHooks();
    auto& hooks = Network::World::GetWorldHooks();
    hooks.findPath = [this](int, int, int, int, PATH_t& path) {
        path.PathNum = calls.pathFound ? 2 : 0;
        return calls.pathFound;
    };
    hooks.helperAddTarget = [this](int key) { calls.helperTargets.push_back(key); };
    hooks.helperAddItem = [this](int index, int, int) { calls.helperItems.push_back(index); };
    hooks.helperDeleteItem = [this](int index) { calls.helperDeleted.push_back(index); };
    hooks.monsterAppear = [this](CHARACTER& c, int) { calls.appeared.push_back(c.Key); };
    hooks.monsterTeleport = [this](CHARACTER& c, int) { calls.teleported.push_back(c.Key); };
    hooks.startBuffTimer = [this](int buff, std::uint32_t) { calls.timersStarted.push_back(buff); };
    hooks.stopBuffTimer = [this](int buff) { calls.timersStopped.push_back(buff); };
    hooks.rebuildHero = [this](Network::World::HeroRebuild r) { calls.rebuilds.push_back(static_cast<int>(r)); };
    hooks.clearCrownSwitch = [this](int which) {
        calls.crownSwitches.push_back(which);
        return true;
    };
    hooks.browsedShopSlot = [this] { return calls.browsedShopSlot; };
    hooks.removeShopTitle = [this](int key) { calls.shopTitlesRemoved.push_back(key); };
    hooks.removeDroppedItem = [this](int slot) { calls.events.push_back("remove " + std::to_string(slot)); };
    hooks.discardPickedItem = [this] { calls.events.push_back("discard"); };
    hooks.restorePickedItem = [this] { calls.events.push_back("restore"); };
    hooks.sendPingResponse = [this] { ++calls.pings; };
    hooks.deleteBoids = [this] { ++calls.boidDeletes; };
    hooks.showConfirm = [this](const wchar_t* text) { calls.confirms.emplace_back(text); };
    hooks.showOkBox = [this](const wchar_t* text) { calls.okBoxes.emplace_back(text); };
    hooks.keyConfigurationReceived = [this](bool full) { calls.keyConfiguration.push_back(full); };
    log.Clear();
}

void WorldTest::Dispatch(const std::vector<std::uint8_t>& frame)
{
    (void)Network::Protocol::PacketDispatcher::Instance().Dispatch(frame);
}

void WorldTest::TearDown()
{
    Network::World::ResetWorldHooks();
    Network::World::ResetInWorldHooks();
    Engine::Object::ResetCharactersForTests();
    Engine::Object::ResetCharacterTableServices();
    Engine::Object::DestroyCharacterMachine();
    Data::Buffs::BuffDatabase::GetInstance().Clear();
    gMapManager.WorldActive = -1;
}

int WorldTest::SlotOf(int key)
{
    const int slot = FindCharacterIndex(key);
    return slot == kNoCharacterSlot ? -1 : slot;
}

int WorldTest::LiveCount()
{
    int count = 0;
    for (const CHARACTER& c : Engine::Object::CharacterSlots())
        count += c.Object.Live ? 1 : 0;
    return count;
}

void WorldTest::DefineBuff(int buff, int kind)
{
    Data::Buffs::BuffDatabase::GetInstance().Define(
        {static_cast<std::uint8_t>(buff), static_cast<std::uint8_t>(kind)});
}

namespace {

// A window that keeps only the base's state.
class PlainWindow final : public vaar::ui::window::CObject {
public:
    void Render() override {}
    bool UpdateMouseEvent() override { return true; }
    bool UpdateKeyEvent() override { return true; }
    float GetLayerDepth() override { return 1.0f; }
};

}  // namespace

ShownWindows::ShownWindows(std::initializer_list<unsigned> ids)
{
    vaar::ui::window::CSystem& windows = vaar::ui::window::CSystem::GetInstance();
    EXPECT_TRUE(windows.CreateManager());
    for (const unsigned id : ids) {
        m_windows.push_back(std::make_unique<PlainWindow>());
        windows.GetNewUIManager()->AddUIObj(id, m_windows.back().get());
        m_windows.back()->Show(true);
    }
}

ShownWindows::~ShownWindows()
{
    // Each window takes itself out of the manager, which goes last.
    m_windows.clear();
    vaar::ui::window::CSystem::GetInstance().DestroyManager();
}

std::vector<std::uint8_t> Be16(int value)
{
    return {static_cast<std::uint8_t>(value >> 8), static_cast<std::uint8_t>(value & 0xFF)};
}

std::vector<std::uint8_t> Le16(int value)
{
    return {static_cast<std::uint8_t>(value & 0xFF), static_cast<std::uint8_t>(value >> 8)};
}

std::vector<std::uint8_t> NameField(const std::string& name)
{
    std::vector<std::uint8_t> field(10, 0);
    for (std::size_t i = 0; i < name.size() && i < 10; ++i)
        field[i] = static_cast<std::uint8_t>(name[i]);
    return field;
}

void Append(std::vector<std::uint8_t>& to, const std::vector<std::uint8_t>& bytes)
{
    to.insert(to.end(), bytes.begin(), bytes.end());
}

}  // namespace vaar::test
