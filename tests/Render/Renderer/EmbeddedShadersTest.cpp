#include "Core/Platform/EmbeddedFiles.h"

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

namespace {

bool IsShaderModule(std::string_view name)
{
    return name.size() > 4 && name.substr(name.size() - 4) == ".spv";
}

TEST(EmbeddedShadersTest, EveryModuleIsSpirVAndFoundByItsNameInAnyCase)
{
    int modules = 0;
    for (const auto& file : vaar::platform::EmbeddedFileTable()) {
        if (!IsShaderModule(file.name))
            continue;
        ++modules;
        ASSERT_GE(file.size, 20u) << file.name;
        EXPECT_EQ(file.size % 4, 0u) << file.name;
        std::uint32_t magic = 0;
        std::memcpy(&magic, file.data, 4);
        EXPECT_EQ(magic, 0x07230203u) << file.name;
        EXPECT_EQ(static_cast<const void*>(vaar::platform::FindEmbeddedFile(file.name).data()),
                  static_cast<const void*>(file.data));
    }
    EXPECT_GT(modules, 0);
    EXPECT_FALSE(vaar::platform::FindEmbeddedFile("Basic_Textured.VERT.spv").empty());
    EXPECT_TRUE(vaar::platform::FindEmbeddedFile("basic_textured.vert.sp").empty());
    EXPECT_TRUE(vaar::platform::FindEmbeddedFile("").empty());
}

}  // namespace
