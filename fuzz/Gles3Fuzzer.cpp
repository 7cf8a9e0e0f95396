// Random bytes through what the GLES3 helpers take from outside: the
// browser page's query string (Gles3QueryValue, ChooseGles3SkinningMode,
// Gles3KeepsSkinnedRestPoses), and numbers through the rectangle, strip and
// terrain helpers.
// Input: the first byte chooses; 0 reads the rest as a query string whose
// first '\n' (when present) ends a parameter name to look up, any other
// value reads the rest as 32-bit numbers.
// Built with clang's libFuzzer; see VAAR_BUILD_FUZZERS.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

#include "Render/Renderer/Gles3/Gles3Query.h"
#include "Render/Renderer/Gles3/Gles3TerrainTexels.h"
#include "Render/Renderer/Gles3/Gles3Transforms.h"
#include "Render/Renderer/Gles3/Gles3Vertices.h"

namespace {

bool Within(std::string_view part, std::string_view whole)
{
    return part.empty() || (part.data() >= whole.data() && part.data() + part.size() <= whole.data() + whole.size());
}

void Query(std::string_view text)
{
    std::string_view name = "skinning";
    std::string_view query = text;
    if (const std::size_t newline = text.find('\n'); newline != std::string_view::npos) {
        name = text.substr(0, newline);
        query = text.substr(newline + 1);
    }
    if (!Within(vaar::Gles3QueryValue(query, name), query))
        __builtin_trap();

    const std::string_view skinning = vaar::Gles3QueryValue(query, "skinning");
    const vaar::Gles3SkinningChoice choice = vaar::ChooseGles3SkinningMode(text, query);
    const bool cpu = choice.mode == vaar::Gles3SkinningMode::Cpu;
    if (cpu != (choice.source == "?skinning=cpu"))
        __builtin_trap();
    if (choice.mode != vaar::Gles3SkinningMode::Cpu && choice.mode != vaar::Gles3SkinningMode::Gpu)
        __builtin_trap();
    if (choice.source != "default" && skinning.size() != 3)
        __builtin_trap();

    if (vaar::Gles3KeepsSkinnedRestPoses(query) == (vaar::Gles3QueryValue(query, "keptSkin") == "0"))
        __builtin_trap();
}

void Numbers(const std::uint8_t* data, std::size_t size)
{
    std::int32_t v[9] = {};
    std::memcpy(v, data, std::min(size, sizeof v));
    (void)vaar::ResolveGles3WindowRect(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7],
                                       static_cast<vaar::Gles3RectRounding>(v[8] & 1));
    (void)vaar::ResolveGles3SceneViewport(v[0], v[1], v[2], v[3], v[4], v[5]);

    std::vector<std::uint16_t> indices;
    vaar::BuildGles3QuadStripIndices(static_cast<std::uint32_t>(v[0]) & 0x3FFFF, indices);
    if (indices.size() % 6 != 0)
        __builtin_trap();

    static const std::vector<float> texels = [] {
        std::vector<float> heights(vaar::kGles3TerrainCells, 1.0f);
        std::vector<std::uint16_t> attributes(vaar::kGles3TerrainCells, 0);
        attributes[300] = 0x40;
        std::vector<float> built;
        (void)vaar::BuildGles3TerrainTexels(heights, attributes, built);
        return built;
    }();
    float x = 0.0f;
    float y = 0.0f;
    std::memcpy(&x, &v[1], sizeof x);
    std::memcpy(&y, &v[2], sizeof y);
    (void)vaar::SampleGles3TerrainTexels(texels, x, y, 2.0f, true);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    if (data[0] == 0)
        Query(std::string_view(reinterpret_cast<const char*>(data + 1), size - 1));
    else
        Numbers(data + 1, size - 1);
    return 0;
}
