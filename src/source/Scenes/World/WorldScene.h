#pragma once
// The world scene (scene 5): the game itself. The scene manager calls
// MoveMainScene once per frame while the scene is current and, for a drawn
// frame, RenderMainScene.
//
// Phases: the first update runs the entry step (protocol state 60, one
// select-character request) and returns; until the join answer sets state
// 61 nothing moves and nothing is drawn; from then on EnableMainRender stays
// set and every frame runs the full update and draw. A map change in flight
// (LoadingWorld above 30) narrows the update to the moves and the draw to a
// cleared screen; the interface block runs only while LoadingWorld is 29 or
// below. Leaving the world clears InitMainScene and EnableMainRender, so the
// next entry runs the entry step again.
//
// The update moves, in order: interface ("UIUpdate"), world objects (light
// source 0), hero and characters (light source 1), effects ("MoveFx",
// "MovePart", "UpdateFx"), water, then the camera, the frustum, the mouse
// ray, the culling and the pinned lights. The draw runs the world pass
// (WorldDraw.h) between the renderer's world-pass brackets and the 2D layer
// under "UI". The neighbours that live above the scenes (network, windows,
// chat, HUD, hero control) are reached through WorldSceneServices; an unset
// entry is skipped.
//
// Main thread only.

#include <functional>

/// The world scene's neighbours above the scene layer; unset entries do
/// nothing and answer false.
struct WorldSceneServices {
    // Entry step, in its order.
    std::function<void()> resetKeyConfiguration;
    /// Sends the select-character request with the chosen name.
    std::function<void(const wchar_t* name)> sendSelectCharacter;
    /// Remembers the name for a later reconnect.
    std::function<void(const wchar_t* name)> cacheCharacter;
    /// Switches the scene UI coordinator to the world.
    std::function<void()> createMainSceneInterface;
    /// Clears the chat and system logs; resets the slide ticker, the map name
    /// banner, the helper configuration, the guild mark cache, the portal
    /// manager and the object trails.
    std::function<void()> resetWorldInterface;

    // Update.
    std::function<void()> saveOptionsIfDue;
    std::function<void()> selectObjects;
    /// The reconnect manager is running or waiting.
    std::function<bool()> reconnectActive;
    /// The window system step of the interface block (HUD hover, window
    /// update, focus drop); sets MouseOnWindow as it finds.
    std::function<void()> updateWindows;
    /// A legacy message box is up.
    std::function<bool()> errorMessage;
    std::function<void()> moveHero;
    /// Ground items, speech balloons, shop titles, mounts, pets, floating
    /// numbers, effects, joints, particles, target markers.
    std::function<void()> moveWorldExtras;
    std::function<void()> moveBoidsAndFish;

    // Draw.
    /// The 2D windows (between the legacy overlays and the information layer).
    std::function<void()> renderWindows;
    std::function<void()> renderInformation;
    /// Whether the name window records the object descriptions itself.
    std::function<bool()> nameWindowRecordsOverlays;
    /// The graphics settings' render scale in percent.
    std::function<int()> renderScalePercent;
};

[[nodiscard]] WorldSceneServices& GetWorldSceneServices();

/// The per-frame update of scene 5.
void MoveMainScene();
/// The per-frame draw of scene 5; whether the world was drawn.
bool RenderMainScene();

/// Whether the interface block ran in the last update (tests read it).
[[nodiscard]] bool WorldSceneInterfaceRanLastFrame();
/// The world pass's render scale for a settings percentage: the percentage
/// over 100 for 50, 75 and 100, else 1.
[[nodiscard]] float WorldPassScale(int percent);
