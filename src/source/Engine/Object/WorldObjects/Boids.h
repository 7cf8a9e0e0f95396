#pragma once
// The boids: a small population of ambient creatures the server knows
// nothing about (birds, butterflies, bats) that flock around the hero, land
// near a standing hero and vanish when the hero walks away; and the fish
// that swim in the water near the hero.
//
// A frame: the world scene moves them (MoveBoids), culls them inside the
// world culling (CullBoids) and draws them in its two boid passes
// (RenderBoids false, then true); the event packets clear them
// (DeleteBoids). Everything stops while the all-effects option is off.
// Main thread only.

#include <functional>
#include <span>

struct OBJECT;

inline constexpr int kMaxBoids = 40;
inline constexpr int kMaxFishs = 10;

/// Moves, spawns and frees the boids of the current world.
void MoveBoids();
/// Marks the boids in view.
void CullBoids();
/// Draws the boids whose late flag equals `late`.
void RenderBoids(bool late);
/// Frees every boid place.
void DeleteBoids();
/// Moves, spawns and frees the fish of the current world.
void MoveFishs();
/// Draws the fish in view.
void RenderFishs();
/// One flocking turn of boid `self` among `boids`, weighted by `weight`:
/// apart from neighbours closer than 80, toward the look-ahead points of
/// those closer than 400.
void MoveBoid(OBJECT& boid, int self, std::span<OBJECT> boids, float weight);
/// The forward flight of one boid after its own movement, and its release
/// when it strays from the hero.
void MoveBoidGroup(OBJECT& boid, int index);

namespace Engine::Object::WorldObjects {

/// The 40 boid places.
[[nodiscard]] std::span<OBJECT> BoidPlaces();
/// The 10 fish places.
[[nodiscard]] std::span<OBJECT> FishPlaces();

/// What the boids ask of the options: whether the all-effects option is on.
/// Least form: on.
struct BoidServices {
    std::function<bool()> renderAllEffects;
};
[[nodiscard]] BoidServices& GetBoidServices();
void ResetBoidServices();

/// Whether boids move and draw at all.
[[nodiscard]] bool BoidsEnabled();

}  // namespace Engine::Object::WorldObjects

namespace Engine::AI::BoidSteering {

/// Adds the unit vector of (dx, dy) to the sums; nothing for a zero or
/// non-finite vector.
void AddDirection(float dx, float dy, float& sumX, float& sumY);
/// `angle` turned toward `target` by at most step x weight (weight clamped
/// to 0..1).
[[nodiscard]] float TurnTowards(float angle, float target, float step, float weight);

}  // namespace Engine::AI::BoidSteering

namespace Engine::AI::BirdLanding {

/// Whether the hero stands still enough for a bird to land by it.
[[nodiscard]] bool IsHeroStill(int action, bool playerModel);
/// Whether a tile of terrain attribute `attribute` takes a landing bird.
[[nodiscard]] bool CanLandOn(int attribute);

}  // namespace Engine::AI::BirdLanding
