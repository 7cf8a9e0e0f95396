// Random bytes through what post-processing reads from outside: a grading
// table picture as its loader decodes a file's bytes, and the arguments of
// the console's image commands.
// Input: the first byte chooses; 0 decodes the rest as a table picture, any
// other value reads the rest as wide characters (two bytes each) and hands
// them to every argument parser.
// Built with clang's libFuzzer; see VAAR_BUILD_FUZZERS.

#include <cstddef>
#include <cstdint>
#include <string>

#include "Data/Content/Content.h"
#include "Render/Renderer/Antialiasing.h"
#include "Render/Renderer/PostProcessing/ConsoleArguments.h"
#include "Render/Renderer/PostProcessing/GradingTable.h"

namespace {

void DecodeTable(const std::uint8_t* data, std::size_t size)
{
    Content::Stream stream = Content::OpenMemoryStream(std::string(reinterpret_cast<const char*>(data), size));
    const Render::PostProcessing::GradingTableResult result = Render::PostProcessing::DecodeGradingTable(std::move(stream));
    if (result.status == Render::PostProcessing::GradingTableStatus::Loaded &&
        result.pixels.size() != Render::PostProcessing::kGradingTableBytes)
        __builtin_trap();
    if (result.status != Render::PostProcessing::GradingTableStatus::Loaded && !result.pixels.empty())
        __builtin_trap();
}

void ParseArguments(const std::uint8_t* data, std::size_t size)
{
    std::wstring text;
    for (std::size_t i = 0; i + 1 < size; i += 2)
        text.push_back(static_cast<wchar_t>(data[i] | data[i + 1] << 8));
    if (const auto scale = Render::PostProcessing::ParseRenderScaleCommand(text); scale && (*scale < 50 || *scale > 100))
        __builtin_trap();
    if (const auto sharpness = Render::PostProcessing::ParseSharpnessCommand(text);
        sharpness && (*sharpness < 0 || *sharpness > 100))
        __builtin_trap();
    (void)Render::PostProcessing::ParseEdgeSmoothingCommand(text);
    if (const auto samples = Render::Antialiasing::ParseCommandArgument(text);
        samples && *samples != 1 && *samples != 2 && *samples != 4 && *samples != 8)
        __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    if (data[0] == 0)
        DecodeTable(data + 1, size - 1);
    else
        ParseArguments(data + 1, size - 1);
    return 0;
}
