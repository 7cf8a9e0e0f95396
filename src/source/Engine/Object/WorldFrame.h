#pragma once
// The world objects' per-frame entry points as the scene frame calls them:
// the cloth physics manager in least form, the start of a frame's object
// draws, the screen shake and the start of the attachment draw frame
// (CharacterAttachments.h). The cloth physics joins here later; until then its
// calls are counted.
//
// Main thread only.

/// The current screen-shake offset (degrees of camera pitch).
extern float EarthQuake;

/// Steps and draws every cloth simulation, and drives the shared wind.
class CPhysicsManager {
public:
    /// The shared wind strength every cloth without a wind of its own takes;
    /// it drifts each frame and stays within kMinWind..kMaxWind.
    static float s_fWind;
    static constexpr float kMinWind = -0.2f;
    static constexpr float kMaxWind = 1.0f;

    /// Lets the wind drift by up to 0.1 x the frame-rate factor, then
    /// advances the simulations by `step` (seconds scaled to the frame rate).
    void Move(float step);
    void Render();

    [[nodiscard]] int MoveCount() const { return m_moves; }
    [[nodiscard]] int RenderCount() const { return m_renders; }
    /// Counts back to 0: for tests.
    void ResetCountsForTests();

private:
    int m_moves = 0;
    int m_renders = 0;
};

/// The process-wide physics manager.
extern CPhysicsManager g_PhysicsManager;

/// Starts a frame's object drawing (defined with the object drawing,
/// WorldObjects/ObjectDrawing.cpp).
void BeginObjectDraws();

namespace Engine::Object::Attachments {

/// Starts a new draw frame for the attachment tracking (CharacterAttachments.cpp).
void BeginFrame();

}  // namespace Engine::Object::Attachments
