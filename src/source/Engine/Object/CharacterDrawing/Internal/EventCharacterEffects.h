#pragma once
// The looks of two event models in the per-frame character effect pass: the
// lunar rabbit (807) with its walk, hurt and death sounds and its burst of
// rice cakes when it dies, and the blossom spirit (1165) with its petals and
// sparks.

struct OBJECT;

namespace Engine::Object {

void SpawnEventModelEffects(OBJECT& o);

}  // namespace Engine::Object
