#include "Data/Loading/BasicData.h"

#include <array>
#include <cstdint>

#include "Render/Textures/GlobalBitmap.h"
#include "Render/Textures/ZzzTexture.h"

namespace {

constexpr std::uint32_t kLinear = 9729;
constexpr std::uint32_t kRepeat = 10497;

struct BasicTexture {
    const wchar_t* name;
    std::uint32_t index;
};

// The effect textures of the basic data step. The water frames (bitmaps
// 30318 to 30349) join when their files are named.
constexpr std::array<BasicTexture, 6> kEffectTextures = {{{L"Effect\\Chrome01.jpg", 32042},
                                                          {L"Effect\\Chrome02.jpg", 32216},
                                                          {L"Effect\\Chrome03.jpg", 32267},
                                                          {L"Effect\\Chrome06.jpg", 32268},
                                                          {L"Effect\\Chrome07.jpg", 32269},
                                                          {L"Effect\\Shiny01.jpg", 32113}}};

}  // namespace

void OpenBasicDataSteps()
{
    for (const BasicTexture& texture : kEffectTextures)
        LoadBitmap(texture.name, texture.index, kLinear, kRepeat);
}

void LoadBasicData()
{
    Bitmaps.BeginLoadBatch(0);
    OpenBasicDataSteps();
    Bitmaps.EndLoadBatch();
    Bitmaps.LogTextureFilteringSummary("startup");
}
