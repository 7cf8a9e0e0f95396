#pragma once
// The behaviour of one newer map: the hooks through which the world-object
// and character code lets a map add its own objects, monster looks and
// effects. The registry (MapProcess.h) owns one instance per such map and
// offers each hook call to the behaviour that serves the current world.
//
// A hook answers true when it handled the call; the registry then asks no
// later behaviour and, for the mesh, attack-effect and attack-action hooks,
// the caller skips its own default work. The default bodies handle nothing,
// so a class overrides only the hooks it needs. Main thread only.

#include <cstdint>
#include <vector>

#include "World/MapManager/MapManager.h"

struct OBJECT;
struct PARTICLE;
class CHARACTER;
class BMD;

namespace Render {
struct DrawLook;
}

class BaseMap {
public:
    BaseMap() = default;
    BaseMap(const BaseMap&) = delete;
    BaseMap& operator=(const BaseMap&) = delete;
    virtual ~BaseMap() = default;

    /// Appends `world` unless the list already holds it.
    void AddWorld(ENUM_WORLD world);
    /// Whether the list holds `world` (a walk from the front).
    [[nodiscard]] bool ServesWorld(ENUM_WORLD world) const;
    /// The served worlds in the order they were added.
    [[nodiscard]] const std::vector<ENUM_WORLD>& Worlds() const { return m_worlds; }

    virtual bool LoadMapData() { return false; }
    virtual bool CreateObject(OBJECT* /*object*/) { return false; }
    virtual bool MoveObject(OBJECT* /*object*/) { return false; }
    virtual bool UpdateObjectEffects(OBJECT* /*object*/, BMD* /*model*/) { return false; }
    virtual bool RenderObjectVisual(const OBJECT* /*object*/, Render::DrawLook& /*look*/, BMD* /*model*/)
    {
        return false;
    }
    /// True when the mesh was drawn here (the caller then skips its own).
    virtual bool RenderObjectMesh(const OBJECT* /*object*/, Render::DrawLook& /*look*/, BMD* /*model*/,
                                  bool /*flag*/)
    {
        return false;
    }
    virtual void RenderAfterObjectMesh(const OBJECT* /*object*/, Render::DrawLook& /*look*/, BMD* /*model*/,
                                       bool /*flag*/)
    {
    }
    virtual void RenderFrontSideVisual() {}
    virtual bool MoveMonsterVisual(OBJECT* /*object*/, BMD* /*model*/) { return false; }
    virtual void MoveBlurEffect(CHARACTER* /*character*/, OBJECT* /*object*/, BMD* /*model*/) {}
    virtual bool UpdateMonsterEffects(CHARACTER* /*character*/, OBJECT* /*object*/, BMD* /*model*/) { return false; }
    virtual bool RenderMonsterVisual(const CHARACTER* /*character*/, const OBJECT* /*object*/, BMD* /*model*/)
    {
        return false;
    }
    /// True when the map drew the attack (the generic attack effects are skipped).
    virtual bool AttackEffectMonster(CHARACTER* /*character*/, OBJECT* /*object*/, BMD* /*model*/) { return false; }
    /// True when the map chose the attack action.
    virtual bool SetCurrentActionMonster(CHARACTER* /*character*/, OBJECT* /*object*/) { return false; }
    virtual bool CreateWeather(PARTICLE* /*particle*/) { return false; }
    virtual void PlayObjectSound(OBJECT* /*object*/) {}
    virtual bool ReceiveMapMessage(std::uint8_t /*code*/, std::uint8_t /*subCode*/, const std::uint8_t* /*data*/)
    {
        return false;
    }

private:
    std::vector<ENUM_WORLD> m_worlds;
};
