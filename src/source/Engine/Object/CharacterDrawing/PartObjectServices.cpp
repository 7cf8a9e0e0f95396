#include "Engine/Object/CharacterDrawing/CharacterEffectServices.h"

#include "Engine/Object/Character.h"
#include "Engine/Object/CharacterTable.h"
#include "Engine/Object/WorldObjects/ObjectDrawing.h"
#include "Engine/Object/WorldObjects/PartObjectDrawing.h"

namespace Engine::Object {
namespace {

constexpr int kTextured = 2;

}  // namespace

void UsePartObjectDrawing()
{
    CharacterEffectServices& s = GetCharacterEffectServices();
    // A character's body draws on the pose the animation made for it; a body
    // without one is posed by the world objects' drawing.
    s.renderObject = [](OBJECT& o, int selected, int mode) {
        const CHARACTER* c = CharacterOfObject(&o);
        if (c != nullptr && o.BoneTransform != nullptr)
            ::RenderPartObject(&o, o.Type, c->PartLight, o.Alpha, kTextured);
        else
            ::RenderObject(&o, false, selected, mode);
    };
    s.calcObjectAnimation = [](OBJECT& o, int selected) { (void)::Calc_ObjectAnimation(&o, false, selected); };
    s.renderPartObject = [](OBJECT& o, int model, const _PART_t* part, const float* light, float alpha, int, int flags,
                            int, bool) {
        // The armour carries the body's cloths into the ground shadow.
        const CHARACTER* c = CharacterOfObject(&o);
        const bool armour = c != nullptr && part == &c->BodyParts[BODYPART_ARMOR];
        ::RenderPartObject(&o, model, light, alpha, flags, armour);
    };
    s.beginShadowPass = [](int mode) { ::BeginShadowPass(mode); };
    s.endShadowPass = [] { ::EndShadowPass(); };
    s.renderLinkedPart = [](const CHARACTER&, int type, const float* light, float alpha, int, int flags, bool) {
        ::RenderLinkedPartModel(type, light, alpha, flags);
    };
    ::InstallClothShadowReader();
}

}  // namespace Engine::Object
