#include "Render/Models/Gltf/EmbeddedTextures.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Render/Models/Gltf/GlbTestWriter.h"
#include "Render/Models/Gltf/SkinnedModel.h"
#include "Render/Models/ModelFixture.h"
#include "Render/Models/ZzzBMD.h"
#include "Render/Textures/BitmapUploadPaths.h"
#include "Render/Textures/GlobalBitmap.h"
#include "Support/LogCapture.h"

namespace {

using namespace vaar::test;
using Render::Models::Gltf::DecodedImage;
using Render::Models::Gltf::DecodeEmbeddedImage;
using Render::Models::Gltf::EmbeddedImage;
using Render::Models::Gltf::OpenEmbeddedTextures;
using Render::Models::Gltf::SkinnedModel;

constexpr std::int32_t kNone = 30000;

struct DecodeCase {
    const char* name;
    std::string mimeType;
    std::vector<std::uint8_t> bytes;
    std::string reason;  // empty: decodes; ending in ": " only the start is compared
    int width = 0;
    int height = 0;
    bool alpha = false;
};

std::vector<DecodeCase> DecodeCases()
{
    const auto png = PngBytes(3, 2, true, {10, 20, 30, 40});
    return {
        {"Rgba", "image/png", png, "", 3, 2, true},
        {"Rgb", "image/png", PngBytes(2, 5, false), "", 2, 5, false},
        {"Grey", "image/png", PngBytes(3, 3, PngKind::Grey, {10, 10, 10, 255}), "", 3, 3, false},
        {"Palette", "image/png", PngBytes(3, 3, PngKind::Palette), "", 3, 3, false},
        {"LargestSide", "image/png", PngBytes(2048, 2048, false), "", 2048, 2048, false},
        {"Jpeg", "image/jpeg", png, "its type \"image/jpeg\" is not image/png"},
        {"UpperCaseType", "image/PNG", png, "its type \"image/PNG\" is not image/png"},
        {"NoType", "", png, "its type \"\" is not image/png"},
        {"NotAPng", "image/png", {'n', 'o', 't', ' ', 'p', 'n', 'g'}, "it is no readable PNG: "},
        {"CutShort", "image/png", std::vector<std::uint8_t>(png.begin(), png.begin() + 20), "it is no readable PNG: "},
        {"TooWide", "image/png", PngBytes(2049, 16, true), "it is 2049x16, above the 2048x2048 texture limit"},
    };
}

class EmbeddedImageDecode : public testing::TestWithParam<DecodeCase> {};

TEST_P(EmbeddedImageDecode, DecodesPngsWithinTheLimit)
{
    const DecodeCase& c = GetParam();
    ASSERT_FALSE(c.bytes.empty());
    const EmbeddedImage image{"picture", c.mimeType, c.bytes};
    DecodedImage out;
    out.width = 7;
    std::string reason;
    const bool decoded = DecodeEmbeddedImage(image, out, reason);
    if (!c.reason.empty()) {
        EXPECT_FALSE(decoded);
        if (c.reason.ends_with(": ")) {
            EXPECT_TRUE(reason.starts_with(c.reason)) << reason;
            EXPECT_GT(reason.size(), c.reason.size()) << "SDL's error text follows";
        } else {
            EXPECT_EQ(reason, c.reason);
        }
        EXPECT_EQ(out.width, 7) << "a failure leaves the output alone";
        return;
    }
    ASSERT_TRUE(decoded) << reason;
    EXPECT_EQ(out.width, c.width);
    EXPECT_EQ(out.height, c.height);
    EXPECT_EQ(out.hasAlpha, c.alpha);
    ASSERT_EQ(out.pixels.size(), static_cast<std::size_t>(c.width) * 4 * static_cast<std::size_t>(c.height));
    EXPECT_EQ(out.pixels[0], 10);  // R, G, B, A in memory
    EXPECT_EQ(out.pixels[2], std::string(c.name) == "Grey" ? 10 : 30);
    EXPECT_EQ(out.pixels.back(), c.alpha ? 40 : 255);
}

INSTANTIATE_TEST_SUITE_P(Images, EmbeddedImageDecode, testing::ValuesIn(DecodeCases()),
                         [](const auto& param) { return std::string(param.param.name); });

// A model of three meshes (textures a.jpg, b.jpg, c.jpg at bitmaps 101 to
// 103) with a skinned model whose images the tests choose.
class EmbeddedTexturesTest : public testing::Test {
protected:
    void SetUp() override
    {
        Render::Sprites::SetGpuUploadsSkipped(true);
        ModelRecipe recipe = SmallModel();
        recipe.meshes.resize(3, recipe.meshes[0]);
        const char* names[] = {"a.jpg", "b.jpg", "c.jpg"};
        for (std::size_t m = 0; m < 3; ++m) {
            recipe.meshes[m].texture = names[m];
            recipe.meshes[m].textureSlot = static_cast<std::int16_t>(m);
        }
        BuildModel(recipe, model);
        for (int m = 0; m < 3; ++m)
            model.TextureBitmaps[m] = 101 + m;
        model.GltfModel = std::make_shared<SkinnedModel>();
        skinned = model.GltfModel.get();
    }
    void TearDown() override
    {
        Bitmaps.UnloadAllImages();
        Render::Sprites::SetGpuUploadsSkipped(false);
    }

    void AddImage(const std::string& name, const std::string& mimeType, std::vector<std::uint8_t> bytes)
    {
        skinned->images.push_back({name, mimeType, std::move(bytes)});
    }

