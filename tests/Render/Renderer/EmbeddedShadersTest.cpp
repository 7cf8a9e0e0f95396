#include "Render/Renderer/Shaders/EmbeddedShaders.h"

#include <cstring>
#include <string>

#include <gtest/gtest.h>

namespace {

TEST(EmbeddedShadersTest, EveryModuleIsSpirVAndFoundByItsNameInAnyCase)
{
    const auto table = Render::Shaders::EmbeddedShaderTable();
    ASSERT_FALSE(table.empty());
    for (const auto& shader : table) {
        ASSERT_GE(shader.bytes.size(), 20u) << shader.name;
        EXPECT_EQ(shader.bytes.size() % 4, 0u) << shader.name;
        std::uint32_t magic = 0;
        std::memcpy(&magic, shader.bytes.data(), 4);
        EXPECT_EQ(magic, 0x07230203u) << shader.name;
        EXPECT_EQ(Render::Shaders::FindEmbeddedShader(shader.name).data(), shader.bytes.data());
    }
    EXPECT_FALSE(Render::Shaders::FindEmbeddedShader("Basic_Textured.VERT.spv").empty());
    EXPECT_TRUE(Render::Shaders::FindEmbeddedShader("basic_textured.vert.sp").empty());
    EXPECT_TRUE(Render::Shaders::FindEmbeddedShader("").empty());
}

}  // namespace
