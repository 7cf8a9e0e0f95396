#include "SampleTextures.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <cstdint>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <system_error>

#include "Core/Platform/TextConversion.h"
#include "Data/Loading/BasicData.h"
#include "Data/Loading/CommonBitmaps.h"
#include "Data/Loading/ImagesAndSounds.h"
#include "Data/Loading/ItemTextures.h"
#include "Data/Loading/SkillModels.h"
#include "Data/SceneData/SceneData.h"
#include "Platform/Assets/AssetHooks.h"
#include "Render/Textures/GlobalBitmap.h"
#include "Render/Textures/ZzzTexture.h"
#include "World/MapManager/MapManager.h"
#include "SampleItemModels.h"

namespace Tools::SampleData {
namespace {

using Color = std::array<int, 4>;
/// The colour of pixel (x, y), y from the top.
using Painter = std::function<Color(int x, int y)>;

constexpr int kSide = 64;

std::uint8_t Clamp(double value)
{
    return static_cast<std::uint8_t>(std::clamp(value, 0.0, 255.0));
}

/// A repeatable hash of a position, 0 to 1.
double Noise(int x, int y, int seed)
{
    std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u + static_cast<std::uint32_t>(y) * 668265263u +
                      static_cast<std::uint32_t>(seed) * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return static_cast<double>((h ^ (h >> 16)) & 0xFFFF) / 65535.0;
}

Color Shade(Color base, double factor)
{
    return {Clamp(base[0] * factor), Clamp(base[1] * factor), Clamp(base[2] * factor), base[3]};
}

Painter Radial(Color centre, Color edge)
{
    return [centre, edge](int x, int y) {
        const double dx = (x + 0.5) / kSide - 0.5;
        const double dy = (y + 0.5) / kSide - 0.5;
        const double t = std::min(1.0, std::sqrt(dx * dx + dy * dy) * 2.0);
        Color c{};
        for (int i = 0; i < 4; ++i)
            c[static_cast<std::size_t>(i)] = Clamp(centre[static_cast<std::size_t>(i)] * (1 - t) +
                                                   edge[static_cast<std::size_t>(i)] * t);
        return c;
    };
}

Painter Bands(Color light, Color dark, int period, bool diagonal)
{
    return [=](int x, int y) {
        const int along = diagonal ? x + y : y;
        const double wave = 0.5 + 0.5 * std::sin(along * 6.2831853 / period);
        Color c{};
        for (std::size_t i = 0; i < 4; ++i)
            c[i] = Clamp(dark[i] + (light[i] - dark[i]) * wave);
        return c;
    };
}

Painter Sparkles(Color background, Color spark)
{
    return [=](int x, int y) { return Noise(x, y, 7) > 0.97 ? spark : Shade(background, 0.8 + 0.4 * Noise(x, y, 3)); };
}

Painter Ground(Color base, int seed, double variation)
{
    return [=](int x, int y) {
        const double coarse = Noise(x / 8, y / 8, seed);
        const double fine = Noise(x, y, seed + 1);
        return Shade(base, 1.0 - variation + variation * (coarse + fine));
    };
}

Painter Planks(Color base)
{
    return [=](int x, int y) {
        const bool seam = y % 16 == 0 || (x + (y / 16) * 23) % 48 == 0;
        return Shade(base, seam ? 0.55 : 0.85 + 0.25 * Noise(x, y / 4, 11));
    };
}

Painter Water(Color base)
{
    return [=](int x, int y) {
        const double wave = std::sin((x + 2.0 * std::sin(y * 0.3)) * 0.4) * 0.5 + 0.5;
        return Shade(base, 0.8 + 0.35 * wave);
    };
}

/// Grass blades with holes between them, for the alpha test.
Painter Blades(Color base, int seed)
{
    return [=](int x, int y) {
        const int blade = x / 4;
        const int top = 8 + static_cast<int>(Noise(blade, 0, seed) * 40.0);
        const bool inside = y >= top && (x % 4) != 3;
        Color c = Shade(base, 0.7 + 0.5 * (static_cast<double>(y) / kSide));
        c[3] = inside ? 255 : 0;
        return c;
    };
}

/// A round emblem on a transparent ground.
Painter Emblem(Color color)
{
    return [=](int x, int y) {
        const double dx = (x + 0.5) / kSide - 0.5;
        const double dy = (y + 0.5) / kSide - 0.5;
        const double radius = std::sqrt(dx * dx + dy * dy);
        Color c = Shade(color, radius < 0.3 ? 1.0 : 0.7);
        c[3] = radius < 0.45 ? 255 : 0;
        return c;
    };
}

/// The buff icon atlases of the HUD's buff strip: 10 x 8 cells of 32
/// pixels, each a framed tile whose hue and inner mark follow the cell's
/// number, so neighbouring icons differ at a glance.
constexpr int kBuffCell = 32;

Painter BuffAtlas(int atlas)
{
    return [=](int x, int y) {
        const int cell = (y / kBuffCell) * 10 + x / kBuffCell;
        const int icon = (atlas - 1) * 80 + cell;
        const int cx = x % kBuffCell;
        const int cy = y % kBuffCell;
        if (cx == 0 || cy == 0 || cx == kBuffCell - 1 || cy == kBuffCell - 1)
            return Color{20, 20, 24, 255};
        const double hue = (icon * 37 % 360) / 60.0;
        const int sector = static_cast<int>(hue) % 6;
        const double f = hue - static_cast<int>(hue);
        const auto channel = [&](int offset) {
            const int s = (sector + offset) % 6;
            const double v = s < 1 ? 1.0 : s < 2 ? 1.0 - f : s < 4 ? 0.0 : s < 5 ? f : 1.0;
            return 60 + static_cast<int>(v * 170);
        };
        Color c{channel(0), channel(4), channel(2), 255};
        const int mark = icon % 4;
        const int dx = cx - kBuffCell / 2;
        const int dy = cy - kBuffCell / 2;
        const bool inMark = mark == 0 ? dx * dx + dy * dy < 64
                          : mark == 1 ? (dx > -8 && dx < 8 && dy > -8 && dy < 8)
                          : mark == 2 ? (dx > -3 && dx < 3) || (dy > -3 && dy < 3)
                                      : dx + dy < 6 && dx + dy > -6 && dx - dy < 6 && dx - dy > -6;
        return inMark ? Shade(c, 1.35) : Shade(c, 0.8);
    };
}

/// 5 x 7 pictures of the digits 0 to 9, one row of five bits each (the
/// leftmost pixel in the highest bit).
constexpr std::array<std::array<std::uint8_t, 7>, 10> kDigitRows = {{
    {0x0E, 0x11, 0x13, 0x15, 0x19, 0x11, 0x0E},
    {0x04, 0x0C, 0x04, 0x04, 0x04, 0x04, 0x0E},
    {0x0E, 0x11, 0x01, 0x02, 0x04, 0x08, 0x1F},
    {0x1E, 0x01, 0x01, 0x0E, 0x01, 0x01, 0x1E},
    {0x02, 0x06, 0x0A, 0x12, 0x1F, 0x02, 0x02},
    {0x1F, 0x10, 0x1E, 0x01, 0x01, 0x11, 0x0E},
    {0x06, 0x08, 0x10, 0x1E, 0x11, 0x11, 0x0E},
    {0x1F, 0x01, 0x02, 0x04, 0x08, 0x08, 0x08},
    {0x0E, 0x11, 0x11, 0x0E, 0x11, 0x11, 0x0E},
    {0x0E, 0x11, 0x11, 0x0F, 0x01, 0x02, 0x0C},
}};

/// The number sheet of the legacy primitives, 256 x 64: digit d in the
/// 16-pixel column d of the top half (white on transparent, drawn twice
/// the size of its 5 x 7 picture), and a cross, the miss mark, in the
/// first 32 columns of rows 34 to 63.
Color DigitSheet(int x, int y)
{
    constexpr Color kClear = {255, 255, 255, 0};
    constexpr Color kInk = {255, 255, 255, 255};
    if (y < 32) {
        const int digit = x / 16;
        const int column = (x % 16 - 3) / 2;
        const int row = (y - 9) / 2;
        if (digit > 9 || x % 16 < 3 || y < 9 || column > 4 || row > 6)
            return kClear;
        return (kDigitRows[static_cast<std::size_t>(digit)][static_cast<std::size_t>(row)] >> (4 - column)) & 1
                   ? kInk
                   : kClear;
    }
    if (x >= 32 || y < 34)
        return kClear;
    const int cx = x - 16;
    const int cy = y - 49;
    const bool stroke = std::abs(cx - cy) <= 2 || std::abs(cx + cy) <= 2;
    return stroke && std::abs(cx) <= 12 && std::abs(cy) <= 12 ? Color{255, 230, 200, 255} : kClear;
}

/// A burst of eight spikes on a transparent ground.
Color HitBurst(int x, int y)
{
    const double dx = (x + 0.5) / kSide - 0.45;
    const double dy = (y + 0.5) / kSide - 0.45;
    const double radius = std::sqrt(dx * dx + dy * dy);
    const double spikes = 0.5 + 0.5 * std::cos(std::atan2(dy, dx) * 8.0);
    const double reach = 0.12 + 0.28 * spikes;
    if (radius > reach)
        return {255, 200, 60, 0};
    const double t = radius / reach;
    return {255, Clamp(240 - 120 * t), Clamp(140 - 120 * t), 255};
}

/// A dark red drop fading to transparent at its rim.
Color Drop(int x, int y)
{
    const double dx = (x + 0.5) / kSide - 0.5;
    const double dy = (y + 0.5) / kSide - 0.5;
    const double radius = std::sqrt(dx * dx + dy * dy) * 2.0 + 0.15 * Noise(x / 4, y / 4, 90);
    if (radius >= 1.0)
        return {120, 0, 0, 0};
    return {Clamp(150 - 40 * radius), 10, 10, Clamp(255 * (1.0 - radius * radius))};
}

struct Entry {
    SampleTexture texture;
    Painter paint;
};

// The login backdrop: one picture of 1820 x 1024 split into a left image
// of 1024 and a right one of 796. A night sky over rolling hills, with a
// pale ring where the logo stands (the top centre stays in view).
Color LoginBackdrop(int x, int y)
{
    const double u = (x + 0.5) / 1820.0;
    const double v = (y + 0.5) / 1024.0;
    const double hill = 0.72 + 0.05 * std::sin(u * 9.0) + 0.03 * std::sin(u * 23.0 + 1.3);
    if (v > hill) {
        const double shade = 0.6 + 0.4 * Noise(x / 16, y / 16, 11);
        return {Clamp(20 * shade), Clamp(34 * shade), Clamp(30 * shade), 255};
    }
    const double dx = (u - 0.5) * 1.7773;
    const double dy = v - 0.12;
    const double ring = std::fabs(std::sqrt(dx * dx + dy * dy) - 0.09);
    const double glow = ring < 0.012 ? 1.0 - ring / 0.012 : 0.0;
    const double star = Noise(x, y, 5) > 0.996 ? 1.0 : 0.0;
    return {Clamp(18 + 40 * v + 200 * glow + 180 * star), Clamp(22 + 50 * v + 190 * glow + 180 * star),
            Clamp(60 + 70 * v + 150 * glow + 200 * star), 255};
}

// The loading backdrop: 2048 x 1024 from two images, a dusk gradient with an
// empty bar (framed, dark) across the cavity the fill grows in.
Color LoadingBackdrop(int x, int y)
{
    const double u = (x + 0.5) / 2048.0;
    const double v = (y + 0.5) / 1024.0;
    const bool inBar = u >= 0.2056 && u <= 0.7936 && v >= 0.6355 && v <= 0.7458;
    const bool onFrame = u >= 0.2006 && u <= 0.7986 && v >= 0.6255 && v <= 0.7558;
    if (inBar)
        return {14, 12, 18, 255};
    if (onFrame)
        return {120, 96, 60, 255};
    const double band = 0.5 + 0.5 * std::sin(u * 6.2 + v * 3.0);
    return {Clamp(70 + 90 * (1.0 - v) + 20 * band), Clamp(40 + 50 * (1.0 - v)), Clamp(60 + 40 * v + 20 * band), 255};
}

// The bar's fill: 1024 x 151, gold growing brighter toward its head.
Color LoadingFill(int x, int y)
{
    const double u = (x + 0.5) / 1024.0;
    const double v = (y + 0.5) / 151.0;
    const double edge = 1.0 - std::fabs(v - 0.5) * 1.4;
    const double head = u > 0.9 ? (u - 0.9) * 6.0 : 0.0;
    return {Clamp((170 + 60 * u) * edge + 60 * head), Clamp((110 + 50 * u) * edge + 60 * head),
            Clamp(30 * edge + 40 * head), 255};
}

// Every texture the start-up loads by slot, as a small placeholder: a
// tinted disc, one tint per folder. Names differing only in case are one
// file (the data is read case-insensitively), and a folder keeps the
// spelling it was first met with.
std::string Lower(std::string text)
{
    for (char& c : text)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return text;
}

// The bitmaps the later steps load by name (the font sheets, the item
// effect bitmaps, the window images, the skill step's bitmaps, the login
// and character scenes' bitmaps), as an asset census of those steps records
// them: below Data\, as the start-up list.
std::vector<std::wstring> LaterStepBitmapFiles()
{
    vaar::assets::BeginAssetCensus();
    (void)OpenFont();
    (void)OpenItemEffectTextures();
    (void)OpenImages();
    OpenSkills();
    (void)OpenLogoSceneData();
    LoadLoginSceneLogoBitmaps();
    OpenCharacterSceneData();
    const vaar::assets::AssetCensusResult census = vaar::assets::EndAssetCensus();
    std::vector<std::wstring> files;
    for (const std::string& bitmap : census.bitmaps) {
        std::wstring wide = Core::Platform::Utf8ToWide(bitmap);
        if (wide.rfind(L"Data\\", 0) == 0)
            wide.erase(0, 5);
        files.push_back(std::move(wide));
    }
    return files;
}

void AddStartupBitmaps(std::vector<Entry>& entries)
{
    std::set<std::string> seen;
    std::map<std::string, std::string> folderSpelling;
    for (const Entry& entry : entries) {
        seen.insert(Lower(entry.texture.path));
        const std::string folder = entry.texture.path.substr(0, entry.texture.path.find_last_of('/'));
        folderSpelling.emplace(Lower(folder), folder);
    }
    std::vector<std::wstring> files = StartupBitmapFiles(L"Eng");
    for (std::wstring& later : LaterStepBitmapFiles())
        files.push_back(std::move(later));
    for (const std::wstring& wide : files) {
        std::string name = "Data/" + Core::Platform::WideToUtf8(wide);
        std::replace(name.begin(), name.end(), '\\', '/');
        const std::size_t slash = name.find_last_of('/');
        const std::string folder = name.substr(0, slash);
        const auto known = folderSpelling.emplace(Lower(folder), folder).first;
        name = known->second + name.substr(slash);
        const std::size_t dot = name.find_last_of('.');
        const bool alpha = Lower(name.substr(dot)) == ".tga";
        const std::string wrapped = name.substr(0, dot) + (alpha ? ".OZT" : ".OZJ");
        if (!seen.insert(Lower(wrapped)).second)
            continue;
        const int tint = static_cast<int>(std::hash<std::string>{}(Lower(folder)) % 120);
        entries.push_back(Entry{{wrapped, 16, 16, alpha},
                                Radial({120 + tint, 200 - tint, 90 + tint / 2, 255}, {20, 20, 30, alpha ? 0 : 255})});
    }
}

std::vector<Entry> Entries()
{
    const auto jpeg = [](std::string path, Painter paint) {
        return Entry{{std::move(path), kSide, kSide, false}, std::move(paint)};
    };
    const auto tga = [](std::string path, Painter paint) {
        return Entry{{std::move(path), kSide, kSide, true}, std::move(paint)};
    };
    std::vector<Entry> entries = {
        jpeg("Data/Effect/Chrome01.OZJ", Radial({255, 255, 255, 255}, {60, 90, 140, 255})),
        jpeg("Data/Effect/Chrome02.OZJ", Bands({230, 230, 235, 255}, {90, 95, 110, 255}, 16, false)),
        jpeg("Data/Effect/Chrome03.OZJ", Bands({255, 220, 120, 255}, {120, 80, 20, 255}, 32, true)),
        jpeg("Data/Effect/Chrome06.OZJ", Bands({200, 240, 255, 255}, {20, 60, 110, 255}, 12, true)),
        jpeg("Data/Effect/Chrome07.OZJ", Radial({180, 200, 255, 255}, {10, 20, 60, 255})),
        jpeg("Data/Effect/Shiny01.OZJ", Sparkles({30, 30, 50, 255}, {255, 255, 255, 255})),
        jpeg("Data/World41/TileGrass01.OZJ", Ground({70, 140, 50, 255}, 21, 0.3)),
        jpeg("Data/World41/TileGrass02.OZJ", Ground({90, 150, 60, 255}, 23, 0.35)),
        jpeg("Data/World41/TileGround01.OZJ", Ground({130, 100, 70, 255}, 31, 0.3)),
        jpeg("Data/World41/TileGround02.OZJ", Ground({150, 120, 80, 255}, 33, 0.3)),
        jpeg("Data/World41/TileGround03.OZJ", Ground({110, 90, 75, 255}, 35, 0.4)),
        jpeg("Data/World41/TileWater01.OZJ", Water({40, 90, 160, 255})),
        jpeg("Data/World41/TileWood01.OZJ", Planks({140, 95, 55, 255})),
    };
    for (int rock = 1; rock <= 7; ++rock) {
        const int grey = 90 + rock * 12;
        entries.push_back(jpeg("Data/World41/TileRock0" + std::to_string(rock) + ".OZJ",
                               Ground({grey, grey, grey - 10, 255}, 40 + rock, 0.45)));
    }
    for (int grass = 1; grass <= 3; ++grass)
        entries.push_back(tga("Data/World41/TileGrass0" + std::to_string(grass) + ".OZT",
                              Blades({60 + grass * 15, 150, 50, 255}, 50 + grass)));
    // The character scene shows the same world from its own folder.
    const std::size_t worldTiles = entries.size();
    for (std::size_t i = 0; i < worldTiles; ++i) {
        const std::string& path = entries[i].texture.path;
        if (path.rfind("Data/World41/", 0) != 0)
            continue;
        Entry copy = entries[i];
        copy.texture.path = "Data/World75/" + path.substr(13);
        entries.push_back(std::move(copy));
    }

    // The legacy primitives' number sheet, hit mark and blood.
    entries.push_back({{"Data/Interface/FontTest.OZT", 256, 64, true}, DigitSheet});
    entries.push_back(tga("Data/Interface/Hit.OZT", HitBurst));
    entries.push_back(tga("Data/Effect/blood.OZT", Drop));
    // The sample models' textures.
    entries.push_back(jpeg("Data/Player/youngza.OZJ", Planks({150, 120, 90, 255})));
    entries.push_back(jpeg("Data/Player/skin_elf01.OZJ", Radial({230, 190, 160, 255}, {170, 120, 100, 255})));
    entries.push_back(jpeg("Data/Skill/youngza.OZJ", Planks({120, 110, 160, 255})));
    // The sample world's object models (its own folder and the character
    // scene's copy).
    entries.push_back(jpeg("Data/Object41/objectbox.OZJ", Planks({110, 130, 90, 255})));
    entries.push_back(jpeg("Data/Object75/objectbox.OZJ", Planks({110, 130, 90, 255})));
    // The sample monster boxes: round marks that fade out to clear corners.
    entries.push_back(tga("Data/Monster/bull.OZT", Radial({200, 90, 60, 255}, {90, 30, 20, 0})));
    entries.push_back(tga("Data/Monster/hound.OZT", Radial({150, 140, 130, 255}, {70, 60, 55, 0})));
    entries.push_back(tga("Data/Monster/lich.OZT", Radial({120, 200, 170, 255}, {20, 60, 50, 0})));
    entries.push_back(tga("Data/Monster/ghost.OZT", Radial({230, 230, 250, 255}, {120, 120, 160, 0})));
    // The sample item models' textures, one tint each.
    int itemTint = 0;
    for (const SampleItemModelFile& item : SampleItemModelFiles()) {
        const std::string stem = item.texture.substr(0, item.texture.find_last_of('.'));
        const int tint = 30 * itemTint++;
        entries.push_back(tga("Data/Item/" + stem + ".OZT",
                              Radial({200 - tint, 120 + tint / 2, 60 + tint, 255}, {40, 30 + tint / 3, 60, 0})));
    }

    // The title screen's pictures, which the intro loads before the rest.
    entries.push_back(jpeg("Data/Interface/New_lo_back_01.OZJ", Radial({70, 60, 110, 255}, {10, 10, 30, 255})));
    entries.push_back(jpeg("Data/Interface/New_lo_back_02.OZJ", Radial({60, 70, 110, 255}, {10, 10, 30, 255})));
    entries.push_back(tga("Data/Interface/lo_121518.OZT", Emblem({230, 200, 120, 255})));
    entries.push_back(jpeg("Data/Interface/lo_lo.OZJ", Bands({40, 40, 70, 255}, {20, 20, 40, 255}, 8, false)));
    entries.push_back(jpeg("Data/Interface/lo_back_e5_03.OZJ", Radial({90, 70, 60, 255}, {20, 10, 10, 255})));
    entries.push_back(jpeg("Data/Interface/lo_back_e5_04.OZJ", Radial({60, 90, 70, 255}, {10, 20, 10, 255})));
    for (int picture = 1; picture <= 6; ++picture) {
        const std::string number = "0" + std::to_string(picture);
        entries.push_back(jpeg("Data/Interface/lo_back_im" + number + ".OZJ",
                               Ground({40 + picture * 10, 50, 90, 255}, 60 + picture, 0.5)));
        entries.push_back(jpeg("Data/Interface/lo_back_e5_im" + number + ".OZJ",
                               Ground({90, 50, 40 + picture * 10, 255}, 70 + picture, 0.5)));
    }
    // The login backdrop and the loading screen, below the data root.
    entries.push_back({{"browser/LoginBackground0.OZJ", 1024, 1024, false}, LoginBackdrop});
    entries.push_back(
        {{"browser/LoginBackground1.OZJ", 796, 1024, false}, [](int x, int y) { return LoginBackdrop(x + 1024, y); }});
    entries.push_back({{"browser/Loading/LoadingBackground0.OZJ", 1024, 1024, false}, LoadingBackdrop});
    entries.push_back({{"browser/Loading/LoadingBackground1.OZJ", 1024, 1024, false},
                       [](int x, int y) { return LoadingBackdrop(x + 1024, y); }});
    entries.push_back({{"browser/Loading/LoadingFill.OZJ", 1024, 151, false}, LoadingFill});
    // The buff strip's icon atlases.
    for (int atlas = 1; atlas <= 3; ++atlas)
        entries.push_back({{"Data/Interface/RmlUi/buff_atlas" + std::to_string(atlas) + ".OZT", 10 * kBuffCell,
                            8 * kBuffCell, true},
                           BuffAtlas(atlas)});
    AddStartupBitmaps(entries);
    return entries;
}

std::vector<std::uint8_t> Paint(const Entry& entry, int components)
{
    const int width = entry.texture.width;
    const int height = entry.texture.height;
    std::vector<std::uint8_t> pixels;
    pixels.reserve(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * components);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const Color c = entry.paint(x, y);
            for (int i = 0; i < components; ++i)
                pixels.push_back(static_cast<std::uint8_t>(c[static_cast<std::size_t>(i)]));
        }
    return pixels;
}

/// A plain uncompressed 32-bit TGA of top-down RGBA rows (stored bottom-up).
bool WriteTga(const std::filesystem::path& path, const std::vector<std::uint8_t>& rgba, int width, int height)
{
    std::array<std::uint8_t, 18> header{};
    header[2] = 2;
    header[12] = static_cast<std::uint8_t>(width & 0xFF);
    header[13] = static_cast<std::uint8_t>(width >> 8);
    header[14] = static_cast<std::uint8_t>(height & 0xFF);
    header[15] = static_cast<std::uint8_t>(height >> 8);
    header[16] = 32;
    header[17] = 8;
    std::vector<std::uint8_t> bytes(header.begin(), header.end());
    for (int row = height - 1; row >= 0; --row)
        for (int x = 0; x < width; ++x) {
            const std::size_t at = (static_cast<std::size_t>(row) * static_cast<std::size_t>(width) + x) * 4;
            bytes.insert(bytes.end(), {rgba[at + 2], rgba[at + 1], rgba[at], rgba[at + 3]});
        }
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out.flush());
}

