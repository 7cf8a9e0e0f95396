#pragma once
// The moving sea of the Vodaro worlds: a 256 x 256 field of water cells of
// 50 world units (half a terrain cell), animated every frame by a
// two-buffer integer ripple simulation over two slow sine swells, disturbed
// by circular ripples, and drawn as a patch of 42 x 42 vertices around the
// hero in two passes. It also answers the height of things floating on it.
//
// One object exists while a Vodaro world is loaded, owned through the free
// functions at the end (each does nothing, or answers 0, without one).
// Main thread only.

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "Render/Renderer/RendererTypes.h"

class CSWaterTerrain {
public:
    static constexpr int kSize = 256;
    static constexpr int kCells = kSize * kSize;
    static constexpr int kPatch = 42;

    explicit CSWaterTerrain(int world);

    void Init();
    /// Rebuilds the patch around a water cell (column b, row c).
    void CreateTerrain(int centerColumn, int centerRow);
    /// Draws the surface around the hero (only in the object's world).
    void Render();
    /// Adds a circular ripple; a negative column or row is chosen at random.
    void addSineWave(int x, int y, int radiusX, int radiusY, int height);
    /// An ambient ripple near the hero at most every 1,600 ms.
    void SpawnAmbientWave(double worldTime);
    void calcBaseWave();
    void calcWave();
    /// The per-frame step (only in the object's world).
    void Update();
    /// The floating height at a world position (175 at rest).
    [[nodiscard]] float GetWaterTerrain(float x, float y) const;
    /// A rotated texture laid on the water around a world position.
    void RenderWaterAlphaBitmap(int bitmap, float x, float y, float sizeX, float sizeY, const float light[3],
                                float rotation, float alpha, float heightOffset);
    /// One textured quad on the water at (x, y) water cells; nothing outside
    /// cells 0 .. 254.
    void RenderWaterBitmapTile(float x, float y, float unused, int step, float corners[4][3], bool lit, float alpha,
                               float heightOffset, std::uint32_t colour);
    /// The drawn surface height of a water cell (350 at rest).
    [[nodiscard]] float SurfaceHeight(int cell) const;

    [[nodiscard]] int World() const { return m_world; }
    [[nodiscard]] const std::vector<std::int32_t>& Ripples() const { return m_waveHeights[m_currentBuffer]; }
    [[nodiscard]] int CurrentBuffer() const { return m_currentBuffer; }
    [[nodiscard]] const std::vector<vaar::Vertex3D>& LastDrawn() const { return m_scratch; }
    [[nodiscard]] int IndexCount() const { return m_indexCount; }
    [[nodiscard]] const float* PatchVertex(int i) const { return m_vertices[static_cast<std::size_t>(i)].data(); }

private:
    void FillPass(bool shaded);
    /// The current world is this object's Vodaro world.
    [[nodiscard]] bool InItsWorld() const;

    int m_world = 0;
    std::vector<std::int32_t> m_waveHeights[2];
    std::vector<std::int32_t> m_baseWaveA;
    std::vector<std::int32_t> m_baseWaveB;
    int m_currentBuffer = 0;
    float m_lightDirection[3] = {0.0f, 0.0f, 0.0f};
    std::vector<std::array<float, 3>> m_vertices;
    std::vector<std::array<float, 3>> m_normals;
    std::vector<std::array<float, 2>> m_coords;
    std::vector<std::int32_t> m_indices;
    int m_indexCount = 0;
    double m_lastAmbientWaveTime = 0.0;
    std::vector<vaar::Vertex3D> m_scratch;
};

/// Deletes any sea, then creates a flat one when `world` is a Vodaro world.
/// Whether it is one. Called by the world loading's texture step.
bool CreateWaterTerrain(int world);
void DeleteWaterTerrain();
/// Whether a sea exists (the world pass then draws no tile terrain).
[[nodiscard]] bool IsWaterTerrain();
/// A ripple at a terrain cell, forwarded as water cell (2 tx, 2 ty).
void AddWaterWave(int x, int y, int radius, int height);
void MoveWaterTerrain();
/// Draws the sea; while the deferred world-draw recorder records, the call
/// is recorded (and drawn at replay) and the answer is whether a sea exists.
/// False without a sea.
bool RenderWaterTerrain();
/// A decal on the water of the sea in force.
void RenderWaterTerrain(int bitmap, float x, float y, float sizeX, float sizeY, const float light[3], float rotation,
                        float alpha, float heightOffset);
/// The floating height; negative coordinates count as 0.
[[nodiscard]] float GetWaterTerrain(float x, float y);
/// The sea in force, or null.
[[nodiscard]] CSWaterTerrain* ActiveWaterTerrain();
