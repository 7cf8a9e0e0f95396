#pragma once
// The built-in placement table: every window document's depth and scene.

#include <cstdint>
#include <span>
#include <string_view>

namespace UI::RmlBridge::Internal {

struct Placement {
    std::string_view name;
    float depth;
    std::int32_t scene;  // 0 world only, 1 any scene, 2 follows the scene
};

[[nodiscard]] std::span<const Placement> Placements();

}  // namespace UI::RmlBridge::Internal