/// Writes one texture; the working folder is the data root, as the
/// client's writers expect.
bool WriteOne(const Entry& entry)
{
    const std::filesystem::path target = entry.texture.path;
    std::error_code error;
    std::filesystem::create_directories(target.parent_path(), error);
    if (error)
        return false;
    std::filesystem::path plain = target;
    plain.replace_extension(entry.texture.hasAlpha ? ".tga" : ".jpg");
    const std::wstring plainName = Core::Platform::Utf8ToWide(plain.string());
    bool written = false;
    if (entry.texture.hasAlpha) {
        written = WriteTga(plain, Paint(entry, 4), entry.texture.width, entry.texture.height);
    } else {
        // WriteJpeg takes the bottom row first.
        std::vector<std::uint8_t> rgb = Paint(entry, 3);
        std::vector<std::uint8_t> bottomUp(rgb.size());
        const std::size_t row = static_cast<std::size_t>(entry.texture.width) * 3;
        for (int y = 0; y < entry.texture.height; ++y)
            std::copy_n(rgb.data() + static_cast<std::size_t>(y) * row, row,
                        bottomUp.data() + static_cast<std::size_t>(entry.texture.height - 1 - y) * row);
        written = WriteJpeg(plainName.c_str(), entry.texture.width, entry.texture.height, bottomUp.data(), 95);
    }
    written = written && CGlobalBitmap::Convert_Format(plainName);
    std::filesystem::remove(plain, error);
    return written;
}

}  // namespace

