#pragma once
// Fixed sizes of the model table, the bone palette and the CPU skinning
// scratch.

#include <cstddef>

inline constexpr int kModelSlotCount = 10158;  // slots of the model table
inline constexpr int kMaxBones = 200;  // bone palette, BoneTransform, per-bone scratch
inline constexpr int kCpuSkinMeshes = 50;  // meshes with a CPU skinning row
inline constexpr int kCpuSkinVertices = 15000;  // vertices (and normals) per row
