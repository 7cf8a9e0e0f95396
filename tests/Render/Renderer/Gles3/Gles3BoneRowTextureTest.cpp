#include "Render/Renderer/Gles3/Gles3BoneRowTexture.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace vaar;

SkinningParameters Palette(const std::vector<float>& floats, std::uint32_t version = 0)
{
    SkinningParameters parameters;
    parameters.bonePalette = floats.data();
    parameters.bonePaletteFloats = floats.size();
    parameters.paletteVersion = version;
    return parameters;
}

std::vector<float> Bones(std::size_t bones, float first)
{
    std::vector<float> floats(bones * 12);
    for (std::size_t i = 0; i < floats.size(); ++i)
        floats[i] = first + static_cast<float>(i);
    return floats;
}

TEST(Gles3BoneRowTextureTest, PalettesAreStagedBackToBack)
{
    Gles3BoneRowTexture texture;
    const std::vector<float> a = Bones(2, 100);
    const std::vector<float> b = Bones(1, 500);
    EXPECT_EQ(texture.Record(Palette(a)), 0u);
    EXPECT_EQ(texture.Record(Palette(b)), 6u);  // 24 floats, 6 texels
    ASSERT_EQ(texture.Staging().size(), 36u);
    EXPECT_EQ(texture.Staging()[24], 500.0f);
}

TEST(Gles3BoneRowTextureTest, AnUnchangedPaletteIsNotStagedAgain)
{
    Gles3BoneRowTexture texture;
    const std::vector<float> a = Bones(2, 0);
    const std::uint32_t first = texture.Record(Palette(a, 4));
    SkinningParameters fewer = Palette(a, 4);
    fewer.bonePaletteFloats = 12;
    EXPECT_EQ(texture.Record(fewer), first);
    EXPECT_EQ(texture.Record(Palette(a, 4)), first);
    EXPECT_EQ(texture.Staging().size(), 24u);
    EXPECT_EQ(texture.Record(Palette(a, 5)), 6u);  // a new version
    EXPECT_EQ(texture.Staging().size(), 48u);
}

TEST(Gles3BoneRowTextureTest, RejectsPalettesThatAreNoWholeBones)
{
    Gles3BoneRowTexture texture;
    const std::vector<float> partial(13, 1.0f);
    EXPECT_EQ(texture.Record(Palette({})), kGles3NoBoneRow);
    EXPECT_EQ(texture.Record(Palette(partial)), kGles3NoBoneRow);
    SkinningParameters missing;
    missing.bonePaletteFloats = 12;
    EXPECT_EQ(texture.Record(missing), kGles3NoBoneRow);
    SkinningParameters huge = Palette(partial);
    huge.bonePaletteFloats = std::size_t{0xFFFFFFFF} / 12 * 12 + 12;
    EXPECT_EQ(texture.Record(huge), kGles3NoBoneRow);
    EXPECT_TRUE(texture.Staging().empty());
    EXPECT_FALSE(texture.TakePendingUpload().has_value());
}

TEST(Gles3BoneRowTextureTest, TheFirstUploadMakesATextureOfSixtyFourRows)
{
    Gles3BoneRowTexture texture;
    const std::vector<float> a = Bones(43, 0);
    const std::vector<float> b = Bones(43, 1);  // 86 bones, 1032 floats
    ASSERT_EQ(texture.Record(Palette(a)), 0u);
    ASSERT_EQ(texture.Record(Palette(b)), 129u);
    const auto upload = texture.TakePendingUpload();
    ASSERT_TRUE(upload.has_value());
    EXPECT_TRUE(upload->recreate);
    EXPECT_EQ(upload->width, 256u);
    EXPECT_EQ(upload->height, 64u);
    EXPECT_EQ(upload->firstRow, 0u);
    EXPECT_EQ(upload->rowCount, 64u);
    EXPECT_EQ(texture.Staging().size(), 2048u);
    EXPECT_EQ(texture.Staging()[1031], b.back());
    EXPECT_EQ(texture.Staging()[2047], 0.0f);
    EXPECT_FALSE(texture.TakePendingUpload().has_value());

    // Later palettes of the frame upload only their rows.
    const std::vector<float> c = Bones(1, 7);
    EXPECT_EQ(texture.Record(Palette(c)), 512u);
    const auto more = texture.TakePendingUpload();
    ASSERT_TRUE(more.has_value());
    EXPECT_FALSE(more->recreate);
    EXPECT_EQ(more->firstRow, 2u);
    EXPECT_EQ(more->rowCount, 1u);
    EXPECT_EQ(more->height, 64u);

    // A new frame starts empty and keeps the height.
    texture.BeginFrame();
    EXPECT_TRUE(texture.Staging().empty());
    EXPECT_EQ(texture.Height(), 64u);
    EXPECT_EQ(texture.Record(Palette(a)), 0u);
}

TEST(Gles3BoneRowTextureTest, TheTextureDoublesUntilTheRowsFit)
{
    Gles3BoneRowTexture texture;
    const std::vector<float> big(12 * 8600, 1.0f);  // 101 rows
    ASSERT_EQ(texture.Record(Palette(big)), 0u);
    const auto upload = texture.TakePendingUpload();
    ASSERT_TRUE(upload.has_value());
    EXPECT_EQ(upload->height, 128u);
    EXPECT_EQ(upload->rowCount, 128u);
}

TEST(Gles3BoneRowTextureTest, PackRowsCopiesWhatIsStaged)
{
    Gles3BoneRowTexture texture;
    const std::vector<float> a = Bones(100, 1);  // 1200 floats: row 0 and part of row 1
    ASSERT_EQ(texture.Record(Palette(a)), 0u);
    std::vector<float> out = {5.0f};
    texture.PackRows(1, 2, out);
    ASSERT_EQ(out.size(), 2048u);
    EXPECT_EQ(out[0], a[1024]);
    EXPECT_EQ(out[175], a[1199]);
    EXPECT_EQ(out[176], 0.0f);
    texture.PackRows(-3, 1, out);
    ASSERT_EQ(out.size(), 1024u);
    EXPECT_EQ(out[0], a[0]);
    texture.PackRows(9, 1, out);
    EXPECT_EQ(out, std::vector<float>(1024, 0.0f));
    texture.PackRows(0, -1, out);
    EXPECT_TRUE(out.empty());
}

}  // namespace
