#include "Render/Drawing/LegacyRenderState.h"

#include <bit>

#include "Render/Drawing/GLCompatShim.h"
#include "Render/Drawing/LegacyCalls.h"
#include "Render/Drawing/LegacyView.h"
#include "Render/Renderer/IVaarRenderer.h"
#include "Render/Renderer/RendererAccess.h"

std::int32_t AlphaBlendType = 0;
bool AlphaTestEnable = false;
bool DepthMaskEnable = false;
bool CullFaceEnable = false;
bool DepthTestEnable = false;
bool TextureEnable = false;
bool TextureStream = false;

namespace {

using Render::Drawing::LegacyCall;
using Render::Drawing::RecordsLegacyCall;
using Switch = void (vaar::IVaarRenderer::*)(bool);

constexpr std::int32_t kGreater = 516;
constexpr std::uint32_t kTexture2D = 3553;
constexpr std::uint32_t kAlphaTest = 3008;
constexpr std::uint32_t kFog = 2912;
constexpr std::uint32_t kBlend = 3042;
constexpr std::uint32_t kLessOrEqual = 515;
constexpr std::uint32_t kColorBufferBit = 0x4000;
constexpr std::uint32_t kDepthBufferBit = 0x100;

/// Calls the renderer only when the cache says the state differs.
void Cached(bool& flag, bool value, Switch operation)
{
    if (flag == value)
        return;
    flag = value;
    (vaar::GetRenderer().*operation)(value);
}

enum class DepthWrites : std::uint8_t { On, Off, Unchanged };

struct BlendShorthand {
    LegacyCall call;
    std::int32_t type;   // AlphaBlendType
    bool blending;       // false: DisableBlend
    vaar::BlendMode mode;
    bool culling;
    bool alphaTest;
    bool fog;
};

void Blend(const BlendShorthand& shorthand, std::int32_t argument, DepthWrites depthWrites)
{
    if (RecordsLegacyCall(shorthand.call, argument))
        return;
    if (AlphaBlendType != shorthand.type) {
        AlphaBlendType = shorthand.type;
        if (shorthand.blending)
            vaar::GetRenderer().SetBlendMode(shorthand.mode);
        else
            vaar::GetRenderer().DisableBlend();
    }
    Cached(CullFaceEnable, shorthand.culling, &vaar::IVaarRenderer::SetCullFace);
    if (depthWrites != DepthWrites::Unchanged)
        Cached(DepthMaskEnable, depthWrites == DepthWrites::On, &vaar::IVaarRenderer::SetDepthMask);
    Cached(AlphaTestEnable, shorthand.alphaTest, &vaar::IVaarRenderer::SetAlphaTest);
    Cached(TextureEnable, true, &vaar::IVaarRenderer::SetTexture2D);
    if (FogEnable)
        vaar::GetRenderer().SetFogEnabled(shorthand.fog);
}

void CachedShorthand(LegacyCall call, bool& flag, bool value, Switch operation)
{
    if (!RecordsLegacyCall(call, 0))
        Cached(flag, value, operation);
}

}  // namespace

void BindTexture(int texture)
{
    if (!RecordsLegacyCall(LegacyCall::BindTexture, texture))
        vaar::GetRenderer().BindTexture(texture);
}

void SetAlphaFuncRef(float reference)
{
    if (!RecordsLegacyCall(LegacyCall::SetAlphaFuncRef, std::bit_cast<std::int32_t>(reference)))
        vaar::GetRenderer().SetAlphaFunc(kGreater, reference);
}

void EnableDepthTest()
{
    CachedShorthand(LegacyCall::EnableDepthTest, DepthTestEnable, true, &vaar::IVaarRenderer::SetDepthTest);
}

void DisableDepthTest()
{
    CachedShorthand(LegacyCall::DisableDepthTest, DepthTestEnable, false, &vaar::IVaarRenderer::SetDepthTest);
}

void EnableDepthMask()
{
    CachedShorthand(LegacyCall::EnableDepthMask, DepthMaskEnable, true, &vaar::IVaarRenderer::SetDepthMask);
}

void DisableDepthMask()
{
    CachedShorthand(LegacyCall::DisableDepthMask, DepthMaskEnable, false, &vaar::IVaarRenderer::SetDepthMask);
}

void EnableCullFace()
{
    CachedShorthand(LegacyCall::EnableCullFace, CullFaceEnable, true, &vaar::IVaarRenderer::SetCullFace);
}

