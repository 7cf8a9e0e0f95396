#include "Data/Loading/ItemTextures.h"

#include <cstdint>

#include "Data/Loading/ItemModelLoader.h"
#include "Data/Loading/LoadData.h"
#include "Data/Loading/StartupSeams.h"
#include "Render/Textures/ZzzTexture.h"

namespace {

constexpr std::int32_t kNearest = 9728;
constexpr std::int32_t kLinear = 9729;
constexpr std::int32_t kRepeat = 10497;
constexpr std::int32_t kClamp = 33071;

// Slot 267 is a skill model that the next step opens; until then this
// load finds no model and does nothing.
constexpr int kBowArrow = 267;

struct TextureRow {
    int slot;
    const wchar_t* folder;
};

constexpr TextureRow kLegacyItemTextures[] = {
    {9555, L"Item\\"}, {9556, L"Item\\"}, {9557, L"Item\\"}, {9558, L"Item\\"}, {9559, L"Item\\"},
    {9562, L"Monster\\"}, {9548, L"Item\\"}, {9549, L"Item\\"}, {9550, L"Item\\"}, {9551, L"Item\\"},
    {9552, L"Item\\"}, {9553, L"Item\\"}, {9554, L"Item\\"}, {9560, L"Item\\"}, {9544, L"Item\\"},
    {9545, L"Item\\"}, {9565, L"Item\\"}, {9566, L"Item\\"}, {9567, L"Item\\"},
};

struct BitmapRow {
    const wchar_t* path;  // below Data\, with its folder
    std::uint32_t slot;
    std::int32_t filter;
    std::int32_t wrap;
};

constexpr BitmapRow kItemEffectBitmaps[] = {
    {L"Item\\msword01_r.jpg", 32272, kLinear, kRepeat},
    {L"Item\\rollofpaper_R.jpg", 32373, kLinear, kClamp},
    {L"Item\\InGameShop\\membership_item_blue.jpg", 32435, kLinear, kRepeat},
    {L"Item\\InGameShop\\membership_item_gold.jpg", 32436, kLinear, kRepeat},
    {L"Item\\InGameShop\\membership_item_green.jpg", 32437, kLinear, kRepeat},
    {L"Item\\InGameShop\\membership_item_pouple.jpg", 32438, kLinear, kRepeat},
    {L"Item\\InGameShop\\membership_item_red.jpg", 32439, kLinear, kRepeat},
    {L"Item\\InGameShop\\membership_item_sky.jpg", 32440, kLinear, kRepeat},
    {L"Item\\InGameShop\\mebership_3items_green.jpg", 32441, kLinear, kRepeat},
    {L"Item\\InGameShop\\mebership_3items_red.jpg", 32442, kLinear, kRepeat},
    {L"Item\\InGameShop\\mebership_3items_yellow.jpg", 32443, kLinear, kRepeat},
    {L"Item\\rgb_mix.jpg", 32456, kLinear, kRepeat},
    {L"Item\\PhoenixSoul_render.JPG", 32479, kLinear, kRepeat},
    {L"Player\\LuckyItem\\65\\InvenArmorMale40_luck.tga", 30575, kNearest, kClamp},
    {L"Player\\LuckyItem\\65\\InvenPantsMale40_luck.tga", 30584, kNearest, kClamp},
    {L"Player\\LuckyItem\\70\\InvenArmorMale41_luck.tga", 30576, kNearest, kClamp},
    {L"Player\\LuckyItem\\70\\InvenPantsMale41_luck.tga", 30585, kNearest, kClamp},
};

}  // namespace

bool OpenItemTextures()
{
    Data::Items::ModelLoader::OpenTextures();
    for (const TextureRow& row : kLegacyItemTextures)
        gLoadData.OpenTexture(row.slot, row.folder, kRepeat, kNearest);
    Data::Loading::GetStartupSeams().monkItemTextures();
    gLoadData.OpenTexture(kBowArrow, L"Item\\Bow\\", kRepeat, kNearest);
    return OpenItemEffectTextures();
}

bool OpenItemEffectTextures()
{
    bool loaded = false;
    for (const BitmapRow& row : kItemEffectBitmaps)
        loaded = LoadBitmap(row.path, row.slot, static_cast<std::uint32_t>(row.filter),
                            static_cast<std::uint32_t>(row.wrap), true);
    return loaded;
}
