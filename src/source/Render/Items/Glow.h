#pragma once
// Item glow levels: how strongly an item model glows at an item level. Until
// the per-model glow table arrives, a model glows at its item level (0 to
// 15). Stateless; any thread.

namespace Render::Items::Glow {

/// The glow level of item model `modelType` at item level `itemLevel`.
[[nodiscard]] int GetLevel(int modelType, int itemLevel);

}  // namespace Render::Items::Glow
