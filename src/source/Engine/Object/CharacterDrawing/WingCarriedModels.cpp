#include "Engine/Object/CharacterDrawing/WingCarriedModels.h"

#include "Core/Random/Random.h"
#include "Engine/Object/Character.h"
#include "Engine/Object/CharacterDrawing/CharacterEffectServices.h"
#include "Engine/Object/CharacterDrawing/LinkedPartDrawing.h"

namespace Engine::Object {

bool RendersWingCarriedModels(const CHARACTER* c)
{
    return c->MonsterIndex == 42 || (c->MonsterIndex >= 132 && c->MonsterIndex <= 134);
}

int WingCarriedModels(const CHARACTER* c, WingCarriedModel (&out)[2])
{
    switch (c->MonsterIndex) {
    case 42:
        out[0] = {287, {0.0f, 0.0f, -40.0f}, false, 9, c->Object.Scale};
        out[1] = {288, {0.0f, -40.0f, 45.0f}, false, 61, 0.9f};
        return 2;
    case 133:
        out[0] = {1225, {0.0f, 0.0f, 0.0f}, true, 1, 0.7f};
        return 1;
    case 134:
        out[0] = {3272, {0.0f, 0.0f, 0.0f}, true, 1, 0.9f};
        return 1;
    default:
        out[0] = {3776, {0.0f, 0.0f, 0.0f}, true, 1, 0.7f};
        return 1;
    }
}

void RenderWingCarriedModels(const CHARACTER* c, bool drawFlag)
{
    static const float white[3] = {1.0f, 1.0f, 1.0f};
    WingCarriedModel entries[2];
    const int count = WingCarriedModels(c, entries);
    for (int i = 0; i < count; ++i) {
        const WingCarriedModel& e = entries[i];
        const LinkedPartLook look{e.Scale, e.Model == 288 ? white : c->PartLight};
        RenderLinkObject(e.Offset[0], e.Offset[1], e.Offset[2], c, &c->Wing, e.Model, 0, 0, e.OnBack, drawFlag, 0,
                         true, e.Bone, &look);
    }
}

void RenderChristmasCompanions(const CHARACTER* c, const float* light, bool drawFlag, int selected)
{
    static_cast<void>(drawFlag);
    auto& services = GetCharacterEffectServices();
    const OBJECT& o = c->Object;
    OBJECT copy = o;
    const Random::DrawnAs alias(&copy, &o);
    static constexpr float kOffsets[3][2] = {{50.0f, 50.0f}, {-50.0f, -50.0f}, {50.0f, -50.0f}};
    for (const auto& offset : kOffsets) {
        copy.Position[0] = o.Position[0] + offset[0];
        copy.Position[1] = o.Position[1] + offset[1];
        copy.Position[2] = services.terrainHeight(copy.Position[0], copy.Position[1]);
        services.renderPartObject(copy, o.SubType, nullptr, light, o.Alpha, 0, 2, selected, false);
    }
}

}  // namespace Engine::Object