void DisableCullFace()
{
    CachedShorthand(LegacyCall::DisableCullFace, CullFaceEnable, false, &vaar::IVaarRenderer::SetCullFace);
}

void DisableTexture(bool alphaTest)
{
    if (RecordsLegacyCall(LegacyCall::DisableTexture, alphaTest ? 1 : 0))
        return;
    Cached(DepthMaskEnable, true, &vaar::IVaarRenderer::SetDepthMask);
    Cached(AlphaTestEnable, alphaTest, &vaar::IVaarRenderer::SetAlphaTest);
    Cached(TextureEnable, false, &vaar::IVaarRenderer::SetTexture2D);
}

void DisableAlphaBlend()
{
    Blend({LegacyCall::DisableAlphaBlend, 0, false, vaar::BlendMode::Alpha, true, false, true}, 0, DepthWrites::On);
}

void EnableAlphaTest(bool depthMask)
{
    Blend({LegacyCall::EnableAlphaTest, 2, true, vaar::BlendMode::Alpha, false, true, true}, depthMask ? 1 : 0,
          depthMask ? DepthWrites::On : DepthWrites::Unchanged);
}

void EnableAlphaBlend()
{
    Blend({LegacyCall::EnableAlphaBlend, 3, true, vaar::BlendMode::Add, false, false, false}, 0, DepthWrites::Off);
}

void EnableAlphaBlendMinus()
{
    Blend({LegacyCall::EnableAlphaBlendMinus, 4, true, vaar::BlendMode::Minus, false, false, true}, 0,
          DepthWrites::Off);
}

void EnableAlphaBlend2()
{
    Blend({LegacyCall::EnableAlphaBlend2, 5, true, vaar::BlendMode::Screen, false, false, true}, 0, DepthWrites::Off);
}

void EnableAlphaBlend3()
{
    Blend({LegacyCall::EnableAlphaBlend3, 6, true, vaar::BlendMode::Alpha, false, false, true}, 0, DepthWrites::Off);
}

void EnableAlphaBlend4()
{
    Blend({LegacyCall::EnableAlphaBlend4, 7, true, vaar::BlendMode::Premultiplied, false, false, true}, 0,
          DepthWrites::Off);
}

void EnableLightMap()
{
    Blend({LegacyCall::EnableLightMap, 1, true, vaar::BlendMode::Modulate, true, false, true}, 0, DepthWrites::On);
}

void BindTextureStream(int texture)
{
    vaar::GetRenderer().BindTexture(texture);
    TextureStream = true;
}

void EndTextureStream()
{
    TextureStream = false;
}

void EnableTexture2D()
{
    vaar_glEnable(kTexture2D);
}

void DisableTexture2D()
{
    vaar_glDisable(kTexture2D);
}

void EnableAlphaTestRaw()
{
    vaar_glEnable(kAlphaTest);
}

void DisableAlphaTestRaw()
{
    vaar_glDisable(kAlphaTest);
}

void EnableFog()
{
    vaar_glEnable(kFog);
}

void DisableFog()
{
    vaar_glDisable(kFog);
}

void EnableBlend()
{
    vaar_glEnable(kBlend);
}

void DisableBlend()
{
    vaar_glDisable(kBlend);
}

void SetBlendFuncAlpha()
{
    vaar_glBlendFunc(770, 771);
}

void SetDepthFuncLEqual()
{
    vaar_glDepthFunc(kLessOrEqual);
}

void ClearColorBuffer()
{
    vaar_glClear(kColorBufferBit);
}

void ClearDepthBuffer()
{
    vaar_glClear(kDepthBufferBit);
}

void ClearColorAndDepthBuffers()
{
    vaar_glClear(kColorBufferBit | kDepthBufferBit);
}

void SetClearColor(float red, float green, float blue, float alpha)
{
    vaar_glClearColor(red, green, blue, alpha);
}

void FlushGL()
{
    vaar_glFlush();
}

namespace Render::Drawing {

void ResetLegacyState()
{
    EnableAlphaTest(true);
    DisableTexture(false);
    DisableDepthTest();
    DisableDepthMask();
    DisableCullFace();
    EnableAlphaBlend();
    DisableAlphaBlend();
    EnableDepthTest();
    BindTexture(0);
    SetAlphaFuncRef(0.25f);
}

void ResetLegacyStateCacheForTests()
{
    AlphaBlendType = 0;
    AlphaTestEnable = false;
    DepthMaskEnable = false;
    CullFaceEnable = false;
    DepthTestEnable = false;
    TextureEnable = false;
    TextureStream = false;
}

}  // namespace Render::Drawing
