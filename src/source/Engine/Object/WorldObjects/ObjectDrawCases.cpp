#include "Engine/Object/WorldObjects/ObjectDrawCases.h"

#include <cmath>

#include "Core/Shell/FrameTiming.h"
#include "Engine/Object/Object.h"
#include "Engine/Object/WorldObjects/ObjectDrawing.h"
#include "Engine/Object/WorldObjects/WorldObjectHooks.h"
#include "Render/Drawing/LegacyRenderState.h"
#include "Render/Models/ModelLimits.h"
#include "Render/Models/ModelTable.h"
#include "Render/Models/ZzzBMD.h"
#include "Render/Terrain/ZzzLodTerrain.h"
#include "World/MapManager/MapManager.h"

namespace {

constexpr int kChrome = 32042;
constexpr int kDarkType = 128;

// The per-draw values taken from the object.
struct Look {
    float alpha = 1.0f;
    int blendMesh = -1;
    float blendLight = 1.0f;
    float u = 0.0f;
    float v = 0.0f;
    int hiddenMesh = -1;
};

struct Draw {
    OBJECT& o;
    BMD& m;
    Look look;
    int mode;

    void Light(float r, float g, float b)
    {
        m.LightColor[0] = r;
        m.LightColor[1] = g;
        m.LightColor[2] = b;
    }
    void LightFromObject(float factor = 1.0f) { Light(o.Light[0] * factor, o.Light[1] * factor, o.Light[2] * factor); }
    void Body(int flags, int texture = -1)
    {
        m.RenderBody(flags, look.alpha, look.blendMesh, look.blendLight, look.u, look.v, look.hiddenMesh, texture);
    }
    void BodyWith(int flags, float alpha, int blendMesh, float blendLight, float u, float v, int hidden,
                  int texture = -1)
    {
        m.RenderBody(flags, alpha, blendMesh, blendLight, u, v, hidden, texture);
    }
    void Mesh(int mesh, int flags, int texture = -1)
    {
        m.RenderMesh(mesh, flags, look.alpha, look.blendMesh, look.blendLight, look.u, look.v, texture);
    }
    void MeshWith(int mesh, int flags, float alpha, int blendMesh, float blendLight, float u, float v,
                  int texture = -1)
    {
        m.RenderMesh(mesh, flags, alpha, blendMesh, blendLight, u, v, texture);
    }
    void Stream(int mesh) { m.ScrolledMesh = static_cast<std::uint8_t>(mesh); }
};

float Time()
{
    return static_cast<float>(WorldTime);
}

int TimeMs()
{
    return static_cast<int>(WorldTime);
}

bool NoGroundShadowHere()
{
    return gMapManager.WorldActive == 10 || gMapManager.InRuzivu() ||
           Engine::Object::WorldObjects::IsRezoScene();
}

void GroundShadow(Draw& d, int blendMesh, int hiddenMesh, int first, int end, bool checkPlace, bool onTerrain)
{
    if (checkPlace && NoGroundShadowHere())
        return;
    if (onTerrain)
        d.m.Origin[2] = RequestTerrainHeight(d.o.Position[0], d.o.Position[1]);
    EnableAlphaTest();
    d.m.RenderBodyShadow(blendMesh, hiddenMesh, first, end);
}

// Early cases: only while the object is not dark. True when drawn.
bool EarlyCase(Draw& d)
{
    OBJECT& o = d.o;
    const float t = Time();
    switch (o.Type) {
    case 219: case 220:
        d.BodyWith(o.SubType == 1 ? 130 : 66, d.look.alpha, 0, d.look.blendLight, d.look.u, d.look.v,
                   d.look.hiddenMesh);
        return true;
    case 222: case 223: case 500:
        d.LightFromObject(d.look.alpha);
        d.Body(66);
        return true;
    case 406:
        // The third Revuzuz stage draws its summons itself (its map hook).
        d.LightFromObject();
        d.Mesh(0, 2);
        d.Mesh(1, 66);
        d.Mesh(2, 66);
        d.Light(1, 1, 1);
        return true;
    case 418:
        d.BodyWith(2, d.look.alpha, d.look.blendMesh, d.look.blendLight, d.look.u, d.look.v, 0);
        d.MeshWith(0, 2, 0.7f, 0, d.look.blendLight * 3.0f, d.look.u, -0.004f * t);
        return true;
    case 419:
        d.Light(0.3f, 0.3f, 1.0f);
        for (int i = 0; i < 3; ++i)
            d.m.Angles[i] = o.Angle[i];
        d.MeshWith(0, 2, d.look.alpha, 0, d.look.blendLight, d.look.u, -0.0004f * t);
        return true;
    case 420:
        d.MeshWith(0, 2, 0.7f, 0, 0.35f + 0.002f * std::sin(0.0002f * t), -0.0004f * t, 0.0004f * t);
        return true;
    case 424: case 425: case 426:
        if (o.Type == 424)
            o.SubType < 2 ? d.Light(0.1f, 0.4f, 0.6f) : d.Light(0.1f, 0.2f, 0.9f);
        else if (o.Type == 425)
            d.Light(0.5f, 0.5f, 0.9f);
        else
            d.Light(0.4f, 0.5f, 1.0f);
        d.BodyWith(2, d.look.alpha, d.look.blendMesh, d.look.blendLight, d.look.u, d.look.v, -1);
        return true;
    case 501: case 502:
        d.LightFromObject(d.look.alpha);
        d.BodyWith(66, d.look.alpha, 1, d.look.blendLight, d.look.u, -static_cast<float>(TimeMs() % 2000) * 0.0001f,
                   d.look.hiddenMesh);
        return true;
    case 553:
        d.Mesh(0, 2);
        d.Light(0.3f, 0.4f, 1.0f);
        d.Mesh(1, 66);
        return true;
    case 856: {
        d.Light(1, 1, 1);
        d.Mesh(0, 2);
        d.Mesh(1, 2);
        d.Mesh(2, 2);
        const float s = (std::sin(0.0015f * t) + 1.0f) * 0.35f;
        d.Light(s, s, s);
        d.Mesh(0, 66, 32433);
        return true;
    }
    default: return false;
    }
}

// Steps 6 to 9: map objects and plain models. True when handled.
bool PlainCase(Draw& d)
{
    OBJECT& o = d.o;
    const int world = gMapManager.WorldActive;
    const int tm = TimeMs();
    if (gMapManager.IsDevoduRedore()) {
        switch (o.Type) {
        case 39: case 41: d.Mesh(1, 2); d.Mesh(0, 66); return true;
        case 46: d.Mesh(0, 2); d.Mesh(1, 2); d.Mesh(2, 66); return true;
        case 67: case 68: d.Body(2); d.Body(70); return true;
        case 64: case 65: case 66: case 80: return true;  // drawn in the after-character pass
        default: break;
        }
    }
    switch (o.Type) {
    case 324: d.Body(2); return true;
    case 362:
        d.Body(2);
        d.Light(1, 1, 1);
        d.BodyWith(4, 0.5f, d.look.blendMesh, d.look.blendLight, d.look.u * 5.0f, d.look.v * 2.0f, d.look.hiddenMesh,
                   kChrome);
        return true;
    case 363:
        if (o.SubType == 0) {
            d.LightFromObject();
            d.Body(2, kChrome);
        } else if (o.SubType == 1) {
            d.Light(0.4f, 0.5f, 1.0f);
            d.Body(66, kChrome);
        }
        return true;
    case 490: d.Body(1); return true;
    case 706:
        d.Light(1, 1, 1);
        d.Body(2);
        d.Stream(0);
        d.Light(0.4f, 0.6f, 1.0f);
        d.Body(66, kChrome);
        d.Stream(255);
        return true;
    case 227:
        if (o.SubType == 1) {
            if (world == 65) {
                d.Body(2);
            } else {
                d.Light(0.2f, 0.2f, 0.2f);
                d.Body(66);
            }
            return true;
        }
        d.Light(1, 1, 1);
        d.Body(2);
        d.Light(1.0f, 0.8f, 0.3f);
        for (int mesh = 12; mesh <= 15; ++mesh)
            d.Mesh(mesh, 68);
        GroundShadow(d, -1, -1, 8, 9, true, false);
        return true;
    case 385: case 386: case 387: case 388:
        d.m.BeginRender(d.look.alpha);
        d.Stream(0);
        d.Light(1, 1, 1);
        if (o.Type == 388) {
            d.Mesh(0, 2);
            d.Mesh(0, 70);
            d.Mesh(1, 2);
        } else {
            d.Mesh(0, 2);
            d.Mesh(1, 2);
            d.Mesh(1, 70);
            if (o.CurrentAction == 4)
                d.Mesh(1, 70);
        }
        d.Stream(255);
        d.m.EndRender();
        GroundShadow(d, -1, -1, 255, 255, true, false);
        return true;
    case 331: d.LightFromObject(); d.Body(2); return true;
    default: break;
    }
    if (o.Type >= 168 && o.Type <= 175) {
        d.Light(4.8f, 4.8f, 4.8f);
        d.Body(2);
        d.Light(1, 1, 1);
        return true;
    }
    if (world == 4 && (o.Type == 3 || o.Type == 4 || o.Type == 19 || o.Type == 20)) {
        d.Body(2);
        d.Stream(255);
        d.Stream(o.Type <= 4 ? 1 : 2);
        d.Light(1.0f, 0.2f, 0.1f);
        d.Body(2, kChrome);
        d.Stream(255);
        return true;
    }
    if (world == 4 && o.Type == 23) {
        d.Body(2);
        return true;
    }
    if (world == 8 && o.Type == 81) {
        d.Mesh(0, 2);
        d.Mesh(0, 68, kChrome);
        return true;
    }
    if (world == 0 && o.Type == 105) {
        d.Mesh(0, 2);
        d.Mesh(1, 2);
        d.Mesh(2, 2);
        d.MeshWith(3, 2, d.look.alpha, 3, d.look.blendLight, d.look.u, d.look.v);
        return true;
    }
    if (gMapManager.InDederUvover() && (o.Type == 28 || o.Type == 29)) {
        d.m.BeginRender(d.look.alpha);
        d.Body(2);
        d.m.EndRender();
        GroundShadow(d, d.look.blendMesh, 2, -1, -1, false, true);
        return true;
    }
    if ((world == 3 && o.Type == 376) || (world == 55 && o.Type == 90)) {
        world == 3 ? d.Light(0.8f, 0.8f, 0.8f) : d.Light(1, 1, 1);
        d.Stream(0);
        d.Mesh(0, 128);
        return true;
    }
    (void)tm;
    return false;
}

void BuffLight(Draw& d)
{
    const bool b55 = d.o.Buff.isBuff(55);
    const bool b56 = d.o.Buff.isBuff(56);
    if (b55 && b56)
        d.Light(0.3f, 1.0f, 0.8f);
    else if (b55)
        d.Light(0.3f, 1.0f, 0.5f);
    else if (b56 || d.o.Buff.isBuff(86))
        d.Light(0.3f, 0.5f, 1.0f);
}

// Step 12: the built-in model cases; the generic pass for every other type.
void BuiltInCase(Draw& d)
{
    OBJECT& o = d.o;
    const float t = Time();
    switch (o.Type) {
    case 1126:
        d.Light(1, 1, 1);
        d.m.BeginRender(d.look.alpha);
        for (int mesh = 4; mesh >= 0; --mesh)
            d.Mesh(mesh, 2);
        d.m.EndRender();
        return;
    case 1154:
        d.Light(0.5f, 0.5f, 0.8f);
        for (int mesh = 0; mesh < d.m.NumMeshes; ++mesh) {
            d.Mesh(mesh, 2);
            d.Mesh(mesh, 68, kChrome);
        }
        return;
    case 1167: {
        d.Body(2);
        const float glow = (1.0f + std::sin(0.001f * t)) * 0.2f;
        d.MeshWith(1, 66, glow, 1, glow, d.look.u, d.look.v);
        return;
    }
    case 725: case 726: case 727: case 728: case 734:
        if (d.mode == 0) {
            d.Body(2);
            return;
        }
        if (o.Type == 725) {
            d.Light(1, 1, 1);
            for (int mesh = 0; mesh < 3; ++mesh) {
                d.Mesh(mesh, 2);
                d.Mesh(mesh, 68, kChrome);
            }
        } else if (o.Type == 726) {
            d.Light(1, 1, 1);
            d.Mesh(0, 2, 32233);
            d.Mesh(2, 2, 32235);
        } else if (o.Type == 727) {
            d.Light(1, 1, 1);
            d.Mesh(0, 2, 32234);
            d.Mesh(1, 2, 32233);
        } else if (o.Type == 728) {
            d.Light(1, 1, 1);
            d.BodyWith(2, d.look.alpha, d.look.blendMesh, d.look.blendLight, d.look.u, d.look.v, 1, 32232);
        } else {
            d.Light(0.1f, 0.1f, 0.1f);
            d.BodyWith(2, d.look.alpha, d.look.blendMesh, d.look.blendLight, d.look.u, d.look.v, 1);
            d.Light(1.0f, 0.1f, 0.1f);
            d.Mesh(1, 2);
        }
        return;
    case 733:
        d.Light(1, 1, 1);
        d.Body(2);
        d.Light(0.9f, 0.8f, 1.0f);
        d.Body(68, 32043);
        return;
    case 736:
        d.Stream(0);
        d.Light(1, 1, 1);
        d.Body(66, kChrome);
        d.Stream(255);
        d.Light(0.6f, 0.6f, 0.6f);
        d.Body(2);
        return;
    case 740:
        if (o.CurrentAction != 6 && static_cast<float>(o.CreateTime) + 1000.0f <= t) {
            d.Body(2);
            d.Light(1, 1, 1);
            d.Body(68, kChrome);
            d.Light(0.3f, 0.3f, 1.0f);
            d.Body(72, kChrome);
        }
        return;
    case 741:
        if (o.CurrentAction != 6)
            d.Body(2);
        return;
    case 742:
        d.Body(2);
        d.MeshWith(2, 2, d.look.alpha, 2, 1.0f, d.look.u, d.look.v);
        return;
    case 318: case 319:
        if (o.SubType == 2 || o.SubType == 3) {
            o.SubType == 2 ? d.Light(0.1f, 0.3f, 0.6f) : d.Light(0.1f, 0.6f, 0.3f);
            d.Body(68, kChrome);
        } else {
            d.Body(2);
            d.Light(1, 1, 1);
            d.Body(68, kChrome);
            d.Light(0.3f, 0.3f, 1.0f);
            d.Body(72, kChrome);
        }
        return;
    case 351: case 352:
        if (o.HiddenMesh == 99 && o.Visible)
            return;
        if (o.Type == 351)
            d.Light(1, 1, 1);
        d.Body(2);
        if (o.Type == 351 && o.SubType <= 1) {
            d.Light(1.0f, 0.2f, 0.1f);
            d.BodyWith(68, d.look.alpha, d.look.blendMesh, 1.0f, d.look.u, d.look.v, d.look.hiddenMesh);
        }
        return;
    case 317:
        if (o.SubType == 1) {
            d.BodyWith(4160, d.look.alpha, d.look.blendMesh, d.look.blendLight, d.look.u, d.look.v, 1);
            d.Body(2);
        } else {
            d.Body(2);
        }
        return;
    case 364:
        if (o.SubType == 0) {
            d.Light(0.3f, 0.6f, 1.0f);
            d.Body(2);
            d.Body(68);
        } else {
            d.Body(2);
        }
        return;
    case 200:
        d.Body(2);
        d.BodyWith(68, d.look.alpha, d.look.blendMesh, d.look.blendLight, -0.0002f * t, d.look.v, -1);
        return;
    case 201:
        d.Stream(0);
        d.Light(1.0f, 0.4f, 0.4f);
        d.BodyWith(66, d.look.alpha, d.look.blendMesh, d.look.blendLight,
                   -static_cast<float>(TimeMs() % 2000) * 0.0005f, d.look.v, d.look.hiddenMesh);
        d.Stream(255);
        return;
    case 210:
        d.Body(2);
        d.Light(1.0f, 0.4f, 0.2f);
        d.Body(2112);
        return;
    case 731:
        d.BodyWith(2, d.look.alpha, d.look.blendMesh, d.look.blendLight, d.look.u, d.look.v, 1);
        d.MeshWith(1, 1026, 0.5f, d.look.blendMesh, d.look.blendLight, d.look.u, d.look.v);
        d.Mesh(1, 1026);
        return;
    case 1165:
        d.MeshWith(0, 2, d.look.alpha, d.look.blendMesh, 2.0f, d.look.u, d.look.v);
        d.MeshWith(0, 131074, 0.25f, d.look.blendMesh, d.look.blendLight, d.look.u, d.look.v);
        d.BodyWith(2, 0.8f, d.look.blendMesh, 2.0f, d.look.u, d.look.v, 0);
        return;
    case 722:
        if (o.SubType != 1) {
            d.Body(2);
            return;
        }
        d.m.BeginRender(d.look.alpha);
        d.Mesh(0, 66, 32173);
        d.Mesh(1, 66, 32172);
        for (int pass = 0; pass < 2; ++pass)
            d.MeshWith(2, 66, d.look.alpha, d.look.blendMesh, 1.0f + 0.01f * std::sin(0.002f * t), d.look.u,
                       d.look.v);
        d.m.EndRender();
        return;
    case 444:
        d.BodyWith(2, d.look.alpha, d.look.blendMesh, d.look.blendLight, d.look.u, d.look.v, -1);
        d.BodyWith(131136, d.look.alpha, d.look.blendMesh, d.look.alpha, d.look.u, d.look.v, d.look.hiddenMesh);
        return;
    case 445:
        if (d.look.alpha < 0.7f) {
            d.MeshWith(0, 66, d.look.alpha, d.look.blendMesh, d.look.alpha, d.look.u, d.look.v);
            d.MeshWith(2, 66, d.look.alpha, d.look.blendMesh, d.look.alpha, d.look.u, d.look.v);
        } else {
            d.Mesh(0, 2);
            d.Mesh(2, 2);
        }
        d.Light(0, 0, 0);
        d.Mesh(1, 2);
        return;
    case 637: case 638:
        d.LightFromObject(6.0f);
        d.Body(66);
        return;
    case 640:
        d.LightFromObject(6.0f);
        d.Mesh(0, 66, o.SubType == 1 ? 32471 : -1);
        return;
    case 642: {
        const float a = d.look.alpha;
        const float v = -static_cast<float>(TimeMs() % 2000) * 0.0001f;
        d.Light(a, 0.8f * a, 0.2f * a);
        d.MeshWith(0, 66, a, d.look.blendMesh, d.look.blendLight, d.look.u, v);
        d.MeshWith(2, 66, a, d.look.blendMesh, d.look.blendLight, d.look.u, v);
        d.Light(a, 0.2f * a, 0.1f * a);
        d.MeshWith(1, 66, a, d.look.blendMesh, d.look.blendLight, d.look.u, v);
        return;
    }
    case 634:
        if (o.SubType >= 1 && o.SubType <= 5) {
            d.LightFromObject(o.SubType == 1 ? 5.0f : o.SubType == 2 ? 15.0f : 1.0f);
            d.Mesh(0, 66, o.SubType == 2 ? -1 : 32472);
        } else {
            d.Body(2);
        }
        return;
    case 353: case 354:
        if (o.SubType == 1) {
            d.Light(1, 1, 1);
            d.Body(2);
            d.Light(1.0f, 0.2f, 0.1f);
            d.BodyWith(68, d.look.alpha, d.look.blendMesh, 1.0f, d.look.u, d.look.v, d.look.hiddenMesh);
        } else if (o.SubType == 2 || o.SubType == 3) {
            d.Light(0.5f, 1.0f, 0.3f);
            d.Body(2);
        } else {
            d.Body(2);
        }
        d.Light(1, 1, 1);
        return;
    case 1177: case 1179: case 1180:
        if (o.Type == 1177 && o.CurrentAction == 6)
            return;
        d.Mesh(0, 2);
        d.Mesh(2, 2);
        d.Mesh(3, 2);
        d.MeshWith(1, 2, d.look.alpha, 1, 0.5f, d.look.u, d.look.v);
        return;
    case 1169: case 1170: case 1171: case 1172: case 1173: case 1174: case 1175: case 1176: {
        // The two ground auroras belong to the siege code's aurora drawing.
        d.BodyWith(2, 0.9f, d.look.blendMesh, d.look.blendLight, d.look.u, d.look.v, d.look.hiddenMesh);
        const float red = d.m.LightColor[0];
        d.Light(red / 2.0f, red / 4.0f, red / 4.0f);
        d.BodyWith(66, 0.9f, d.look.blendMesh, d.look.blendLight, d.look.u, d.look.v, d.look.hiddenMesh);
        return;
    }
    case 396: return;
    case 393: case 397: case 398: case 399: case 400: case 9580: case 9581: case 9582:
        d.LightFromObject();
        d.Body(66);
        return;
    case 394: case 395:
        d.LightFromObject();
        d.Body(2);
        return;
    default: d.Body(2); return;
    }
}

void Trailer(Draw& d)
{
    OBJECT& o = d.o;
    if (o.Buff.isBuff(56))
        d.BodyWith(2, d.look.alpha, -2, 1.0f, d.look.u, d.look.v, d.look.hiddenMesh);
    if (o.Buff.isBuff(86)) {
        d.Light(0.3f, 0.5f, 1.0f);
        d.BodyWith(2, d.look.alpha, -2, 1.0f, d.look.u, d.look.v, d.look.hiddenMesh);
    }
    const float t = Time();
    switch (o.Type) {
    case 717: {
        d.m.BeginRender(d.look.alpha);
        const int seventh = d.m.TextureBitmaps != nullptr && d.m.NumMeshes > 6 ? d.m.TextureBitmaps[6] : -1;
        d.MeshWith(0, 2, d.look.alpha, d.look.blendMesh, 0.5f + 0.3f * std::sin(0.002f * t), d.look.u, d.look.v,
                   seventh);
        d.MeshWith(3, 68, d.look.alpha, 3, d.look.blendLight, d.look.u,
                   -static_cast<float>(static_cast<int>(t) % 100) * 0.01f);
        d.m.EndRender();
        break;
    }
    case 1121: case 1122: d.Mesh(0, 66); break;
    case 285: case 286:
        d.Light(1, 1, 1);
        d.BodyWith(66, d.look.alpha, -2, 1.0f, d.look.u, d.look.v, d.look.hiddenMesh);
        break;
    default: break;
    }
}

}  // namespace

