#include "Render/Renderer/ShaderBlobs.h"

#include <map>
#include <string>

#include <gtest/gtest.h>

namespace {

using Render::ShaderBlobOrigin;

struct NameCase {
    const char* name;
    const char* module;
    const char* stage;
    const char* extension;
    const char* expected;  // null: refused
};

class ShaderBlobFileNameTest : public ::testing::TestWithParam<NameCase> {};

TEST_P(ShaderBlobFileNameTest, JoinsSafePartsAndRefusesPathsOutOfTheFolder)
{
    const NameCase& c = GetParam();
    const auto name = Render::ShaderBlobFileName(c.module, c.stage, c.extension);
    if (c.expected == nullptr) {
        EXPECT_FALSE(name.has_value()) << *name;
    } else {
        ASSERT_TRUE(name.has_value());
        EXPECT_EQ(*name, c.expected);
        EXPECT_EQ(Render::GetShaderBlobPath(*name), std::string("shaders/") + c.expected);
    }
}

INSTANTIATE_TEST_SUITE_P(Names, ShaderBlobFileNameTest,
                         ::testing::Values(NameCase{"Plain", "basic_textured", "vert", "spv", "basic_textured.vert.spv"},
                                           NameCase{"Metal", "post-fxaa", "frag", "msl", "post-fxaa.frag.msl"},
                                           NameCase{"ParentFolder", "..", "vert", "spv", nullptr},
                                           NameCase{"ParentInName", "../world_lit", "frag", "spv", nullptr},
                                           NameCase{"Slash", "a/b", "frag", "spv", nullptr},
                                           NameCase{"Backslash", "a\\b", "frag", "spv", nullptr},
                                           NameCase{"DotInStage", "world_lit", "frag.x", "spv", nullptr},
                                           NameCase{"EmptyModule", "", "vert", "spv", nullptr},
                                           NameCase{"EmptyExtension", "world_lit", "vert", "", nullptr},
                                           NameCase{"Absolute", "/etc/passwd", "vert", "spv", nullptr}),
                         [](const auto& param) { return std::string(param.param.name); });

/// Sources over two small in-memory tables.
struct FakeSources {
    std::map<std::string, std::string> embedded;
    std::map<std::string, std::string> data;
    std::vector<std::string> dataReads;

    Render::ShaderBlobSources Make()
    {
        Render::ShaderBlobSources sources;
        sources.embedded = [this](std::string_view name) -> std::span<const std::byte> {
            const auto it = embedded.find(std::string(name));
            if (it == embedded.end())
                return {};
            return std::as_bytes(std::span<const char>(it->second.data(), it->second.size()));
        };
        sources.readData = [this](const std::string& path) -> std::optional<std::string> {
            dataReads.push_back(path);
            const auto it = data.find(path);
            if (it == data.end())
                return std::nullopt;
            return it->second;
        };
        return sources;
    }
};

struct LookupCase {
    const char* name;
    const char* embedded;  // null: not embedded
    const char* data;      // null: no file in the game data
    ShaderBlobOrigin origin;
    const char* bytes;
};

class FindShaderBlobTest : public ::testing::TestWithParam<LookupCase> {};

TEST_P(FindShaderBlobTest, EmbeddedBytesWinThenTheGameDataFolder)
{
    const LookupCase& c = GetParam();
    FakeSources fake;
    if (c.embedded != nullptr)
        fake.embedded["world_lit.frag.spv"] = c.embedded;
    if (c.data != nullptr)
        fake.data["shaders/world_lit.frag.spv"] = c.data;
    const auto blob = Render::FindShaderBlob("world_lit.frag.spv", fake.Make());
    EXPECT_EQ(blob.origin, c.origin);
    EXPECT_EQ(blob.bytes, c.bytes);
    EXPECT_EQ(blob.path, "shaders/world_lit.frag.spv");
    if (c.origin == ShaderBlobOrigin::Embedded) {
        EXPECT_TRUE(fake.dataReads.empty()) << "embedded bytes must not touch the game data";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Lookups, FindShaderBlobTest,
    ::testing::Values(LookupCase{"EmbeddedOnly", "EMB", nullptr, ShaderBlobOrigin::Embedded, "EMB"},
                      LookupCase{"EmbeddedAndData", "EMB", "DATA", ShaderBlobOrigin::Embedded, "EMB"},
                      LookupCase{"EmptyEmbeddedFallsToData", "", "DATA", ShaderBlobOrigin::GameData, "DATA"},
                      LookupCase{"DataOnly", nullptr, "DATA", ShaderBlobOrigin::GameData, "DATA"},
                      LookupCase{"DataEmpty", nullptr, "", ShaderBlobOrigin::Empty, ""},
                      LookupCase{"Nowhere", nullptr, nullptr, ShaderBlobOrigin::NotFound, ""}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(ShaderBlobSourcesTest, ReplacedSourcesServeUntilReset)
{
    FakeSources fake;
    fake.data["shaders/x.vert.spv"] = "X";
    Render::SetShaderBlobSources(fake.Make());
    EXPECT_EQ(Render::FindShaderBlob("x.vert.spv", Render::CurrentShaderBlobSources()).bytes, "X");
    Render::ResetShaderBlobSources();
    // The program's own table holds the real modules again.
    EXPECT_EQ(Render::FindShaderBlob("basic_textured.vert.spv", Render::CurrentShaderBlobSources()).origin,
              ShaderBlobOrigin::Embedded);
}

}  // namespace
