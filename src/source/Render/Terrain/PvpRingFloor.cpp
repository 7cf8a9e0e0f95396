#include "Render/Terrain/PvpRingFloor.h"

#include <SDL3/SDL.h>
#include <SDL3_ttf/SDL_ttf.h>

#include <algorithm>
#include <string>
#include <string_view>

#include "Core/Shell/SceneState.h"
#include "Engine/Object/CharacterTable.h"
#include "GameLogic/PvpRing/PvpRing.h"
#include "Network/Packets/PvpRingRanking.h"
#include "Render/Drawing/LegacyRenderState.h"
#include "Render/Renderer/IVaarRenderer.h"
#include "Render/Renderer/RendererAccess.h"
#include "Render/Terrain/ZzzLodTerrain.h"
#include "Render/Textures/GlobalBitmap.h"
#include "World/MapManager/MapManager.h"

namespace {

constexpr std::uint32_t kFailed = 30000;
constexpr int kPlateWidth = 1024;
constexpr int kPlateHeight = 640;

std::uint32_t g_borderTexture = 0;
std::uint32_t g_plateTexture = 0;
bool g_plateDrawn = false;
std::uint32_t g_plateRevision = 0;
int s_platePaints = 0;

struct Rgba {
    std::uint8_t r, g, b, a;
};

enum class Align : std::uint8_t { Left, Centre, Right };

bool Holds(std::uint32_t slot)
{
    return slot != 0 && Bitmaps.FindTexture(slot) != nullptr;
}

vaar::Vertex3D RingVertex(float x, float y, float u, float v)
{
    vaar::Vertex3D vertex{};
    vertex.x = 100.0f * x;
    vertex.y = 100.0f * y;
    vertex.z = RequestTerrainHeight(100.0f * x, 100.0f * y) + 2.0f;
    vertex.nz = 1.0f;
    vertex.u = u;
    vertex.v = v;
    vertex.color = 0xFFFFFFFFu;
    return vertex;
}

// One tile quad whose corners take texture coordinates from `uv`; skipped
// when all corners lie on one side outside 0..1.
template <typename Uv>
void DrawTile(int x, int y, std::uint32_t bitmap, Uv uv)
{
    const float cx[4] = {static_cast<float>(x), static_cast<float>(x + 1), static_cast<float>(x + 1),
                         static_cast<float>(x)};
    const float cy[4] = {static_cast<float>(y), static_cast<float>(y), static_cast<float>(y + 1),
                         static_cast<float>(y + 1)};
    vaar::Vertex3D corners[4];
    bool allLowU = true, allHighU = true, allLowV = true, allHighV = true;
    for (int k = 0; k < 4; ++k) {
        const auto [u, v] = uv(cx[k], cy[k]);
        allLowU = allLowU && u <= 0.0f;
        allHighU = allHighU && u >= 1.0f;
        allLowV = allLowV && v <= 0.0f;
        allHighV = allHighV && v >= 1.0f;
        corners[k] = RingVertex(cx[k], cy[k], u, v);
    }
    if (allLowU || allHighU || allLowV || allHighV) {
        return;
    }
    vaar::GetRenderer().RenderQuad3D(corners, bitmap);
}

std::pair<float, float> RingUv(float x, float y)
{
    return {(x - 134.0f) / 14.0f, (y - 121.0f) / 14.0f};
}

void PaintTiles(std::uint32_t bitmap, int firstColumn, int firstRow, int lastRow, bool wholeRow)
{
    if (firstColumn > 147) {
        return;
    }
    BindTexture(static_cast<int>(bitmap));
    firstRow = std::max(firstRow, 0);
    lastRow = std::min(lastRow, 254);
    for (int y = firstRow; y <= lastRow; ++y) {
        if (wholeRow) {
            for (int x = firstColumn; x <= 147; ++x) {
                DrawTile(x, y, bitmap, RingUv);
            }
        } else {
            DrawTile(firstColumn, y, bitmap, RingUv);
        }
    }
}

void FillRect(std::vector<std::uint8_t>& pixels, int x0, int y0, int x1, int y1, Rgba c)
{
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            const auto at = (static_cast<std::size_t>(y) * kPlateWidth + static_cast<std::size_t>(x)) * 4;
            pixels[at] = c.r;
            pixels[at + 1] = c.g;
            pixels[at + 2] = c.b;
            pixels[at + 3] = c.a;
        }
    }
}

