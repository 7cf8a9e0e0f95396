// Storage of the terrain grid's globals.

#include "Render/Terrain/ZzzLodTerrain.h"

std::array<std::uint16_t, kTerrainCells> TerrainWall{};
float BackTerrainHeight[kTerrainCells]{};
std::uint8_t TerrainMappingLayer1[kTerrainCells]{};
std::uint8_t TerrainMappingLayer2[kTerrainCells]{};
float TerrainMappingAlpha[kTerrainCells]{};
float TerrainGrassTexture[kTerrainCells]{};
float TerrainGrassWind[kTerrainCells]{};
float g_fTerrainGrassWind1[kTerrainCells]{};

float TerrainLight[kTerrainCells][3]{};
float BackTerrainLight[kTerrainCells][3]{};
float PrimaryTerrainLight[kTerrainCells][3]{};
float GroundTerrainLight[kTerrainCells][3]{};
float FigureStaticTerrainLight[kTerrainCells][3]{};
float StaticLightBrightWeight[kTerrainCells][3]{};
float TerrainNormal[kTerrainCells][3]{};

std::uint8_t BMPHeader[1080]{};
std::uint8_t OZBPrefix[4]{0x42, 0x4D, 0x38, 0x04};
bool ActiveTerrain = false;
bool TerrainGrassEnable = true;
float g_fSpecialHeight = 1200.0f;

std::uint8_t LodBuffer[64 * 64]{};
bool DetailLowEnable = false;
