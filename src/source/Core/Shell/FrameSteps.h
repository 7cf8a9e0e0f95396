#pragma once
// The slots of the frame body and the event route that other libraries fill.
//
// The shell owns the order of a frame; what runs in each slot belongs to the
// subsystem that registers it (the transport's poll, the dispatcher's drain,
// the map loader, the scenes, the renderer). An empty slot is skipped, so the
// shell runs on its own and every subsystem registers only what it has.

#include <functional>
#include <vector>

union SDL_Event;

namespace Core {

struct FrameSteps {
    // Frame pacing: while frames are paused the turn only sleeps briefly; a
    // turn whose frame is not due waits (never long) instead of drawing.
    // Without them every turn draws.
    std::function<bool()> framesPaused;
    std::function<bool()> frameDue;
    std::function<void(bool precise)> waitForNextActivity;

    // Before pacing, every loop turn, in this order.
    std::function<void()> pollConnections;       // read sockets, cut frames
    std::function<void()> drainIncomingPackets;  // dispatch queued packets
    std::function<void()> pumpMapLoad;           // lost connection during a load, staged load steps
    std::function<void()> runReconnect;          // reconnect manager
    std::vector<std::function<void()>> frameTimers;

    // Only on turns where a frame is drawn, in this order.
    std::function<void()> applyPendingVSync;
    std::function<void()> beforeFrame;           // frame capture schedule
    std::function<void()> prepareScene;
    std::function<bool()> loadingOverlayDue;     // a map load ran long: draw the overlay instead
    std::function<void()> renderLoadingOverlay;  // begin frame, clear, end frame
    std::function<void()> beginFrame;
    std::function<void()> renderScene;           // scene update and render
    std::function<void()> endFrame;              // submits the frame; the UI draws last
    std::vector<std::function<void()>> afterSceneFrame;  // profiler, benchmark, capture

    // Between loop turns.
    std::function<void()> waitForSwapchain;

    // Every SDL event after the shell's own handling, in registration order.
    // A handler returns false when later handlers must not see the event.
    std::vector<std::function<bool(SDL_Event&)>> eventHandlers;

    // On shutdown, before the teardown stack runs (saving the options).
    std::vector<std::function<void()>> beforeShutdown;

    // True when drawing is wanted even while a full-screen window is not
    // focused.
    std::function<bool()> drawWhileInactive;
};

/// The process's frame steps. Registration happens on the main thread during
/// start-up.
FrameSteps& GetFrameSteps();

}  // namespace Core
