#pragma once
// The terrain of the current world: one fixed grid of 256 x 256 cells of
// 100 world units, and the legacy functions that read its files and answer
// the rest of the game.
//
// Workflow: the world loading reads a world's files in the order mapping
// (OpenTerrainMapping), attribute (OpenTerrainAttribute), height
// (CreateTerrain) and light map (OpenTerrainLight, which also rebuilds the
// normals and the baked light). Every frame the scene update resets the
// working light (InitTerrainLight), builds the frustum and ground hull
// (TerrainCulling.h), adds the frame's lights (AddTerrainLight) and the
// drawing walks the visible blocks. Queries (RequestTerrainHeight,
// RequestTerrainLight) are answered at any time.
//
// Cell index = y * 256 + x with x = worldX / 100 and y = worldY / 100. The
// arrays below live for the whole run; loading a world overwrites what its
// files cover. Names are wide, with backslashes, relative to the data root.
// Main thread only; nothing is locked.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

inline constexpr int kTerrainSize = 256;
inline constexpr int kTerrainCells = kTerrainSize * kTerrainSize;

/// Attribute bits of the low byte of a TerrainWall word.
enum TerrainAttribute : std::uint8_t {
    TW_SAFEZONE = 0x01,
    TW_CHARACTER = 0x02,   // a standing character occupies the cell
    TW_NOMOVE = 0x04,      // a wall
    TW_NOGROUND = 0x08,    // the tile is not drawn
    TW_WATER = 0x10,
    TW_ACTION = 0x20,      // marker ignored by walking and landing
    TW_HEIGHT = 0x40,      // the height query answers g_fSpecialHeight
};

/// Attribute words; files set the low byte only.
extern std::array<std::uint16_t, kTerrainCells> TerrainWall;
/// Ground height of each cell's corner vertex (world units).
extern float BackTerrainHeight[kTerrainCells];
extern std::uint8_t TerrainMappingLayer1[kTerrainCells];
/// 255: no overlay.
extern std::uint8_t TerrainMappingLayer2[kTerrainCells];
/// Overlay weight, 0 .. 1.
extern float TerrainMappingAlpha[kTerrainCells];
extern float TerrainGrassTexture[kTerrainCells];
extern float TerrainGrassWind[kTerrainCells];
extern float g_fTerrainGrassWind1[kTerrainCells];

/// The light map as read, red, green, blue 0 .. 1.
extern float TerrainLight[kTerrainCells][3];
extern float BackTerrainLight[kTerrainCells][3];
extern float PrimaryTerrainLight[kTerrainCells][3];
extern float GroundTerrainLight[kTerrainCells][3];
extern float FigureStaticTerrainLight[kTerrainCells][3];
extern float StaticLightBrightWeight[kTerrainCells][3];
/// Unnormalised vertex normals (level ground: 0, 0, 2).
extern float TerrainNormal[kTerrainCells][3];

/// The image header block of the last 8-bit height file read.
extern std::uint8_t BMPHeader[1080];
/// The 4-byte prefix of the last 8-bit height file read.
extern std::uint8_t OZBPrefix[4];
/// Set by CreateTerrain; the light queries answer black while false.
extern bool ActiveTerrain;
extern bool TerrainGrassEnable;
/// Height of cells with TW_HEIGHT.
extern float g_fSpecialHeight;

// --- Files (TerrainFiles.cpp) -------------------------------------------

/// Reads an attribute file into TerrainWall. The file's world number, or -1
/// (missing or unreadable files are reported as fatal; a wrong decoded
/// length is not reported). TerrainWall changes only on success.
int OpenTerrainAttribute(const wchar_t* path);
/// Resets the mapping layers and reads a mapping file into them. The file's
/// world number, or -1.
int OpenTerrainMapping(const wchar_t* path);
/// Reads the height map ("World1\TerrainHeight.bmp" reads
/// "Data\World1\TerrainHeight.OZB") and marks the terrain active.
void CreateTerrain(const wchar_t* name, bool is24Bit);
bool OpenTerrainHeight(const wchar_t* name);
bool OpenTerrainHeightNew(const wchar_t* name);
/// Whether the name's OZB file holds the 24-bit height form.
bool IsTerrainHeightExtFile(const wchar_t* name);
/// Reads the light map (OZJ, else OZB) into TerrainLight, clamps it and
/// rebuilds normals and baked light.
void OpenTerrainLight(const wchar_t* name);
/// An attribute file's cells for the mini map, read from disk; false with
/// the list unchanged on any failure.
bool ReadTerrainWalls(const wchar_t* path, std::vector<std::uint16_t>& walls);

/// The world save's writers (plain attribute words, scrambled mapping, 8-bit
/// height OZB, light JPEG).
bool SaveTerrainAttribute(const wchar_t* path, int world);
bool SaveTerrainMapping(const wchar_t* path, int world);
bool SaveTerrainHeight(const wchar_t* path);
void SaveTerrainLight(const wchar_t* path);

namespace Render::Terrain {
/// "Data\" + the name without its last extension + "." + extension.
[[nodiscard]] std::wstring DataFileWithExtension(const wchar_t* name, const wchar_t* extension);
}  // namespace Render::Terrain

// --- Queries and edits (TerrainQueries.cpp) ------------------------------

/// Bilinear ground height at a world position; 0 outside the scenes that
/// have a terrain and for negative coordinates.
[[nodiscard]] float RequestTerrainHeight(float x, float y);
void RequestTerrainNormal(float x, float y, float normal[3]);
[[nodiscard]] unsigned TerrainHeightVersion();
void MarkTerrainHeightsChanged();
void AddTerrainAttribute(int x, int y, std::uint8_t bits);
void SubTerrainAttribute(int x, int y, std::uint8_t bits);
void AddTerrainAttributeRange(int x, int y, int width, int height, std::uint8_t bits, bool set);
/// restore != 0: every listed cell becomes water (the word 16); 0: every
/// water cell becomes 0 and is listed.
void SetTerrainWaterState(std::vector<int>& cells, int restore);
void CreateTerrainNormal();
void CreateTerrainNormal_Part(int x, int y);
/// Adds height x falloff within `radius` cells around a world position.
void AddTerrainHeight(float x, float y, float height, int radius, float* heights);
void InitTerrainMappingLayer();

// Level-of-detail smoothing (no caller in the frame).
extern std::uint8_t LodBuffer[64 * 64];
extern bool DetailLowEnable;
void CreateLodBuffer();
void InterpolationHeight(int level, int x, int y, int offset, float* heights);
void InterpolationWidth(int level, int x, int y, int offset, float* heights);
void PrefixTerrainHeightEdge(int bx, int by, int level, float* heights);
void PrefixTerrainHeight();
void InterpolationCross(int d, int x, int y, float* heights);
void InitTerrainShadow();
void InitTerrainRay(int x, int y);
void Ray(int x1, int y1, int x2, int y2);

/// Keeps the active camera's frustum; nothing to do.
void CacheActiveFrustum();
