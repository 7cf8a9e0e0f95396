// The screenshots' wiring to the client: the renderer's read-back, the JPEG
// writer, the system log window, the server title and the user folder.

#include <ctime>

#include "Core/Platform/Folders.h"
#include "Data/ServerList/ServerListData.h"
#include "Engine/Object/Character.h"
#include "Engine/Object/CharacterTable.h"
#include "Network/ServerList/ServerListManager.h"
#include "Render/Renderer/IVaarRenderer.h"
#include "Render/Renderer/RendererAccess.h"
#include "Render/Textures/ZzzTexture.h"
#include "Scenes/Frame/Screenshots.h"
#include "UI/Chat/Chat.h"

namespace Scenes::Screenshots {

namespace {

constexpr int kSystemLine = 3;

}  // namespace

ScreenshotServices ClientScreenshotServices()
{
    ScreenshotServices s;
    s.requestPixels = [] { return vaar::GetRenderer().RequestFramePixels(); };
    s.consumePixels = [](vaar::FramePixels& pixels) { return vaar::GetRenderer().ConsumeFramePixels(pixels); };
    s.cancelPixels = [] { vaar::GetRenderer().CancelFramePixels(); };
    s.writeJpeg = [](const std::wstring& path, int width, int height, const std::uint8_t* rgb, int quality) {
        return WriteJpeg(path.c_str(), width, height, rgb, quality);
    };
    s.addSystemLogLine = [](const std::wstring& line) { UI::Chat::PostSystem(line, kSystemLine); };
    s.serverTitle = [] {
        const CServerListManager* servers = CServerListManager::GetInstance();
        if (servers == nullptr)
            return std::wstring();
        const wchar_t* name = Hero != nullptr ? Hero->Name : nullptr;
        return servers->GetSelectServerTitle(Data::ServerList::ChannelNamePlace::Screenshot, name);
    };
    s.userFolder = [] { return Core::Platform::UserFolder(); };
    s.localTime = [](int (&fields)[5]) {
        const std::time_t now = std::time(nullptr);
        std::tm local{};
        localtime_r(&now, &local);
        fields[0] = local.tm_mon + 1;
        fields[1] = local.tm_mday;
        fields[2] = local.tm_hour;
        fields[3] = local.tm_min;
        fields[4] = local.tm_sec;
    };
    return s;
}

}  // namespace Scenes::Screenshots
