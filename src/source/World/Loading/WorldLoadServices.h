#pragma once
// What the world loading asks of subsystems whose own code is not in the
// tree yet: each entry is a function that may be empty ("nothing to do").
// The client fills them at start-up where the owner exists; tests set their
// own and call ResetWorldLoadServices after. Main thread only.

#include <functional>
#include <string>

namespace World::Loading {

struct WorldLoadServices {
    /// Releases the NPC and the monster models of the previous world.
    std::function<void()> deleteNpcs;
    std::function<void()> deleteMonsters;
    /// Removes every personal shop title but the hero's.
    std::function<void()> removeShopTitlesExceptHero;
    /// Loads the login scene's camera walk script (a path below the data root).
    std::function<void(const std::wstring& path)> loadCameraWalkScript;
    /// Whether the mini map window exists, and reloads its images from a
    /// world folder ("World41").
    std::function<bool()> miniMapExists;
    std::function<void(const std::wstring& folder)> reloadMiniMap;
};

[[nodiscard]] WorldLoadServices& Services();
void ResetWorldLoadServices();

}  // namespace World::Loading
