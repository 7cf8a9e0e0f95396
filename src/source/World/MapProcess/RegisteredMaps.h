#pragma once
// The classes of the 14 registered map behaviours. Each serves its worlds
// and, until its map's own behaviour is built, overrides no hook: it claims
// nothing, so the generic code handles everything in its worlds. Lookups
// cast a registry entry to the class registered for that world number.

#include <memory>

#include "World/MapProcess/BaseMap.h"

/// The shape every registered behaviour shares: a Make() factory returning
/// a shared reference after Init(), non-virtual Init() and Destroy(), the
/// destructor calling Destroy(). A class that gives itself a Destroy() of
/// its own calls it from its own destructor (this one only reaches the
/// empty one here: the class part is gone by then).
template <typename Derived>
class RegisteredMap : public BaseMap {
public:
    [[nodiscard]] static std::shared_ptr<Derived> Make()
    {
        auto map = std::make_shared<Derived>();
        map->Init();
        return map;
    }
    ~RegisteredMap() override { Destroy(); }

    void Init() {}
    void Destroy() {}
};

/// A registered map that requests background music.
template <typename Derived>
class RegisteredMusicMap : public RegisteredMap<Derived> {
public:
    /// Requests the map's music (the game plays none).
    void PlayBGM() {}
};

namespace EPOCH4A {
class CGM_Rivaziv final : public RegisteredMusicMap<CGM_Rivaziv> {};
}  // namespace EPOCH4A

class CGMSantaTown final : public RegisteredMusicMap<CGMSantaTown> {};
class CGM_PK_Field final : public RegisteredMusicMap<CGM_PK_Field> {};
class CGMDuelArena final : public RegisteredMusicMap<CGMDuelArena> {};
class CGMZivudeZevizo1 final : public RegisteredMusicMap<CGMZivudeZevizo1> {};
class CGMZivudeZevizo2 final : public RegisteredMap<CGMZivudeZevizo2> {};
class CGMZivudeZevizo3 final : public RegisteredMap<CGMZivudeZevizo3> {};
class CGMZivudeZevizo4 final : public RegisteredMap<CGMZivudeZevizo4> {};
class GMVizaroGuardian1 final : public RegisteredMusicMap<GMVizaroGuardian1> {};
class GMVizaroGuardian2 final : public RegisteredMusicMap<GMVizaroGuardian2> {};
class GMVizaroGuardian3 final : public RegisteredMusicMap<GMVizaroGuardian3> {};
class GMVizaroGuardian4 final : public RegisteredMusicMap<GMVizaroGuardian4> {};
class GMUnitedMarketPlace final : public RegisteredMusicMap<GMUnitedMarketPlace> {};
class CGMDovezez1 final : public RegisteredMusicMap<CGMDovezez1> {};
