#include "Render/Models/ModelTable.h"

#include "Render/Models/ZzzBMD.h"

BMD* Models = nullptr;

float BoneTransform[kMaxBones][3][4];
int BoneTransformWrittenEnd = 0;
thread_local float ParentMatrix[3][4];

float BoneScale = 1.0f;
std::int32_t g_SkinStampCounter = 0;
const float (*g_pActiveBoneTransform)[3][4] = nullptr;
std::int32_t g_BoneTransformVersion = 0;
void (*g_ModelDataReleaseHook)(BMD& model, bool lastUser) = nullptr;

float VertexTransform[kCpuSkinMeshes][kCpuSkinVertices][3];
float NormalTransform[kCpuSkinMeshes][kCpuSkinVertices][3];
float IntensityTransform[kCpuSkinMeshes][kCpuSkinVertices];
float LightTransform[kCpuSkinMeshes][kCpuSkinVertices][3];

void AllocateModelSlots()
{
    if (Models == nullptr)
        Models = new BMD[kModelSlotCount];
}

void DestroyModelSlots()
{
    delete[] Models;
    Models = nullptr;
}

void SetActiveBoneTransform(const float (*bones)[3][4])
{
    g_pActiveBoneTransform = bones;
    ++g_BoneTransformVersion;
}
