#include "EventTestSupport.h"

#include "Gameplay/Hero/DuelManager.h"
#include "GameLogic/Pets/PetManager.h"
#include "Network/Events/EventHooks.h"
#include "Network/Events/EventRoutes.h"
#include "Network/Events/Factions.h"
#include "Network/Protocol/PacketDispatcher.h"
#include "Network/Protocol/ProtocolTestSupport.h"
#include "UI/Dialogs/ConfirmRequest.h"
#include "UI/Npc/DudeAnswers.h"

namespace vaar::test {

void EventTest::SetUp()
{
    WorldTest::SetUp();
    Network::Events::BindEventRoutes(Network::Protocol::PacketDispatcher::Instance());
    Network::Events::ResetEventHooks();
    auto& hooks = Network::Events::GetEventHooks();
    hooks.sendRequest = [this](const std::string& name) { requests.push_back(name); };
    hooks.showOkBox = [this](const std::wstring& text) { okBoxes.push_back(text); };
    hooks.messageBoxOpen = [this] { return messageBoxOpen; };
    hooks.showWindow = [this](unsigned id, bool show) { windows.push_back({id, show}); };
    hooks.hideAllWindows = [this] { ++hideAlls; };
    Network::Events::ResetFactions();
    g_DuelMgr.Reset();
    giPetManager::Reset();
    UI::Npc::ClearDudeAnswers();
    UI::Dialogs::ClearConfirms();
}

void EventTest::TearDown()
{
    Network::Events::ResetEventHooks();
    UI::Dialogs::ClearConfirms();
    WorldTest::TearDown();
}

std::vector<std::uint8_t> EventTest::Frame(std::uint8_t code, std::vector<std::uint8_t> body)
{
    return MakeFrame(0xC1, code, std::move(body));
}

std::vector<std::uint8_t> EventTest::Padded(std::vector<std::uint8_t> body, std::size_t size)
{
    if (body.size() < size)
        body.resize(size, 0);
    return body;
}

bool EventTest::Refused(const std::string& record) const
{
    for (const std::string& line : log.Lines())
        if (line.find("safe_cast<" + record + ">") != std::string::npos)
            return true;
    return false;
}

std::vector<std::uint8_t> Le32(std::uint32_t value)
{
    return {static_cast<std::uint8_t>(value), static_cast<std::uint8_t>(value >> 8),
            static_cast<std::uint8_t>(value >> 16), static_cast<std::uint8_t>(value >> 24)};
}

std::vector<std::uint8_t> Be32(std::uint32_t value)
{
    return {static_cast<std::uint8_t>(value >> 24), static_cast<std::uint8_t>(value >> 16),
            static_cast<std::uint8_t>(value >> 8), static_cast<std::uint8_t>(value)};
}

}  // namespace vaar::test
