#pragma once
// What the skinned draws of a frame bind at replay, and where their data is
// kept between recording and staging. Shared by the renderer's translation
// units only.
//
// Replay binds a skinned command's vertices from its own vertexBuffer (a
// mesh block, or the frame's arena), the bone rows from BoneBuffer() and, for
// a projected shadow, the terrain heights from TerrainHeightBuffer(); it
// drops every skinned command of a frame whose staging failed
// (SkinnedStagingSucceeded() false).

#include <cstdint>

#include "Render/Renderer/SkinnedMeshData.h"

struct SDL_GPUBuffer;

namespace Render::SdlGpu {

[[nodiscard]] vaar::SkinnedMeshCache& SkinnedMeshes();
[[nodiscard]] vaar::BonePaletteRecorder& BoneRows();

/// The storage buffer holding this frame's bone rows; null before any.
[[nodiscard]] SDL_GPUBuffer* BoneBuffer();
/// The terrain height storage buffer; null until heights were handed over.
[[nodiscard]] SDL_GPUBuffer* TerrainHeightBuffer();
/// Whether terrain heights of some version were handed over.
[[nodiscard]] bool TerrainHeightsValid();
/// The staging flag of the frame's last staging: false when its bone rows or
/// cached meshes could not be staged.
[[nodiscard]] bool SkinnedStagingSucceeded();

/// Frame start: empties the bone rows and forgets the last palette.
void ResetSkinnedFrameData();
/// Frame start: forgets the keys of the distinct-draw counter.
void ForgetSkinnedDrawKeys();
/// After each submitted frame: frees mesh ranges whose frames have passed.
void FreeDueSkinnedMeshes(std::uint64_t submittedFrames);
/// Releases every buffer of skinned meshes, bones and terrain (shutdown).
void DestroySkinnedData();

}  // namespace Render::SdlGpu
