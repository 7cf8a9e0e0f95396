#include "Render/Renderer/ConsoleCommands.h"

#include <optional>
#include <string_view>

#include <spdlog/spdlog.h>

#include "Core/GraphicsPreferences/GraphicsPreferences.h"
#include "Core/Platform/DebugConsole.h"
#include "Core/Utilities/Log/Log.h"
#include "Render/Renderer/Antialiasing.h"
#include "Render/Renderer/PostProcessing/ConsoleArguments.h"
#include "Render/Renderer/PostProcessing/PostProcessingSettings.h"

namespace Render::Renderer {
namespace {

/// The argument after `name` and a blank, or empty for the name alone; none
/// when the line is another command.
std::optional<std::wstring_view> ArgumentOf(std::wstring_view line, std::wstring_view name)
{
    if (line == name)
        return std::wstring_view{};
    if (line.size() > name.size() && line.substr(0, name.size()) == name && line[name.size()] == L' ')
        return line.substr(name.size() + 1);
    return std::nullopt;
}

template <typename Value, typename Parse, typename Apply>
CvaarConsoleDebug::Handler Command(std::wstring_view name, Parse parse, Apply apply, const char* warning)
{
    return [name, parse, apply, warning](std::wstring_view line) -> std::optional<CvaarConsoleDebug::Result> {
        const std::optional<std::wstring_view> argument = ArgumentOf(line, name);
        if (!argument)
            return std::nullopt;
        if (const std::optional<Value> value = parse(*argument))
            apply(*value);
        else
            SPDLOG_LOGGER_WARN(vaar::log::Get("render"), "{}", warning);
        return CvaarConsoleDebug::Result{CvaarConsoleDebug::Handled, {}};
    };
}

}  // namespace

void AddConsoleCommands(CvaarConsoleDebug& console)
{
    console.AddCommandHandler(Command<std::int32_t>(
        L"$msaa", Antialiasing::ParseCommandArgument, [](std::int32_t samples) { VaarSetAntialiasingPreference(samples); },
        "$msaa expects off, 2, 4 or 8"));
    console.AddCommandHandler(Command<bool>(
        L"$fxaa", PostProcessing::ParseEdgeSmoothingCommand, [](bool on) { VaarSetEdgeSmoothingPreference(on); },
        "$fxaa expects on or off"));
    console.AddCommandHandler(Command<std::int32_t>(
        L"$renderscale", PostProcessing::ParseRenderScaleCommand,
        [](std::int32_t percent) { VaarSetRenderScalePreference(percent); },
        "$renderscale expects a percent from 50 to 100"));
    console.AddCommandHandler(Command<std::int32_t>(
        L"$sharpness", PostProcessing::ParseSharpnessCommand,
        [](std::int32_t amount) { VaarSetSharpnessPreference(amount); }, "$sharpness expects 0 to 100"));
    // The view's own function names the words it takes when it refuses one.
    console.AddCommandHandler([](std::wstring_view line) -> std::optional<CvaarConsoleDebug::Result> {
        const std::optional<std::wstring_view> word = ArgumentOf(line, L"$post view");
        if (!word)
            return std::nullopt;
        (void)PostProcessing::SetPostProcessingView(*word);
        return CvaarConsoleDebug::Result{CvaarConsoleDebug::Handled, {}};
    });
}

}  // namespace Render::Renderer
