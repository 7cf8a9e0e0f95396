#include "Scenes/Loading/LoadingBackground.h"

#include "Core/Input/Input.h"
#include "Render/Sprite2D/Sprite.h"
#include "Render/Textures/ZzzTexture.h"

namespace {

constexpr std::uint32_t kFirstSlot = 31117;
constexpr std::uint32_t kLinearFilter = 9729;
constexpr std::uint32_t kClampToEdge = 33071;
constexpr std::array<const wchar_t*, 4> kFiles{
    L"Interface\\LSBg01.JPG",
    L"Interface\\LSBg02.JPG",
    L"Interface\\LSBg03.JPG",
    L"Interface\\LSBg04.JPG",
};
constexpr std::array<int, 4> kHeights{512, 512, 88, 88};
constexpr int kWidth = 400;

}  // namespace

CLoadingScene::CLoadingScene()
{
    for (auto& sprite : m_sprites)
        sprite = std::make_unique<CSprite>();
}

// Destroyed in reverse order.
CLoadingScene::~CLoadingScene()
{
    for (auto it = m_sprites.rbegin(); it != m_sprites.rend(); ++it)
        it->reset();
}

void CLoadingScene::Create()
{
    const CInput& input = CInput::Instance();
    const float scaleX = static_cast<float>(input.GetScreenWidth()) / 800.0f;
    const float scaleY = static_cast<float>(input.GetScreenHeight()) / 600.0f;
    for (std::size_t i = 0; i < m_sprites.size(); ++i) {
        m_sprites[i]->Create(kWidth, kHeights[i], static_cast<int>(kFirstSlot + i), 0, nullptr, 0, 0, false, 0, scaleX,
                             scaleY);
        m_sprites[i]->visible = true;
    }
    m_sprites[1]->SetPosition(400, 0, CHANGE_PRAM::X);
    m_sprites[2]->SetPosition(0, 512, CHANGE_PRAM::Y);
    m_sprites[3]->SetPosition(400, 512, CHANGE_PRAM::XY);
}

void CLoadingScene::Render()
{
    for (auto& sprite : m_sprites)
        sprite->Render();
}

void CLoadingScene::Release()
{
    for (auto& sprite : m_sprites)
        sprite->Release();
}

void LoadLoadingSceneBitmaps()
{
    for (std::size_t i = 0; i < kFiles.size(); ++i)
        (void)LoadBitmap(kFiles[i], static_cast<std::uint32_t>(kFirstSlot + i), kLinearFilter, kClampToEdge, true,
                         false);
}

vaar::assets::AssetCensusResult CensusLoadingSceneBitmaps()
{
    vaar::assets::BeginAssetCensus();
    LoadLoadingSceneBitmaps();
    return vaar::assets::EndAssetCensus();
}
