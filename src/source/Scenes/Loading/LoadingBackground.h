#pragma once
// The legacy loading background: four sprites that tile an 800 by 600
// picture from four images (two of 400 by 512 above two of 400 by 88),
// scaled to the window. No scene shows it; its images can be loaded and
// censused for the asset tooling.
//
// Main thread only.

#include <array>
#include <memory>

#include "Platform/Assets/AssetHooks.h"

class CSprite;

class CLoadingScene {
public:
    CLoadingScene();
    virtual ~CLoadingScene();
    CLoadingScene(const CLoadingScene&) = delete;
    CLoadingScene& operator=(const CLoadingScene&) = delete;

    /// Creates the four sprites for the legacy input's screen size.
    void Create();
    /// Draws them in order: top left, top right, bottom left, bottom right.
    void Render();
    /// Releases them in the same order.
    void Release();

    [[nodiscard]] const CSprite& Sprite(std::size_t index) const { return *m_sprites[index]; }

private:
    std::array<std::unique_ptr<CSprite>, 4> m_sprites;
};

/// Loads the four images into slots 31117 to 31120.
void LoadLoadingSceneBitmaps();

/// The image files LoadLoadingSceneBitmaps would read.
[[nodiscard]] vaar::assets::AssetCensusResult CensusLoadingSceneBitmaps();
