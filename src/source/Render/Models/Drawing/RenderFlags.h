#pragma once
// The render flags every legacy caller passes to BMD::RenderBody and
// BMD::RenderMesh, and the masks model drawing tests them with.

inline constexpr int MESH_FLAT_COLOR = 0x1;
inline constexpr int MESH_TEXTURE = 0x2;
inline constexpr int MESH_SLOW_DRIFT = 0x4;
inline constexpr int MESH_STILL_SHINE = 0x8;
inline constexpr int MESH_LIGHT_MAP = 0x10;
inline constexpr int MESH_BLACK = 0x20;
inline constexpr int MESH_GLOW = 0x40;
inline constexpr int MESH_DARKEN = 0x80;
inline constexpr int MESH_FAST_SWEEP = 0x200;
inline constexpr int MESH_WAVE = 0x400;
inline constexpr int MESH_FOLLOWS_LIGHT = 0x800;
inline constexpr int MESH_SWIRL = 0x1000;
inline constexpr int MESH_NO_DEPTH_TEST = 0x2000;
inline constexpr int MESH_STRONG_SWIRL = 0x4000;
inline constexpr int MESH_OIL_SHEEN = 0x8000;
inline constexpr int MESH_STRIPES = 0x10000;
inline constexpr int MESH_VERY_SLOW_DRIFT = 0x20000;
inline constexpr int MESH_CULL_BACK = 0x40000;
inline constexpr int MESH_NO_CULL = 0x80000;

/// The nine shine (look motion) flags.
inline constexpr int MESH_SHINE_MASK = 0x3DA0C;
/// Shines drawn additively, with MESH_GLOW.
inline constexpr int MESH_ADDITIVE_SHINE_MASK = 0x25840;
/// Flags whose corners need skinned normals.
inline constexpr int MESH_NORMALS_MASK = 0x3DE0C;
/// Flags only the CPU path draws.
inline constexpr int MESH_CPU_ONLY_MASK = 0x420;

namespace Render::ModelDrawing {

/// Bitmaps of the shine textures.
inline constexpr int kChrome01Bitmap = 32042;
inline constexpr int kShiny01Bitmap = 32113;
inline constexpr int kChrome02Bitmap = 32216;
inline constexpr int kChrome06Bitmap = 32268;
/// The hidden-texture mark of the model texture loader.
inline constexpr int kHiddenTextureBitmap = 30566;
/// The first of the 32 water frames.
inline constexpr int kFirstWaterBitmap = 30318;

}  // namespace Render::ModelDrawing