void DrawCell(SDL_Surface* target, TTF_Font* font, std::string_view text, Rgba colour, int x, int y, Align align,
              int maxWidth)
{
    if (text.empty() || font == nullptr) {
        return;
    }
    SDL_Surface* rendered = TTF_RenderText_Blended(font, text.data(), text.size(), {colour.r, colour.g, colour.b, colour.a});
    if (rendered == nullptr) {
        return;
    }
    int w = rendered->w;
    int h = rendered->h;
    if (w > maxWidth) {
        h = h * maxWidth / w;
        w = maxWidth;
    }
    const int left = align == Align::Left ? x : (align == Align::Centre ? x - w / 2 : x - w);
    SDL_SetSurfaceBlendMode(rendered, SDL_BLENDMODE_BLEND);
    const SDL_Rect destination{left, y - h / 2, w, h};
    SDL_BlitSurfaceScaled(rendered, nullptr, target, &destination, SDL_SCALEMODE_LINEAR);
    SDL_DestroySurface(rendered);
}

// A copy of the renderer's bold font (else the regular one) at a size.
struct SizedFont {
    explicit SizedFont(float size)
    {
        vaar::IVaarRenderer& renderer = vaar::GetRenderer();
        TTF_Font* base = renderer.GetTtfFontBold() != nullptr ? renderer.GetTtfFontBold() : renderer.GetTtfFont();
        if (base != nullptr) {
            font = TTF_CopyFont(base);
            if (font != nullptr) {
                TTF_SetFontSize(font, size);
            }
        }
    }
    ~SizedFont()
    {
        if (font != nullptr) {
            TTF_CloseFont(font);
        }
    }
    SizedFont(const SizedFont&) = delete;
    SizedFont& operator=(const SizedFont&) = delete;
    TTF_Font* font = nullptr;
};

void PaintPlate(const Network::PvpRingRanking::Store& store)
{
    g_plateRevision = store.Revision();
    ++s_platePaints;
    const auto rows = GameLogic::PvpRing::RankingTable(store.Latest());
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(kPlateWidth) * kPlateHeight * 4, 0);
    FillRect(pixels, 3, 3, 1020, 636, {205, 160, 70, 240});
    FillRect(pixels, 11, 11, 1012, 628, {10, 9, 8, 190});
    FillRect(pixels, 40, 125, 983, 128, {205, 160, 70, 230});
    FillRect(pixels, 11, 274, 1012, 357, {40, 34, 26, 200});
    FillRect(pixels, 11, 442, 1012, 525, {40, 34, 26, 200});
    SDL_Surface* surface = SDL_CreateSurfaceFrom(kPlateWidth, kPlateHeight, SDL_PIXELFORMAT_ABGR8888, pixels.data(),
                                                 kPlateWidth * 4);
    if (surface != nullptr) {
        {
            SizedFont title(64.0f);
            DrawCell(surface, title.font, GameLogic::PvpRing::RankingTitle(), {255, 205, 90, 255}, 512, 70,
                     Align::Centre, 944);
        }
        {
            SizedFont header(34.0f);
            const Rgba c{190, 170, 130, 255};
            DrawCell(surface, header.font, "#", c, 110, 159, Align::Right, 90);
            DrawCell(surface, header.font, "NAME", c, 150, 159, Align::Left, 470);
            DrawCell(surface, header.font, "W", c, 700, 159, Align::Right, 110);
            DrawCell(surface, header.font, "L", c, 830, 159, Align::Right, 110);
            DrawCell(surface, header.font, "WIN %", c, 990, 159, Align::Right, 140);
        }
        {
            SizedFont body(50.0f);
            if (rows.empty()) {
                DrawCell(surface, body.font, GameLogic::PvpRing::EmptyRankingLine(), {242, 238, 228, 255}, 512, 274,
                         Align::Centre, 924);
            }
            for (std::size_t i = 0; i < rows.size(); ++i) {
                const Rgba c = i == 0 ? Rgba{255, 222, 120, 255} : Rgba{242, 238, 228, 255};
                const int y = 232 + 84 * static_cast<int>(i);
                DrawCell(surface, body.font, rows[i][0], c, 110, y, Align::Right, 90);
                DrawCell(surface, body.font, rows[i][1], c, 150, y, Align::Left, 470);
                DrawCell(surface, body.font, rows[i][2], c, 700, y, Align::Right, 150);
                DrawCell(surface, body.font, rows[i][3], c, 830, y, Align::Right, 120);
                DrawCell(surface, body.font, rows[i][4], c, 990, y, Align::Right, 150);
            }
        }
        SDL_DestroySurface(surface);
    }
    if (!Holds(g_plateTexture)) {
        g_plateTexture = Bitmaps.LoadImagePixels(L"Generated\\PvpRingRanking", pixels, kPlateWidth, kPlateHeight, true,
                                                 9729, 33071);
        if (g_plateTexture == kFailed) {
            g_plateTexture = 0;
        }
    }
    if (g_plateTexture != 0) {
        vaar::GetRenderer().QueueTextureUpdate(g_plateTexture, pixels.data(), kPlateWidth, kPlateHeight);
    }
    g_plateDrawn = g_plateTexture != 0;
}

