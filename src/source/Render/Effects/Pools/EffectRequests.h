#pragma once
// The requests that game code makes of the effect and joint pools and the
// particle deletes: create one at an object, delete those of a type (and
// owner and kind). Particles are created in the particle pool (Particles.h).
//
// Least form: the pools are not built yet, so every request is kept, in
// order, as a record that tests and the debug view read back; nothing is
// drawn. The legacy names forward here. Main thread only.

#include <cstdint>
#include <string_view>
#include <vector>

struct OBJECT;

namespace Render::EffectPools {

enum class RequestKind : std::uint8_t {
    CreateEffect = 0,
    DeleteEffect = 1,
    CreateJoint = 2,
    DeleteJoint = 3,
    DeleteParticle = 5,
    TeleportEnd = 6,
    StatDownLightsCreate = 7,
    StatDownLightsDelete = 8,
    /// A particle named by its symbol, before the catalogue gives its number.
    CreateParticle = 9,
    /// A bomb explosion; subType 1 with smoke.
    Bomb = 10,
};

/// One request as made. `owner` only names the object (never dereferenced);
/// `subType` is -1 for a delete of every kind.
struct EffectRequest {
    RequestKind kind = RequestKind::CreateEffect;
    int type = 0;
    int subType = 0;
    float scale = 0.0f;
    const OBJECT* owner = nullptr;
    float position[3] = {};
    /// The type's symbol (such as MODEL_ICE) when the caller named it so;
    /// the symbols' numeric codes arrive with the effect type catalogue.
    std::string_view symbol;
    /// A number the effect carries for its owner (a table slot or a key).
    int carried = 0;
};

/// Every request since the last ClearEffectRequests, oldest first.
[[nodiscard]] const std::vector<EffectRequest>& EffectRequests();
void ClearEffectRequests();
/// How many requests of `kind` (and `type`, when not -1) were made.
[[nodiscard]] int CountEffectRequests(RequestKind kind, int type = -1);
/// How many requests of `kind` named `symbol` were made.
[[nodiscard]] int CountEffectRequests(RequestKind kind, std::string_view symbol);

void Request(const EffectRequest& request);

/// How many created effects and joints the least-form pools keep as live
/// (the sizes of the legacy pools); creations beyond are recorded but refused.
inline constexpr int kMaxLiveEffects = 3000;
inline constexpr int kMaxLiveJoints = 500;

}  // namespace Render::EffectPools

/// The amount of rain (0..90) the leaves and weather pool moves toward.
extern int RainTarget;

/// Creates an effect of `type` at `position` owned by `owner` (may be null).
void CreateEffect(int type, const float position[3], const OBJECT* owner, int subType = 0, float scale = 1.0f);
/// Deletes the effects of `type` owned by `owner`, of `subType` (-1 every kind).
void DeleteEffect(int type, const OBJECT* owner, int subType = -1);
void CreateJoint(int type, const float position[3], const OBJECT* owner, int subType, float scale);
void DeleteJoint(int type, const OBJECT* owner, int subType = -1);
/// Deletes the first live particle of `type`.
void DeleteParticle(int type);
/// The teleport-in effect on the object.
void CreateTeleportEnd(const OBJECT* object);
/// A bomb explosion at `position`, with or without its smoke.
void CreateBomb(const float position[3], bool smoke);
/// Whether an effect of `type` owned by `owner` and of `subType` (-1 any) was
/// created and not deleted since.
[[nodiscard]] bool SearchEffect(int type, const OBJECT* owner, int subType = -1);
/// The same for joints.
[[nodiscard]] bool SearchJoint(int type, const OBJECT* owner, int subType = -1);
