#include "Data/Loading/EffectTextures.h"

#include <array>
#include <cstdint>

#include "Render/Textures/ZzzTexture.h"

namespace {

constexpr std::uint32_t kLinear = 9729;
constexpr std::uint32_t kRepeat = 10497;

struct EffectTexture {
    const wchar_t* name;
    std::uint32_t index;
};

// The water frames (bitmaps 30318 to 30349) join this step when their files
// are named.
constexpr std::array<EffectTexture, 6> kEffectTextures = {{{L"Effect\\Chrome01.jpg", 32042},
                                                           {L"Effect\\Chrome02.jpg", 32216},
                                                           {L"Effect\\Chrome03.jpg", 32267},
                                                           {L"Effect\\Chrome06.jpg", 32268},
                                                           {L"Effect\\Chrome07.jpg", 32269},
                                                           {L"Effect\\Shiny01.jpg", 32113}}};

}  // namespace

void OpenEffectTextures()
{
    for (const EffectTexture& texture : kEffectTextures)
        LoadBitmap(texture.name, texture.index, kLinear, kRepeat);
}
