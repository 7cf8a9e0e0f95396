#include "Core/Platform/ExitDiagnostics.h"

#include <mutex>

#include <spdlog/spdlog.h>

#include "Core/Utilities/Log/Log.h"

namespace Core::Platform {
namespace {

std::mutex s_mutex;
std::function<int()> s_sceneProvider;

}  // namespace

void NotePlayerChoseToExit()
{
}

void ExitDiagnostics::NoteExitRequest(std::string_view reason)
{
    std::function<int()> provider;
    {
        std::lock_guard lock(s_mutex);
        provider = s_sceneProvider;
    }
    SPDLOG_LOGGER_INFO(vaar::log::Get("core"), "exit requested: {} (scene {})", reason, provider ? provider() : 0);
}

void ExitDiagnostics::SetSceneProvider(std::function<int()> provider)
{
    std::lock_guard lock(s_mutex);
    s_sceneProvider = std::move(provider);
}

}  // namespace Core::Platform
