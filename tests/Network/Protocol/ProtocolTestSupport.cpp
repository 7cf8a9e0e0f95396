#include "Network/Protocol/ProtocolTestSupport.h"

#include <algorithm>

#include <spdlog/sinks/ringbuffer_sink.h>
#include <spdlog/spdlog.h>

#include "Core/Platform/Quit.h"
#include "Core/Utilities/Log/Log.h"
#include "Dotnet/ExpectedDisconnect.h"
#include "Dotnet/PacketIntake.h"
#include "Network/IncomingPacketQueue.h"
#include "Network/Protocol/GameConnection.h"
#include "Network/Protocol/PacketDebugRing.h"
#include "Network/Protocol/PacketDispatcher.h"
#include "Network/Protocol/ProtocolInstall.h"
#include "Network/Protocol/ProtocolState.h"
#include "UI/Chat/Chat.h"
#include "UI/LoginScene/LoginScene.h"

namespace vaar::test {
namespace {

constexpr const char* kChannels[] = {"core", "network", "gamelogic"};

void Ignore(const PacketInfo&) {}

}  // namespace

ProtocolLogCapture::ProtocolLogCapture()
{
    auto sink = std::make_shared<spdlog::sinks::ringbuffer_sink_mt>(512);
    sink->set_pattern("[%n] [%l] %v");
    m_sink = sink;
    for (const char* channel : kChannels)
        vaar::log::Get(channel)->sinks().push_back(m_sink);
}

ProtocolLogCapture::~ProtocolLogCapture()
{
    for (const char* channel : kChannels) {
        auto& sinks = vaar::log::Get(channel)->sinks();
        sinks.erase(std::remove(sinks.begin(), sinks.end(), m_sink), sinks.end());
    }
}

std::vector<std::string> ProtocolLogCapture::Lines() const
{
    auto lines = std::static_pointer_cast<spdlog::sinks::ringbuffer_sink_mt>(m_sink)->last_formatted();
    for (std::string& line : lines) {
        while (!line.empty() && (line.back() == '\n' || line.back() == '\r'))
            line.pop_back();
    }
    return lines;
}

std::size_t ProtocolLogCapture::Count(const std::string& line) const
{
    const auto lines = Lines();
    return static_cast<std::size_t>(std::count(lines.begin(), lines.end(), line));
}

void ProtocolLogCapture::Clear()
{
    auto& sinks = vaar::log::Get("core")->sinks();
    sinks.erase(std::remove(sinks.begin(), sinks.end(), m_sink), sinks.end());
    auto& networkSinks = vaar::log::Get("network")->sinks();
    networkSinks.erase(std::remove(networkSinks.begin(), networkSinks.end(), m_sink), networkSinks.end());
    auto sink = std::make_shared<spdlog::sinks::ringbuffer_sink_mt>(512);
    sink->set_pattern("[%n] [%l] %v");
    m_sink = sink;
    for (const char* channel : kChannels)
        vaar::log::Get(channel)->sinks().push_back(m_sink);
}

void ResetProtocolState()
{
    DeleteSocket();
    g_bGameServerConnected = 0;
    LogIn = 0;
    CurrentProtocolState = 0;
    HeroKey = 0;
    connectErrorDisplayed = false;
    // Handlers that end the session ask the client to quit; the next case
    // starts with a client that runs.
    Core::Platform::ResetQuitRequestForTests();
    Network::Protocol::GetConnectionFlowHooks() = {};
    (void)vaar::net::GlobalExpectedDisconnect().Take();
    Network::IncomingPacketQueue::Instance().Clear();
    Network::IncomingPacketQueue::Instance().DrainTo(Ignore, nullptr, nullptr);
    ClearDebugText();
    UI::Chat::ClearSystemLines();
    UI::LoginScene::ResetForTests();
    (void)SetPacketDispatcher([](std::int32_t, const std::uint8_t* frame, std::int32_t length) {
        ProcessPacket(frame, length);
    });
    auto& dispatcher = Network::Protocol::PacketDispatcher::Instance();
    dispatcher.UnbindAll();
    Network::Protocol::BindBuiltRoutes(dispatcher);
}

std::vector<std::uint8_t> MakeFrame(std::uint8_t kind, std::uint8_t code, std::vector<std::uint8_t> rest,
                                    std::size_t length)
{
    std::vector<std::uint8_t> bytes{kind};
    const bool oneByteLength = (kind & 1) != 0;
    bytes.insert(bytes.end(), oneByteLength ? 1 : 2, 0);
    bytes.push_back(code);
    bytes.insert(bytes.end(), rest.begin(), rest.end());
    if (bytes.size() < length)
        bytes.resize(length, 0);
    const std::size_t size = bytes.size();
    if (oneByteLength) {
        bytes[1] = static_cast<std::uint8_t>(size);
    } else {
        bytes[1] = static_cast<std::uint8_t>(size >> 8);
        bytes[2] = static_cast<std::uint8_t>(size);
    }
    return bytes;
}

}  // namespace vaar::test