const std::vector<SampleTexture>& SampleTextures()
{
    static const std::vector<SampleTexture> textures = [] {
        std::vector<SampleTexture> list;
        for (const Entry& entry : Entries())
            list.push_back(entry.texture);
        return list;
    }();
    return textures;
}

WriteSummary WriteSampleTextures(const std::filesystem::path& dataRoot,
                                 std::optional<std::filesystem::file_time_type> upToDateSince)
{
    WriteSummary summary;
    std::error_code error;
    std::filesystem::create_directories(dataRoot, error);
    const std::filesystem::path previous = std::filesystem::current_path(error);
    std::filesystem::current_path(dataRoot, error);
    if (error) {
        for (const Entry& entry : Entries())
            summary.failures.push_back(entry.texture.path);
        return summary;
    }
    for (const Entry& entry : Entries()) {
        const std::filesystem::path target = entry.texture.path;
        std::error_code statusError;
        if (upToDateSince && std::filesystem::is_regular_file(target, statusError)) {
            const auto written = std::filesystem::last_write_time(target, statusError);
            if (!statusError && written >= *upToDateSince) {
                ++summary.upToDate;
                continue;
            }
        }
        if (WriteOne(entry))
            ++summary.written;
        else
            summary.failures.push_back(entry.texture.path);
    }
    std::filesystem::current_path(previous, error);
    return summary;
}

}  // namespace Tools::SampleData
