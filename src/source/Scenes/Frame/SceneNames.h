#pragma once
// The scene numbers' names for logs and diagnostics, and the count of scene
// entries since start.

#include <cstdint>
#include <string_view>

enum class EGameScene : std::int32_t {
    ServerList = 0,
    Intro = 1,
    Login = 2,
    Loading = 3,
    CharacterSelect = 4,
    World = 5,
};

namespace Scenes {

struct SceneNames {
    std::string_view key;          // "login", "world", ...; "unknown" for other numbers
    std::string_view displayName;  // "Login", "In game", ...; "Unknown" for other numbers
};

[[nodiscard]] SceneNames NamesOf(EGameScene scene);

}  // namespace Scenes

namespace vaar::scenes {

/// How many times a scene was entered since start, and the last scene seen.
struct SceneEntries {
    std::uint64_t count = 0;
    int lastScene = 0;
};

/// The process's record; the scene update keeps it. Main thread.
[[nodiscard]] SceneEntries& TheSceneEntries();

}  // namespace vaar::scenes
