#include "Engine/Object/WorldObjects/PartObjectDrawing.h"

#include <cstdint>
#include <vector>

#include "Engine/Object/Object.h"
#include "Engine/Object/PhysicsCloth.h"
#include "Engine/Object/WorldObjects/ObjectDrawing.h"
#include "Render/Models/Drawing/GroundShadows.h"
#include "Render/Models/ModelTable.h"
#include "Render/Models/ZzzBMD.h"

namespace {

constexpr float kInvisibleAlpha = 0.01f;
constexpr std::uint16_t kCloakedBuff = 18;
constexpr int kChromeFlags = 16448;
constexpr int kChromeBitmap = 32216;

BMD* LoadedModel(int type)
{
    if (Models == nullptr || type < 0 || type >= kModelSlotCount)
        return nullptr;
    BMD* model = &Models[type];
    return model->NumMeshes > 0 ? model : nullptr;
}

void Light(BMD& model, const float* light)
{
    model.LightingOn = false;
    for (int i = 0; i < 3; ++i)
        model.LightColor[i] = light != nullptr ? light[i] : 1.0f;
}

}  // namespace

void RenderPartObject(OBJECT* owner, int modelType, const float* light, float alpha, int renderFlags, bool withCloth)
{
    BMD* model = LoadedModel(modelType);
    // A part this faint draws nothing at all, not even its shadow.
    if (owner == nullptr || model == nullptr || !(alpha > kInvisibleAlpha))
        return;
    const float (*bones)[3][4] = DrawnPose(owner);
    if (bones == nullptr)
        return;
    model->HeightOffset = 0.0f;
    model->PlayingAction = owner->CurrentAction;
    model->Scale = owner->Scale;
    for (int i = 0; i < 3; ++i)
        model->Origin[i] = owner->Position[i];
    Light(*model, light);
    model->Transform(bones, nullptr, nullptr, nullptr, true);
    if (DrawsShadow(owner)) {
        const bool cloth = withCloth && owner->Cloth != nullptr && owner->ClothCount > 0;
        model->RenderBodyShadow(-1, ShadowPassHiddenMesh() == -2 ? owner->HiddenMesh : ShadowPassHiddenMesh(), -1,
                                -1, cloth ? owner->Cloth : nullptr, cloth ? owner->ClothCount : 0);
        return;
    }
    if (owner->Buff.isBuff(kCloakedBuff)) {
        // A cloaked owner shows only a chrome ghost of its parts.
        const float white[3] = {1.0f, 1.0f, 1.0f};
        Light(*model, white);
        model->RenderBody(kChromeFlags, 0.5f, -1, 1.0f, owner->BlendMeshTexCoordU * 8.0f,
                          owner->BlendMeshTexCoordV * 2.0f, owner->HiddenMesh, kChromeBitmap);
        return;
    }
    model->RenderBody(renderFlags, alpha, -1, 1.0f, 0.0f, 0.0f, owner->HiddenMesh);
}

void RenderLinkedPartModel(int modelType, const float* light, float alpha, int renderFlags)
{
    BMD* model = LoadedModel(modelType);
    if (model == nullptr || g_pActiveBoneTransform == nullptr)
        return;
    Light(*model, light);
    model->Transform(g_pActiveBoneTransform, nullptr, nullptr, nullptr, true);
    if (InShadowPass()) {
        model->RenderBodyShadow();
        return;
    }
    model->RenderBody(renderFlags, alpha);
}

void InstallClothShadowReader()
{
    Render::ModelDrawing::SetClothReader(
        [](void* clothes, int index, std::vector<float>& positions, int& rows, int& columns) {
            const CPhysicsCloth& cloth = static_cast<const CPhysicsCloth*>(clothes)[index];
            if (!cloth.IsBuilt() || cloth.Particles().empty())
                return false;
            positions = cloth.Particles();
            rows = cloth.Rows;
            columns = cloth.Columns;
            return true;
        });
}
