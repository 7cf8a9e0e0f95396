#pragma once
// A cloth simulation hanging from a bone of its owner's model: capes and
// monster garments. An object keeps its cloths in one array (OBJECT::Cloth,
// ClothCount entries) made with new[] and freed with delete[] by the cloth
// code; body parts keep theirs the same way (_PART_t::PartCloth).
//
// This is the least form: it keeps the parameters it was built with, the
// collision spheres and the wind, and counts its steps, draws and lights. A
// grid cloth also keeps a simple hanging sheet of particles: the top row
// follows its bone of the owner's pose, the rest falls under gravity and
// the wind and keeps its spacing, so that a cape sways with its owner (the
// collision spheres and the drawing join later behind the same calls).
// A grid cloth also builds the links between its points as the full
// simulation knows them (below, right, and the two diagonals), each with its
// rest length; a hard-limited link stretched beyond 20 times its length
// tears the cloth, and the step fails. A step of 0 leaves the cloth as it
// is (a frozen owner). Move2 answers `StepResult` (1 unless set) when it is
// 0, so callers' failure paths can be driven. Main thread only.

#include <cstdint>
#include <vector>

struct OBJECT;

class CPhysicsCloth {
public:
    /// Link flags: soft keep-length, spring, hard limit.
    static constexpr std::uint8_t kLinkSoft = 1;
    static constexpr std::uint8_t kLinkSpring = 2;
    static constexpr std::uint8_t kLinkHard = 4;
    /// A hard-limited link stretched beyond this many times its length tears.
    static constexpr float kTearFactor = 20.0f;

    /// One link between two grid points (row-major indices).
    struct Link {
        std::uint16_t a = 0;
        std::uint16_t b = 0;
        float minimum = 0.0f;
        float maximum = 0.0f;
        std::uint8_t flags = 0;
    };

    struct Sphere {
        float x = 0.0f;
        float y = 0.0f;
        float z = 0.0f;
        float radius = 0.0f;
        int bone = 0;
    };

    /// Builds a grid cloth of columns x rows particles, width x height units,
    /// hanging from `bone` of the owner's model at the offset.
    bool Create(OBJECT* owner, int bone, float x, float y, float z, int columns, int rows, float width, float height,
                int texture, int secondTexture, std::uint32_t flags);
    /// Builds a cloth from the owner's model mesh (the mesh-cloth form).
    bool CreateMesh(OBJECT* owner, int mesh, int bone, std::uint32_t flags, int texture);
    void AddCollisionSphere(float x, float y, float z, float radius, int bone);
    /// The wind strength is drawn as (random mod range + base) / 100.
    void SetWind(int range, int base);
    /// Advances the cloth `count` sub-steps of `step`; 0 at the first failed
    /// step, else 1.
    int Move2(float step, int count);
    void SpawnLights();
    /// Draws the cloth, tinted when `tint` (three floats) is given.
    void Render(const float* tint, int mode);
    /// Ends the simulation; the cloth is no longer built.
    void Destroy();

    [[nodiscard]] bool IsBuilt() const { return m_built; }

    // What the cloth was built with.
    OBJECT* Owner = nullptr;
    bool Mesh = false;
    int Bone = 0;
    float Offset[3] = {};
    int Columns = 0;
    int Rows = 0;
    float Width = 0.0f;
    float Height = 0.0f;
    int Texture = 0;
    int SecondTexture = 0;
    std::uint32_t Flags = 0;
    std::vector<Sphere> Spheres;
    int WindRange = 0;
    int WindBase = 0;

    /// The grid's links in creation order, and the room made for them:
    /// 2 x (rows x (columns - 1) + columns x (rows - 1)).
    [[nodiscard]] const std::vector<Link>& Links() const { return m_links; }
    [[nodiscard]] int LinkCapacity() const { return m_linkCapacity; }

    /// The grid's particles: Rows x Columns points of three floats in world
    /// units, row 0 the hanging edge; empty for mesh cloths and until the
    /// first step.
    [[nodiscard]] const std::vector<float>& Particles() const { return m_particles; }

    // Least-form state.
    int StepResult = 1;
    int Steps = 0;
    float LastStep = 0.0f;
    int Renders = 0;
    int Lights = 0;

private:
    void Anchor(int column, float out[3]) const;
    void Hang();
    /// False when a hard-limited link is torn.
    [[nodiscard]] bool Simulate(float step);
    void BuildLinks();

    bool m_built = false;
    std::vector<float> m_particles;
    std::vector<float> m_previous;
    std::vector<float> m_anchors;  // the hanging edge of this frame
    std::vector<Link> m_links;
    int m_linkCapacity = 0;
};