    BMD model;
    SkinnedModel* skinned = nullptr;
};

TEST_F(EmbeddedTexturesTest, AModelNoGlbReplacedIsLeftAlone)
{
    BMD plain;
    BuildModel(SmallModel(), plain);
    plain.TextureBitmaps[0] = 55;
    EXPECT_EQ(OpenEmbeddedTextures(plain, L"Monster\\body", 10497, 9728), 0);
    EXPECT_EQ(plain.TextureBitmaps[0], 55);
}

TEST_F(EmbeddedTexturesTest, MeshesSharingAnImageShareOneBitmap)
{
    AddImage("skin", "image/png", PngBytes(4, 4, true));
    skinned->meshImage = {0, 0, 0};
    LogCapture log("render");

    EXPECT_EQ(OpenEmbeddedTextures(model, L"Monster\\body", 10497, 9728), 3);
    const std::int32_t bitmap = model.TextureBitmaps[0];
    EXPECT_NE(bitmap, kNone);
    EXPECT_EQ(model.TextureBitmaps[1], bitmap);
    EXPECT_EQ(model.TextureBitmaps[2], bitmap);
    BITMAP_t* record = Bitmaps.FindTexture(static_cast<std::uint32_t>(bitmap));
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->FileNameView(), L"Monster\\body#skin");
    EXPECT_EQ(record->RefCount, 1) << "decoded and uploaded once";
    EXPECT_EQ(record->Components, 4);
    EXPECT_EQ(log.Lines().size(), 0u) << log.Text();
}

TEST_F(EmbeddedTexturesTest, AFailingImageIsLoggedOnceAndItsMeshesKeepTheirTextures)
{
    AddImage("photo", "image/jpeg", PngBytes(2, 2, false));
    skinned->meshImage = {0, 0, -1};
    LogCapture log("render");

    EXPECT_EQ(OpenEmbeddedTextures(model, L"Monster\\body", 10497, 9728), 0);
    EXPECT_EQ(model.TextureBitmaps[0], 101);
    EXPECT_EQ(model.TextureBitmaps[1], 102);
    EXPECT_EQ(log.CountExact("warning", "Image photo of Monster\\body is not used, its type \"image/jpeg\" is not "
                                        "image/png; its meshes keep their texture."),
              1u)
        << log.Text();
}

TEST_F(EmbeddedTexturesTest, ImagesOutsideTheListChangeNothing)
{
    AddImage("skin", "image/png", PngBytes(2, 2, false));
    skinned->meshImage = {-1, 5, 0, 0};  // one entry more than the model has meshes
    EXPECT_EQ(OpenEmbeddedTextures(model, L"Monster\\body", 10497, 9728), 1);
    EXPECT_EQ(model.TextureBitmaps[0], 101);
    EXPECT_EQ(model.TextureBitmaps[1], 102);
    EXPECT_NE(model.TextureBitmaps[2], 103);
}

TEST_F(EmbeddedTexturesTest, FillsNormalMapsAndCoarserLevels)
{
    AddImage("skin", "image/png", PngBytes(2, 2, false));
    AddImage("bumps", "image/png", PngBytes(2, 2, false));
    AddImage("broken", "image/png", {1, 2, 3});
    skinned->meshImage = {-1, -1, -1};
    skinned->meshNormalImage = {{1, 0.5f}, {-1, 1.0f}, {2, 1.0f}};
    auto lod = [](std::int32_t image, const std::string& texture, std::int32_t normal) {
        Render::Models::Gltf::LodMesh mesh;
        mesh.image = image;
        mesh.texture = texture;
        mesh.normalImage = normal;
        return mesh;
    };
    skinned->lods = {{lod(0, "", 1), lod(-1, "c.jpg", -1), lod(-1, "", -1), lod(-1, "", -1)},
                     {lod(2, "none.jpg", 7)}};

    EXPECT_EQ(OpenEmbeddedTextures(model, L"Monster\\body", 10497, 9728), 0);
    const auto* skin = Bitmaps.FindTexture(std::wstring_view(L"Monster\\body#skin"));
    const auto* bumps = Bitmaps.FindTexture(std::wstring_view(L"Monster\\body#bumps"));
    ASSERT_NE(skin, nullptr);
    ASSERT_NE(bumps, nullptr);
    const auto skinBitmap = static_cast<std::int32_t>(skin->Index);
    const auto bumpsBitmap = static_cast<std::int32_t>(bumps->Index);

    EXPECT_EQ(skinned->meshNormalMap, (std::vector<std::int32_t>{bumpsBitmap, kNone, kNone}));
    ASSERT_EQ(skinned->lodTextures.size(), 2u);
    // Its own image; the level-0 mesh of the same texture name; the level-0
    // mesh it stands in for; none past the level-0 meshes.
    EXPECT_EQ(skinned->lodTextures[0], (std::vector<std::int32_t>{skinBitmap, 103, 103, kNone}));
    EXPECT_EQ(skinned->lodNormalMaps[0], (std::vector<std::int32_t>{bumpsBitmap, kNone, kNone, kNone}));
    // A failed image and an unknown name fall back to the mesh's own index.
    EXPECT_EQ(skinned->lodTextures[1], std::vector<std::int32_t>{101});
    EXPECT_EQ(skinned->lodNormalMaps[1], std::vector<std::int32_t>{kNone});
    EXPECT_EQ(skinned->NormalMapTextureFor(0, 0), (std::pair<std::int32_t, float>{bumpsBitmap, 0.5f}));
    EXPECT_EQ(skinned->NormalMapTextureFor(0, 1), (std::pair<std::int32_t, float>{0, 0.0f}));
}

}  // namespace
