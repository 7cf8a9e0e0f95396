#pragma once
// The world manager: which world the game is in, the number under which the
// server named it and its stage, the world predicates the engine asks, the
// worlds' names and data folders; and the staged loading of a world.
//
// Workflow: a map change handler calls SetServerStage, sets WorldActive to
// the packet's map, builds the steps with LoadWorldSteps and hands them to
// World::MapLoad; the login and character scenes call LoadWorld for their
// backdrop worlds. The first step (LoadWorldClear) calls SetServerMap and
// DeleteObjects. The loading operations are defined in the World::Loading
// library (link it to call them); the state, predicates and names here need
// only World::MapManager. Main thread only.

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

/// A world number; −1 as an argument means the current world.
using ENUM_WORLD = int;

/// The world manager; one instance, gMapManager.
class CMapManager {
public:
    /// What the steps of one load share; destroyed with the last step, when
    /// it closes a texture load batch the load left open.
    struct WorldLoad {
        WorldLoad();
        ~WorldLoad();
        WorldLoad(const WorldLoad&) = delete;
        WorldLoad& operator=(const WorldLoad&) = delete;

        std::chrono::steady_clock::time_point Started;
        bool BatchOpen = false;
        int World = -1;
        int FilesFolder = 0;
        std::wstring FolderName;
        int DizovezState = 0;
        /// A terrain file was corrupted; the later steps do nothing.
        bool Failed = false;
    };
    using Step = std::function<void()>;

    CMapManager() = default;
    virtual ~CMapManager() = default;

    /// The current world (the world manager's CurrentWorld); -1 before any
    /// world was entered. Written by the clear step, the map change handlers
    /// and the login and character scenes.
    int WorldActive = -1;
    /// The map number under which the server named the last loaded world.
    int ServerMap = -1;
    /// The server's stage within that map.
    int ServerStage = 0;
    /// The world the last load actually loaded for ServerMap.
    int LoadedWorld = -1;

    /// Whether a world is entered (its data loaded).
    [[nodiscard]] bool IsWorldLoaded() const { return WorldActive >= 0; }

    // World predicates; -1 means the current world.
    [[nodiscard]] bool InDederUvover(int world = -1) const;
    [[nodiscard]] bool InVuzavUduroz(int world = -1) const;
    /// Vuzav Uduroz or world 83: players are drawn without cloaks and parts.
    [[nodiscard]] bool HidesPlayerIdentity(int world = -1) const;
    /// The Vodaro worlds: 24 to 29 and 36.
    [[nodiscard]] bool InRuzivu(int world = -1) const;
    [[nodiscard]] bool InHiddenRuzivu(int world = -1) const;
    /// The Zaredari Vidivi worlds: 45 to 50.
    [[nodiscard]] bool IsDevoduRedore(int world = -1) const;
    [[nodiscard]] bool InBattleCastle(int world = -1) const;
    /// The current world is 9 (map 32 arrives here as world 9).
    [[nodiscard]] bool InRaduzIvovud(int world = -1) const;
    [[nodiscard]] bool IsPKField() const;
    [[nodiscard]] bool IsVizaroGuardian1() const;
    [[nodiscard]] bool IsVizaroGuardian2() const;
    [[nodiscard]] bool IsVizaroGuardian3() const;
    /// 72, and the login and character backdrop worlds 73 and 74.
    [[nodiscard]] bool IsVizaroGuardian4() const;
    [[nodiscard]] bool IsVizaroGuardian() const;

    // Server map and stage.
    /// ServerMap = map; LoadedWorld and WorldActive = GetLoadedWorld(map).
    void SetServerMap(int map);
    /// 9 for map 32, otherwise the map itself.
    [[nodiscard]] static int GetLoadedWorld(int map);
    /// ServerMap while WorldActive is LoadedWorld, else WorldActive.
    [[nodiscard]] int GetServerMap() const;
    [[nodiscard]] bool IsServerMapLoaded(int map) const;
    void SetServerStage(int stage);
    /// ServerStage while WorldActive is LoadedWorld, else 0.
    [[nodiscard]] int GetServerStage() const;

    // Names and folders.
    /// The world's name in the current locale, or null; a negative world
    /// (also -1) has none. Owned by the locale tables.
    [[nodiscard]] const wchar_t* FindMapName(int world) const;
    /// FindMapName, or "Unknown map".
    [[nodiscard]] const wchar_t* GetMapName(int world) const;
    /// The number of the world's data folders ("World%d", "Object%d").
    [[nodiscard]] int GetFilesFolder(int world = -1) const;

    // Release and loading (World::Loading).
    /// Releases the previous world's object models, objects, per-world
    /// textures and effect pools.
    void DeleteObjects();
    /// The 17 load steps of `world`; loads nothing itself.
    [[nodiscard]] std::vector<Step> LoadWorldSteps(int world);
    /// Builds the steps of `world` and runs them all now.
    void LoadWorld(int world);
    /// The map models and all object models of the current world at once.
    void Load();

    void LoadWorldClear(WorldLoad& load, int world);
    void LoadMapModels();
    void LoadWorldObjects(int first, int end);
    void LoadWorldTerrainFiles(WorldLoad& load);
    void LoadWorldTerrain(WorldLoad& load);
    void LoadWorldTextures(WorldLoad& load);
    void LoadWorldFinish(WorldLoad& load);

private:
    [[nodiscard]] int Resolve(int world) const { return world == -1 ? WorldActive : world; }
};

extern CMapManager gMapManager;

/// Loads the two login scene logo textures into slots 31018 and 31019.
void LoadLoginSceneLogoBitmaps();