void Draw_RenderObject(OBJECT* object, bool /*transform*/, int /*select*/, int mode, const ObjectGhost* ghost)
{
    if (object == nullptr || Models == nullptr || object->Type < 0 || object->Type >= kModelSlotCount)
        return;
    OBJECT& o = *object;
    Draw d{o, Models[o.Type], {}, mode};
    d.look = {ghost != nullptr ? ghost->Alpha : o.Alpha, o.BlendMesh, o.BlendMeshLight, o.BlendMeshTexCoordU,
              o.BlendMeshTexCoordV, o.HiddenMesh};
    if (d.look.hiddenMesh == -2)
        return;

    if (mode == 10) {
        // The siege groups' visibility of cloaked bodies belongs to the siege code.
        d.Light(1, 1, 1);
        for (int mesh = 0; mesh < d.m.NumMeshes; ++mesh)
            d.MeshWith(mesh, 16448, 0.5f, d.look.blendMesh, d.look.blendLight, d.look.u * 8.0f, d.look.v * 2.0f,
                       32216);
        return;
    }

    bool skipEarly = false;
    if (gMapManager.WorldActive == 10 && o.Type == 711)
        d.Light(0.02f, 0.05f, 0.15f);
    if (gMapManager.InRaduzIvovud() && o.Type == 698) {
        d.Light(0.0f, 0.3f, 1.0f);
        skipEarly = true;
    }

    if (o.RenderType != kDarkType && !skipEarly) {
        if (o.Type == 707 && mode != 0)
            d.Light(0.0f, 0.0f, 1.0f);
        else if (EarlyCase(d))
            return;
    }
    if (o.RenderType == kDarkType) {
        d.Body(130);
        return;
    }
    if (PlainCase(d))
        return;
    BuffLight(d);

    const auto& hooks = Engine::Object::WorldObjects::Hooks();
    const bool taken = hooks.renderMesh != nullptr && hooks.renderMesh(o, mode);
    if (!taken)
        BuiltInCase(d);
    Trailer(d);
}

void LittleSantaLight(int type, float colour[3])
{
    struct Row {
        float r, g, b;
    };
    static constexpr Row kRows[8] = {{0.5f, 0.5f, 0.0f}, {0.3f, 0.8f, 0.4f}, {0.8f, 0.1f, 0.1f}, {0.3f, 0.3f, 0.8f},
                                     {0.9f, 0.9f, 0.9f}, {0.9f, 0.9f, 0.9f}, {0.8f, 0.4f, 0.0f}, {0.9f, 0.5f, 0.7f}};
    if (type < 1169 || type > 1176)
        return;
    const Row& row = kRows[type - 1169];
    colour[0] = row.r;
    colour[1] = row.g;
    colour[2] = row.b;
}
