#pragma once
// The registry of per-map behaviours (BaseMap.h).
//
// Start-up creates it with MapProcess::Make, which registers the 14
// behaviours of the newer maps in their fixed order, each with the world
// numbers it serves; it is stored in g_MapProcess before any world loads and
// released at shutdown. From then on:
// - the world-object and character code ends its per-object and
//   per-character steps with the dispatchers below, after its own special
//   cases and the older maps' free routines; a dispatcher offers the call to
//   the behaviour serving the current world (gMapManager.WorldActive, read
//   at the call), CreateObject to every behaviour in order, until one
//   answers true;
// - code that needs one map's behaviour (its music, weather, event state)
//   looks it up by the map's fixed world number and casts it to the class
//   registered for that number.
// Dispatch allocates nothing. Main thread only.

#include <cstdint>
#include <list>
#include <memory>

#include "World/MapProcess/BaseMap.h"

class MapProcess {
public:
    MapProcess() = default;
    MapProcess(const MapProcess&) = delete;
    MapProcess& operator=(const MapProcess&) = delete;
    virtual ~MapProcess();

    /// A registry holding the 14 map behaviours.
    [[nodiscard]] static std::shared_ptr<MapProcess> Make();

    /// Registers the 14 behaviours with their worlds, in table order.
    void Init();
    /// Appends `map` unless a registered behaviour already serves its first
    /// world. `map` must serve at least one world, the first below 84.
    void Register(std::shared_ptr<BaseMap> map);
    /// Removes the first behaviour serving `world`; nothing when none does.
    void UnRegister(ENUM_WORLD world);
    /// Removes every behaviour.
    void Destroy();

    [[nodiscard]] bool FindMap(ENUM_WORLD world) const;
    /// The first behaviour serving `world`. Asking for a world nobody serves
    /// is a programming error: it asserts, and a release build logs it and
    /// answers null. The pointer lives as long as the registration.
    [[nodiscard]] BaseMap* FindBaseMap(ENUM_WORLD world) const;
    [[nodiscard]] BaseMap* GetMap(int world) const { return FindBaseMap(world); }
    [[nodiscard]] std::size_t Count() const { return m_maps.size(); }

    // Dispatchers: the hook's own arguments and result.
    bool LoadMapData();
    bool CreateObject(OBJECT* object);
    /// Each serving behaviour's PlayObjectSound, then its MoveObject.
    bool MoveObject(OBJECT* object);
    bool UpdateObjectEffects(OBJECT* object, BMD* model);
    bool RenderObjectVisual(const OBJECT* object, Render::DrawLook& look, BMD* model);
    bool RenderObjectMesh(const OBJECT* object, Render::DrawLook& look, BMD* model, bool flag = false);
    void RenderAfterObjectMesh(const OBJECT* object, Render::DrawLook& look, BMD* model, bool flag = false);
    void RenderFrontSideVisual();
    bool MoveMonsterVisual(OBJECT* object, BMD* model);
    void MoveBlurEffect(CHARACTER* character, OBJECT* object, BMD* model);
    bool UpdateMonsterEffects(CHARACTER* character, OBJECT* object, BMD* model);
    bool RenderMonsterVisual(const CHARACTER* character, const OBJECT* object, BMD* model);
    bool AttackEffectMonster(CHARACTER* character, OBJECT* object, BMD* model);
    bool SetCurrentActionMonster(CHARACTER* character, OBJECT* object);
    bool ReceiveMapMessage(std::uint8_t code, std::uint8_t subCode, const std::uint8_t* data);

private:
    template <typename Hook>
    bool AskCurrent(Hook&& hook);
    template <typename Hook>
    void TellCurrent(Hook&& hook);

    std::list<std::shared_ptr<BaseMap>> m_maps;
};

/// The registry; set at start-up, released at shutdown.
extern std::shared_ptr<MapProcess> g_MapProcess;
/// The registry g_MapProcess holds; only between start-up and shutdown.
[[nodiscard]] MapProcess& TheMapProcess();
