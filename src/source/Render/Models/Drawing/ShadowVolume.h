#pragma once
// Silhouette edges of a model's skinned meshes seen from a direction, found
// through the triangle adjacency stored with the model, extruded into
// stencil shadow volumes (CShadowVolume, with a queue for the stencil
// passes) or drawn as soft outline strokes along one mesh (CSideHair).
//
// A volume or outline lives for one draw: created, filled by Create, drawn,
// then Destroy frees its arrays. Queued volumes belong to the queue until a
// queue pass destroys and deletes them. Skinned vertices come in the CPU
// skinning layout: rows of kCpuSkinVertices points, one row per mesh.
// Main thread only.

#include <cstdint>
#include <deque>
#include <vector>

class BMD;
struct Triangle_t;

/// What the silhouette finder reads of the object drawn.
struct ShadowVolumeSubject {
    float alpha = 1.0f;
    int hiddenMesh = -1;
    int hiddenMesh2 = -1;
    /// The camera and hero positions the outline is seen along (CSideHair).
    float viewFrom[3] = {};
    float viewTo[3] = {};
};

/// One silhouette edge: its two vertices, the mesh, their two normals.
struct SilhouetteEdge {
    std::int16_t a = 0;
    std::int16_t b = 0;
    std::int16_t mesh = 0;
    std::int16_t normalA = 0;
    std::int16_t normalB = 0;
};

using SkinnedRows = const float (*)[15000][3];

class CShadowVolume {
public:
    CShadowVolume() = default;
    virtual ~CShadowVolume() = default;
    CShadowVolume(const CShadowVolume&) = delete;
    CShadowVolume& operator=(const CShadowVolume&) = delete;

    /// Light direction (-1, 0.03, -1) normalised; silhouette, then extrusion.
    virtual void Create(SkinnedRows vertices, const BMD& model, const ShadowVolumeSubject& subject,
                        bool skipAlphaMeshes);
    virtual void Destroy();
    void Clear();

    [[nodiscard]] bool GetReadyToCreate(SkinnedRows vertices, const BMD& model, const ShadowVolumeSubject& subject,
                                        bool skipAlphaMeshes);
    void DeterminateSilhouette(int mesh, SkinnedRows vertices, int triangleCount, Triangle_t* triangles);
    void AddEdgeFast(int a, int b, int mesh, int triangle, int edge, const Triangle_t* triangles);
    /// Without adjacency: removes and returns the reversed edge when present.
    [[nodiscard]] bool AddEdge(int a, int b, int mesh);
    void GenerateSidePolygon(SkinnedRows vertices);
    void RenderShadowVolume() const;
    void RenderAsFrame() const;
    void Shade() const;

    [[nodiscard]] const std::vector<SilhouetteEdge>& Edges() const { return m_edges; }
    [[nodiscard]] const std::vector<float>& SideVertices() const { return m_sideVertices; }
    [[nodiscard]] const float* LightDirection() const { return m_lightDirection; }

protected:
    std::vector<float> m_sideVertices;  // 6 points (18 floats) per edge
    float m_lightDirection[3] = {};
    std::vector<SilhouetteEdge> m_edges;
    const BMD* m_model = nullptr;
};

class CSideHair : public CShadowVolume {
public:
    /// Finds the silhouette of mesh 1 as seen along the subject's view.
    void Create(SkinnedRows vertices, const BMD& model, const ShadowVolumeSubject& subject,
                bool skipAlphaMesh) override;
    void Destroy() override;
    /// One outline stroke per edge.
    void Render(SkinnedRows vertices, const void* key = nullptr);
    void RenderLine(const float a[3], const float b[3], const void* key);
};

/// The queue of volumes for the stencil passes.
extern std::deque<CShadowVolume*> m_qSV;
void InsertShadowVolume(CShadowVolume* volume);
void ShadeWithShadowVolumes();
void RenderShadowVolumesAsFrame();
void RenderShadowToScreen();
