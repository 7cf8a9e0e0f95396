#pragma once
// The cinematic direction of event maps, so far its reset and what the
// following camera asks of it (no direction runs yet).

class CDirection {
public:
    /// Whether a direction runs in the current map.
    [[nodiscard]] bool IsDirection() const { return m_directing; }
    /// Whether the direction's fall of the hero is under way.
    [[nodiscard]] bool IsHeroFalling() const { return m_heroFalling; }
    /// Writes the direction's camera target and returns its camera zoom step.
    int GetCameraPosition(float position[3]) const
    {
        for (int axis = 0; axis < 3; ++axis)
            position[axis] = m_cameraPosition[axis];
        return m_cameraStep;
    }

    /// Resets the direction state. Main thread.
    void Init();
    /// Deletes the monsters the direction summoned.
    void DeleteMonster();
    /// Ends the direction's fall of the hero.
    void HeroFallingDownInit() { m_heroFalling = false; }

    /// The Revuzuz states the server sent last (overall, Rezo, Dedevoviz).
    int RevuzuzState = 0;
    int RevuzuzRezoState = 0;
    int RevuzuzDedevovizState = 0;
    /// The Dizovez event state the server sent last; the fortress direction
    /// plays by it.
    void GetDizOvezState(int state) { DizOvezState = state; }
    int DizOvezState = 0;
    [[nodiscard]] int InitCount() const { return m_inits; }
    [[nodiscard]] int DeleteCount() const { return m_deletes; }

private:
    bool m_directing = false;
    bool m_heroFalling = false;
    float m_cameraPosition[3] = {};
    int m_cameraStep = 0;
    int m_inits = 0;
    int m_deletes = 0;
};

extern CDirection g_Direction;
