#pragma once
// The model table and the shared bone and skinning scratch of the legacy
// model code. Storage is defined in ModelTable.cpp; main thread only unless
// a declaration says otherwise.

#include <cstdint>

#include "Render/Models/ModelLimits.h"

class BMD;

/// The model table: kModelSlotCount records indexed by model type, created
/// by AllocateModelSlots; null before and after.
extern BMD* Models;

/// Creates the table once (later calls keep it); DestroyModelSlots frees it.
void AllocateModelSlots();
void DestroyModelSlots();

/// Default destination of BMD::Animation.
extern float BoneTransform[kMaxBones][3][4];
/// How many matrices of BoneTransform the last evaluation into it wrote.
extern int BoneTransformWrittenEnd;
/// Root transform of the calling thread's last evaluation without a parent.
extern thread_local float ParentMatrix[3][4];

/// Global bone scale of rotated vertex offsets (1 normally).
extern float BoneScale;
/// The last skin stamp handed out.
extern std::int32_t g_SkinStampCounter;
/// The bone matrices in use for drawing and their version.
extern const float (*g_pActiveBoneTransform)[3][4];
extern std::int32_t g_BoneTransformVersion;
void SetActiveBoneTransform(const float (*bones)[3][4]);

/// Called with a model whose data is released (`lastUser`: no other record
/// shares it) or swapped, so that drawing can drop what it keeps of that
/// data in the renderer; null for none. Installed by the drawing library.
extern void (*g_ModelDataReleaseHook)(BMD& model, bool lastUser);

/// CPU skinning rows: one per mesh 0..49.
extern float VertexTransform[kCpuSkinMeshes][kCpuSkinVertices][3];
extern float NormalTransform[kCpuSkinMeshes][kCpuSkinVertices][3];
extern float IntensityTransform[kCpuSkinMeshes][kCpuSkinVertices];
extern float LightTransform[kCpuSkinMeshes][kCpuSkinVertices][3];
