#pragma once
// Turning a parsed SMD model (skeleton, triangles with per-corner bone,
// position, normal and texture coordinates, skeleton animations) into a
// model record that BMD::Save2 can write.
//
// Workflow: fill the staging groups (the SMD text reader is not part of the
// client; the sample-data generator and tools fill them in code), run
// FixupSMD (corners into bone space, triangles grouped into meshes by
// texture), SMD2BMDModel (the record) and SMD2BMDAnimation once per action;
// then set NumActions from the record's action cursor (NumLightMaps).
// Input past the capacities below is refused with a message; nothing is
// half converted. Main thread only.

#include <cstdint>
#include <string>
#include <vector>

#include "Render/Models/ModelLimits.h"
#include "Render/Models/ZzzBMD.h"

inline constexpr int kSmdMaxNodes = 200;
inline constexpr int kSmdMaxTriangles = 15000;
inline constexpr int kSmdMaxFrames = 100;
inline constexpr int kSmdMaxMeshes = 100;
inline constexpr int kSmdMaxMeshVertices = 10000;  // also normals and texture coordinates
inline constexpr int kSmdMaxMeshTriangles = 15000;

struct SmdNode {
    char Name[32] = {};
    std::int16_t Parent = -1;
    float Position[3] = {};  // rest position
    float Rotation[3] = {};  // rest rotation, radians
};

struct SmdCorner {
    std::int16_t Bone = 0;
    float Position[3] = {};
    float Normal[3] = {};
    float TexCoord[2] = {};
};

struct SmdTriangle {
    char Texture[32] = {};
    SmdCorner Corners[3];
};

struct SmdBonePose {
    float Position[3] = {};
    float Rotation[3] = {};  // radians
};

struct SmdBoneFixup {
    float Matrix[3][4] = {};
    float InverseMatrix[3][4] = {};
    float Origin[3] = {};
};

struct SmdMeshTriangle {
    std::uint8_t Polygon = 0;
    std::int16_t VertexIndex[4] = {};
    std::int16_t NormalIndex[4] = {};
    std::int16_t TexCoordIndex[4] = {};
};

struct SmdMesh {
    char Texture[32] = {};
    std::int16_t TextureIndex = 0;
    std::vector<Vertex_t> Vertices;
    std::vector<Normal_t> Normals;
    std::vector<TexCoord_t> TexCoords;
    std::vector<SmdMeshTriangle> Triangles;
};

/// The staging groups: nodes, triangles, one animation's frames (per frame
/// one pose per node), and what FixupSMD makes of them.
struct SmdStaging {
    std::vector<SmdNode> Nodes;
    std::vector<SmdTriangle> Triangles;
    std::vector<std::vector<SmdBonePose>> Frames;
    std::vector<SmdBoneFixup> Fixups;
    std::vector<SmdMesh> Meshes;
};

/// The staging the legacy entry points work on.
extern SmdStaging SmdGroups;

namespace Render::Models::Smd {

/// Bone fix-up and meshes by texture; false with `error` when the input is
/// past a capacity or a corner names a missing bone.
[[nodiscard]] bool Fixup(SmdStaging& staging, std::string& error);
/// Builds the record (released first) with room for `actionCount` actions.
[[nodiscard]] bool BuildModel(const SmdStaging& staging, int actionCount, BMD& model, std::string& error);
/// Fills the next action from the frames; false when there is no room.
[[nodiscard]] bool AppendAnimation(const SmdStaging& staging, bool lockPositions, BMD& model, std::string& error);

}  // namespace Render::Models::Smd

/// The legacy entry points over SmdGroups and Models[slot]; failures are
/// logged on the render channel.
bool FixupSMD();
bool SMD2BMDModel(int slot, int actionCount);
bool SMD2BMDAnimation(int slot, bool lockPositions);
/// Kept for the conversion tools' call order; does nothing.
inline void Triangle2Strip(int) {}
