#pragma once
// The render-state vocabulary of the legacy engine: shorthands that put the
// renderer into one of the drawing modes the legacy code knows (opaque,
// alpha-tested, additive, darkening, light-mapped ...), over a process-wide
// cache of the legacy render state so that repeated requests cost nothing.
//
// Every shorthand with a legacy call code first offers itself to the active
// legacy call recorder (LegacyCalls.h); when it was recorded it returns at
// once and neither the cache nor the renderer changes. A cached shorthand
// calls the renderer only when the cache says the state differs; the cache
// is compared, never the renderer. Cache and renderer agree after
// ResetLegacyState or the 3D set-up (BeginOpenglForTarget) has run.
//
// The raw forwarders at the end bypass cache and recorder and go through
// the GL compatibility shim. Main thread only.

#include <cstdint>

/// Which blending shorthand ran last: 0 DisableAlphaBlend (blending off),
/// 1 EnableLightMap, 2 EnableAlphaTest, 3 EnableAlphaBlend (additive),
/// 4 EnableAlphaBlendMinus, 5 EnableAlphaBlend2, 6 EnableAlphaBlend3,
/// 7 EnableAlphaBlend4.
extern std::int32_t AlphaBlendType;
extern bool AlphaTestEnable;
extern bool DepthMaskEnable;
extern bool CullFaceEnable;
extern bool DepthTestEnable;
extern bool TextureEnable;
/// Raised by BindTextureStream, lowered by EndTextureStream.
extern bool TextureStream;

/// Uncached: renderer BindTexture.
void BindTexture(int texture);
/// Uncached: renderer SetAlphaFunc(516 greater, reference).
void SetAlphaFuncRef(float reference);
void EnableDepthTest();
void DisableDepthTest();
void EnableDepthMask();
void DisableDepthMask();
void EnableCullFace();
void DisableCullFace();
/// Depth writes on, alpha test as asked, texturing off; blending and
/// culling are left alone.
void DisableTexture(bool alphaTest = false);

/// Blending shorthands: each sets its blend (when the last one differs),
/// culling and depth writes, the alpha test (on only for EnableAlphaTest),
/// texturing on, and, while FogEnable is set, fog (off only for the
/// additive EnableAlphaBlend).
void DisableAlphaBlend();
/// Leaves depth writes as they are unless `depthMask` asks for them.
void EnableAlphaTest(bool depthMask = true);
void EnableAlphaBlend();
void EnableAlphaBlendMinus();
void EnableAlphaBlend2();
void EnableAlphaBlend3();
void EnableAlphaBlend4();
void EnableLightMap();

/// Binds a texture for streamed drawing; never recorded.
void BindTextureStream(int texture);
void EndTextureStream();

// Raw forwarders through the GL compatibility shim.
void EnableTexture2D();
void DisableTexture2D();
void EnableAlphaTestRaw();
void DisableAlphaTestRaw();
/// The renderer's fog; FogEnable is not touched.
void EnableFog();
void DisableFog();
void EnableBlend();
void DisableBlend();
void SetBlendFuncAlpha();
void SetDepthFuncLEqual();
void ClearColorBuffer();
void ClearDepthBuffer();
void ClearColorAndDepthBuffers();
void SetClearColor(float red, float green, float blue, float alpha);
void FlushGL();

namespace Render::Drawing {

/// Drives every cached flag through both its values, so that afterwards
/// cache and renderer agree: blending off, culling, depth writes and depth
/// test on, alpha test off, texturing on, texture 0 bound, alpha reference
/// 0.25. Recorded as its ten calls while a recorder is active.
void ResetLegacyState();

/// The cache and the stream flag back at their start (all false, blend 0),
/// without a renderer call: for tests.
void ResetLegacyStateCacheForTests();

}  // namespace Render::Drawing