void PaintRanking()
{
    const Network::PvpRingRanking::Store& store = Network::PvpRingRanking::Rankings();
    if (!store.HasRanking()) {
        return;
    }
    if (!(Holds(g_plateTexture) && g_plateDrawn && store.Revision() == g_plateRevision)) {
        PaintPlate(store);
    }
    if (!g_plateDrawn) {
        return;
    }
    BindTexture(static_cast<int>(g_plateTexture));
    const auto centre = GameLogic::PvpRing::PlateCentre();
    const auto axes = GameLogic::PvpRing::FixedPlateAxes();
    for (int y = 121; y <= 134; ++y) {
        for (int x = 134; x <= 147; ++x) {
            DrawTile(x, y, g_plateTexture, [&](float px, float py) {
                const auto uv = GameLogic::PvpRing::PlateUv({px, py}, centre, axes, 10.0f, 6.25f);
                return std::pair<float, float>{uv.x, uv.y};
            });
        }
    }
}

}  // namespace

namespace Render::Terrain {

std::vector<std::uint8_t> PvpRingBorderPixels()
{
    std::vector<std::uint8_t> pixels(256u * 256u * 4u, 0);
    for (int j = 0; j < 256; ++j) {
        for (int i = 0; i < 256; ++i) {
            const int c = std::min({i, 255 - i, j, 255 - j});
            Rgba colour{0, 0, 0, 0};
            if (c < 4) {
                colour = {230, 70, 40, 235};
            } else if (c <= 13) {
                colour = {230, 110, 50, static_cast<std::uint8_t>(210 - 15 * c)};
            }
            const auto at = (static_cast<std::size_t>(j) * 256 + static_cast<std::size_t>(i)) * 4;
            pixels[at] = colour.r;
            pixels[at + 1] = colour.g;
            pixels[at + 2] = colour.b;
            pixels[at + 3] = colour.a;
        }
    }
    return pixels;
}

void RenderPvpRingFloor()
{
    if (SceneFlag != 5 || gMapManager.WorldActive != 0 || Hero == nullptr) {
        return;
    }
    EnableAlphaTest(true);
    if (!Holds(g_borderTexture)) {
        const auto pixels = PvpRingBorderPixels();
        g_borderTexture = Bitmaps.LoadImagePixels(L"Generated\\PvpRingBorder", pixels, 256, 256, true, 9729, 33071);
        if (g_borderTexture == kFailed) {
            g_borderTexture = 0;
        } else {
            vaar::GetRenderer().QueueTextureUpdate(g_borderTexture, pixels.data(), 256, 256);
        }
    }
    if (g_borderTexture != 0) {
        PaintTiles(g_borderTexture, 134, 121, 121, true);
        PaintTiles(g_borderTexture, 134, 134, 134, true);
        PaintTiles(g_borderTexture, 134, 122, 133, false);
        PaintTiles(g_borderTexture, 147, 122, 133, false);
    }
    PaintRanking();
}

int PvpRingPlatePaints()
{
    return s_platePaints;
}

void ResetPvpRingFloor()
{
    g_borderTexture = 0;
    g_plateTexture = 0;
    g_plateDrawn = false;
    g_plateRevision = 0;
}

}  // namespace Render::Terrain
