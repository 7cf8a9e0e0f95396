// The font engine interface: faces by family and style, widths, metrics.
#include <cstdlib>

#include "RmlFixture.h"

namespace vaar::test {
namespace {

class FontEngineTest : public RmlFixture {
 protected:
  static Rml::String Font(const char* file) {
    const char* folder = std::getenv("VAAR_TEST_FONT_DIR");
    return Rml::String(folder != nullptr ? folder : "/usr/share/fonts/truetype/dejavu") + "/" + file;
  }
};

TEST_F(FontEngineTest, AnswersOnlyWhileTheLibraryRuns) {
  EXPECT_NE(Rml::GetFontEngineInterface(), nullptr);
  Rml::Shutdown();
  EXPECT_EQ(Rml::GetFontEngineInterface(), nullptr);
  ASSERT_TRUE(Rml::Initialise());
  EXPECT_NE(Rml::GetFontEngineInterface(), nullptr);
}

TEST_F(FontEngineTest, HandlesNeedTheFamilyInThatStyle) {
  Rml::FontEngineInterface* fonts = Rml::GetFontEngineInterface();
  ASSERT_NE(fonts, nullptr);
  using Style = Rml::Style::FontStyle;
  const auto weight = Rml::Style::FontWeight::Normal;
  EXPECT_NE(fonts->GetFontFaceHandle("dejavu sans", Style::Normal, weight, 16), 0u);
  EXPECT_NE(fonts->GetFontFaceHandle("DejaVu Sans", Style::Normal, Rml::Style::FontWeight::Bold, 16), 0u);
  EXPECT_EQ(fonts->GetFontFaceHandle("dejavu sans", Style::Italic, weight, 16), 0u);  // no oblique face yet
  EXPECT_EQ(fonts->GetFontFaceHandle("liberation sans", Style::Normal, weight, 16), 0u);
  EXPECT_EQ(fonts->GetFontFaceHandle("", Style::Normal, weight, 16), 0u);
  const int faces = fonts->GetNumFaces();
  ASSERT_TRUE(fonts->LoadFontFace(Font("DejaVuSans-Oblique.ttf"), 0, false, Rml::Style::FontWeight::Auto));
  EXPECT_EQ(fonts->GetNumFaces(), faces + 1);
  EXPECT_NE(fonts->GetFontFaceHandle("dejavu sans", Style::Italic, weight, 16), 0u);
  // The serif family has only an upright face loaded.
  EXPECT_EQ(fonts->GetFontFaceHandle("dejavu serif", Style::Italic, weight, 16), 0u);
}

TEST_F(FontEngineTest, MeasuresStringsAndMetrics) {
  Rml::FontEngineInterface* fonts = Rml::GetFontEngineInterface();
  const Rml::FontFaceHandle small = fonts->GetFontFaceHandle("dejavu sans", Rml::Style::FontStyle::Normal,
                                                             Rml::Style::FontWeight::Normal, 12);
  const Rml::FontFaceHandle large = fonts->GetFontFaceHandle("dejavu sans", Rml::Style::FontStyle::Normal,
                                                             Rml::Style::FontWeight::Normal, 24);
  ASSERT_NE(small, 0u);
  const int one = fonts->GetStringWidth(small, "Sword");
  EXPECT_GT(one, 0);
  EXPECT_GT(fonts->GetStringWidth(small, "Jewel of Zevida"), one);
  EXPECT_NEAR(fonts->GetStringWidth(large, "Sword"), 2 * one, 2);
  EXPECT_EQ(fonts->GetStringWidth(small, "Sword", 2.0f), one + 10);  // five characters
  EXPECT_EQ(fonts->GetStringWidth(small, ""), 0);
  EXPECT_EQ(fonts->GetStringWidth(0, "Sword"), 0);
  const Rml::FontMetrics metrics = fonts->GetFontMetrics(large);
  EXPECT_GT(metrics.ascent, metrics.descent);
  EXPECT_GT(metrics.line_spacing, 20.0f);
  EXPECT_EQ(fonts->GetFontMetrics(0).size, 0);
}

TEST_F(FontEngineTest, UnusableFacesAreRefusedAndReported) {
  Rml::FontEngineInterface* fonts = Rml::GetFontEngineInterface();
  const int faces = fonts->GetNumFaces();
  EXPECT_FALSE(Rml::LoadFontFace(Font("NoSuchFace.ttf"), true));
  EXPECT_FALSE(fonts->LoadFontFace(Font("DejaVuSans.ttf"), 5, false, Rml::Style::FontWeight::Auto));  // one face only
  EXPECT_FALSE(fonts->LoadFontFace(Font("DejaVuSans.ttf"), -1, false, Rml::Style::FontWeight::Auto));
  EXPECT_EQ(fonts->GetNumFaces(), faces);
  EXPECT_TRUE(log_.Contains("NoSuchFace.ttf"));
}

}  // namespace
}  // namespace vaar::test
