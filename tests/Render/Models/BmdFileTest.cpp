#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Core/Platform/TextConversion.h"
#include "Render/Models/BmdFileFormat.h"
#include "Render/Models/Cipher/BmdCipherWriter.h"
#include "Render/Models/Cipher/BmdScrambler.h"
#include "Render/Models/Cipher/ModelFileKeys.h"
#include "Render/Models/ModelFixture.h"
#include "Render/Models/ZzzBMD.h"
#include "Render/Textures/TextureScript.h"
#include "Support/LogCapture.h"
#include "Support/TempFolder.h"

namespace {

using namespace vaar::test;
using Render::Models::ModelFileKeys;

ModelFileKeys TestKeys()
{
    ModelFileKeys keys;
    Render::Models::ScramblerKeys scrambler;
    for (std::size_t i = 0; i < 16; ++i)
        scrambler.table[i] = static_cast<std::uint8_t>(0x9d * (i + 3));
    scrambler.start = 0x42;
    scrambler.addend = 0x17;
    keys.scrambler = scrambler;
    keys.firstStageKey = Render::Models::BmdModulusCipher::FirstStageKey{};
    for (std::size_t i = 0; i < 32; ++i)
        (*keys.firstStageKey)[i] = static_cast<std::uint8_t>('a' + i % 26);
    return keys;
}

// A model with the head chain, a ponytail, a dummy and a vertex bound past
// the bones.
ModelRecipe CharacterModel()
{
    ModelRecipe recipe = SmallModel();
    recipe.name = "body";
    recipe.bones = {
        {"Bip01", -1, false, {}},      {"Bip01 Spine", 0, false, {}},     {"Bip01 Spine1", 1, false, {}},
        {"Bip01 Neck", 2, false, {}},  {"Bip01 Head", 3, false, {}},      {"", 0, true, {}},
        {"Bip01 Ponytail1", 4, false, {}},
    };
    recipe.bones[4].keys = {{{{1, 2, 3}, {0.5f, 0, 0}}, {{4, 5, 6}, {0, 0.25f, 0}}, {{7, 8, 9}, {0, 0, 1}}}};
    recipe.meshes[0].vertices[2].Node = 300;
    recipe.meshes.push_back(recipe.meshes[0]);
    recipe.meshes[1].texture = "plain.jpg";
    recipe.meshes[1].textureSlot = 1;
    return recipe;
}

// Tests work in their temporary folder, as the client does in its data root.
std::string Path(const TempFolder&)
{
    return "Data/Model/";
}

class BmdFileTest : public testing::Test {
protected:
    void SetUp() override
    {
        m_saved = Render::Models::CurrentModelFileKeys();
        Render::Models::SetCurrentModelFileKeys(TestKeys());
        m_previousFolder = std::filesystem::current_path();
        std::filesystem::create_directories(m_folder.Path() / "Data/Model");
        std::filesystem::current_path(m_folder.Path());
    }
    void TearDown() override
    {
        std::filesystem::current_path(m_previousFolder);
        Render::Models::SetCurrentModelFileKeys(m_saved);
    }

    void WriteFile(const std::string& name, const std::vector<std::uint8_t>& bytes)
    {
        m_folder.Write("Data/Model/" + name, std::string(bytes.begin(), bytes.end()));
    }
    bool Open(BMD& model, const std::string& name)
    {
        const std::wstring folder = Core::Platform::Utf8ToWide(Path(m_folder));
        const std::wstring file = Core::Platform::Utf8ToWide(name);
        return model.Open2(folder.c_str(), file.c_str(), true);
    }

    TempFolder m_folder{"vaar-models"};
    ModelFileKeys m_saved;
    std::filesystem::path m_previousFolder;
};

void ExpectCharacterModel(const BMD& model)
{
    ASSERT_TRUE(model.Loaded);
    EXPECT_STREQ(model.Name, "body");
    EXPECT_EQ(model.NumMeshes, 2);
    EXPECT_EQ(model.NumBones, 7);
    EXPECT_EQ(model.NumActions, 2);
    EXPECT_EQ(model.HeadIndex, 4);
    EXPECT_EQ(model.NeckIndex, 3);
    EXPECT_EQ(model.Spine1Index, 2);
    EXPECT_EQ(model.SpineIndex, 1);
    EXPECT_EQ(model.PonytailIndex, 6);
    EXPECT_TRUE(model.Bones[5].Dummy);
    EXPECT_EQ(model.Bones[5].Keys, nullptr);
    EXPECT_STREQ(model.Textures[0], "skin_R.jpg");
    ASSERT_NE(model.Meshes[0].Script, nullptr);
    EXPECT_EQ(model.Meshes[0].Script->glow, 1);
    EXPECT_EQ(model.Meshes[1].Script, nullptr);
    EXPECT_EQ(model.Meshes[0].Vertices[2].Node, 0);  // bound past the bones
    EXPECT_EQ(model.Meshes[0].Triangles[0].VertexIndex[2], 2);
    EXPECT_EQ(model.Meshes[0].Triangles[0].EdgeTriangle[0], -1);
    EXPECT_FLOAT_EQ(model.Actions[1].Positions[2][2], 5.0f);
    EXPECT_EQ(model.Actions[0].Positions, nullptr);
    EXPECT_FLOAT_EQ(model.Bones[4].Keys[0].Position[1][1], 5.0f);
    EXPECT_FLOAT_EQ(model.Bones[4].Keys[0].Rotation[2][2], 1.0f);
    EXPECT_NEAR(model.Bones[4].Keys[0].Quaternion[2][2], std::sin(0.5f), 1e-6f);
    EXPECT_EQ(model.TurnBone, -1);
    EXPECT_EQ(model.ScrolledMesh, 255);
}

TEST_F(BmdFileTest, ReadsVersion10)
{
    WriteFile("body.bmd", Version10File(CharacterModel()));
    BMD model;
    ASSERT_TRUE(Open(model, "body.bmd"));
    EXPECT_EQ(model.Version, 10);
    ExpectCharacterModel(model);
}

TEST_F(BmdFileTest, ReadsVersion12)
{
    const auto body = ModelBody(CharacterModel());
    std::vector<std::uint8_t> file = {'B', 'M', 'D', 12};
    const auto size = static_cast<std::uint32_t>(body.size());
    for (int i = 0; i < 4; ++i)
        file.push_back(static_cast<std::uint8_t>(size >> (8 * i)));
    const auto scrambled = Render::Models::BmdScrambler::Scramble(body, *TestKeys().scrambler);
    file.insert(file.end(), scrambled.begin(), scrambled.end());
    WriteFile("body.bmd", file);
    BMD model;
    ASSERT_TRUE(Open(model, "body.bmd"));
    EXPECT_EQ(model.Version, 12);
    ExpectCharacterModel(model);
}

// Version 14: the region from offset 8 holds selectors, key and body, with
// plain bytes after it.
std::vector<std::uint8_t> Version14File(const std::vector<std::uint8_t>& body, std::size_t plainTail)
{
    const std::size_t region = 34 + body.size() - plainTail;
    auto bytes = MakeCipherRegion(5, 2, std::vector<std::uint8_t>(body.begin(), body.end() - static_cast<long>(plainTail)),
                                  region);
    EXPECT_TRUE(EncryptInPlace(bytes.data(), bytes.size(), *TestKeys().firstStageKey));
    std::vector<std::uint8_t> file = {'B', 'M', 'D', 14};
    const auto size = static_cast<std::uint32_t>(region);
    for (int i = 0; i < 4; ++i)
        file.push_back(static_cast<std::uint8_t>(size >> (8 * i)));
    file.insert(file.end(), bytes.begin(), bytes.end());
    file.insert(file.end(), body.end() - static_cast<long>(plainTail), body.end());
    return file;
}

TEST_F(BmdFileTest, ReadsVersion14WithAPlainTail)
{
    WriteFile("body.bmd", Version14File(ModelBody(CharacterModel()), 7));
    BMD model;
    ASSERT_TRUE(Open(model, "body.bmd"));
    EXPECT_EQ(model.Version, 14);
    ExpectCharacterModel(model);
}

TEST_F(BmdFileTest, SaveThenOpenGivesTheSameRecord)
{
    ModelRecipe recipe = CharacterModel();
    recipe.meshes[0].vertices[2].Node = 0;  // the reader rebinds out-of-range bones
    recipe.meshes[1].vertices[2].Node = 0;
    BMD original;
    BuildModel(recipe, original);
    const std::wstring folder = Core::Platform::Utf8ToWide(Path(m_folder));
    ASSERT_TRUE(original.Save2(folder.c_str(), L"saved.bmd"));
    EXPECT_EQ(original.Version, 12);
    BMD reread;
    ASSERT_TRUE(Open(reread, "saved.bmd"));
    EXPECT_EQ(reread.Version, 12);
    ExpectCharacterModel(reread);
    std::string error;
    const auto a = *Render::Models::WriteModelBody(reread, error);
    const auto b = *Render::Models::WriteModelBody(original, error);
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i)
        ASSERT_EQ(a[i], b[i]) << "body byte " << i;
    // The same bytes as the test's own writer: filler bytes are zero.
    EXPECT_EQ(*Render::Models::WriteModelBody(original, error), ModelBody(recipe));
}

TEST_F(BmdFileTest, SaveRefusesLongNamesBigBodiesAndMissingKeys)
{
    LogCapture log("render");
    BMD model;
    BuildModel(SmallModel(), model);
    const std::wstring folder = Core::Platform::Utf8ToWide(Path(m_folder));
    const std::wstring longName(64 - folder.size(), L'x');
    EXPECT_FALSE(model.Save2(folder.c_str(), longName.c_str()));
    EXPECT_EQ(log.Count("error", "is longer than 63 characters"), 1u) << log.Text();

    ModelRecipe big = SmallModel();
    big.meshes[0].triangles.assign(16400, MakeTriangle(0, 1, 2));  // 16,400 x 64 bytes > 1 MiB
    BMD large;
    BuildModel(big, large);
    EXPECT_FALSE(large.Save2(folder.c_str(), L"big.bmd"));
    EXPECT_EQ(log.Count("error", "larger than 1048576 bytes"), 1u) << log.Text();

    Render::Models::SetCurrentModelFileKeys(ModelFileKeys{.scrambler = {},
                                                          .scramblerError = "deployment.cfg: records.modelScrambler."
                                                                            "table is missing or not usable",
                                                          .firstStageKey = {},
                                                          .firstStageKeyError = {}});
    EXPECT_FALSE(model.Save2(folder.c_str(), L"nokeys.bmd"));
    EXPECT_EQ(log.Count("error", "records.modelScrambler.table is missing"), 1u) << log.Text();
}

TEST_F(BmdFileTest, Version12WithoutTheDeploymentKeysNamesTheMissingValue)
{
    BMD model;
    BuildModel(SmallModel(), model);
    const std::wstring folder = Core::Platform::Utf8ToWide(Path(m_folder));
    ASSERT_TRUE(model.Save2(folder.c_str(), L"s.bmd"));
    ModelFileKeys keys;
    keys.scramblerError = "deployment.cfg: records.modelScrambler.table is missing or not usable";
    Render::Models::SetCurrentModelFileKeys(keys);
    LogCapture log("render");
    BMD reread;
    EXPECT_FALSE(Open(reread, "s.bmd"));
    EXPECT_FALSE(reread.Loaded);
    EXPECT_EQ(log.Count("error", "records.modelScrambler.table is missing or not usable; cannot read"), 1u)
        << log.Text();
}

struct BadCase {
    const char* name;
    std::vector<std::uint8_t> bytes;
    const char* message;
};

std::vector<std::uint8_t> WithCounts(std::int16_t meshes, std::int16_t bones, std::int16_t actions)
{
    auto file = Version10File(ModelRecipe{"x", {}, {}, {}});
    auto put = [&file](std::size_t offset, std::int16_t value) {
        file[offset] = static_cast<std::uint8_t>(value & 0xFF);
        file[offset + 1] = static_cast<std::uint8_t>((static_cast<std::uint16_t>(value) >> 8) & 0xFF);
    };
    put(4 + 32, meshes);
    put(4 + 34, bones);
    put(4 + 36, actions);
    return file;
}

std::vector<BadCase> BadCases()
{
    auto truncated = Version10File(CharacterModel());
    truncated.resize(truncated.size() - 5);
    auto truncatedMesh = Version10File(CharacterModel());
    truncatedMesh.resize(4 + 38 + 10 + 20);
    std::vector<std::uint8_t> v12Big = {'B', 'M', 'D', 12, 0xff, 0, 0, 0, 1, 2, 3};
    std::vector<std::uint8_t> v14Short = {'B', 'M', 'D', 14, 71, 0, 0, 0};
    v14Short.resize(8 + 71, 0);
    return {
        {"ThreeBytes", {'B', 'M', 'D'}, "[Open2] ERROR: Invalid file header (expected 'BMD') in file "},
        {"WrongMagic", {'X', 'M', 'D', 10, 0}, "[Open2] ERROR: Invalid file header (expected 'BMD') in file "},
        {"Version11", {'B', 'M', 'D', 11, 0, 0}, "[Open2] Unknown BMD version: 11 in "},
        {"Version12NoSize", {'B', 'M', 'D', 12, 1}, "[Open2] ERROR: Version 12 model without its size in "},
        {"Version12SizePastEnd", v12Big, "[Open2] ERROR: Invalid version 12 model size in "},
        {"Version14Region71", v14Short, "[Open2] ERROR: Invalid version 14 model data in "},
        {"TruncatedBones", truncated, "[Open2] ERROR: Invalid model data in "},
        {"TruncatedMesh", truncatedMesh, "[Open2] ERROR: Invalid model data in "},
        {"NegativeMeshes", WithCounts(-1, 0, 0), "[Open2] ERROR: Invalid model data in "},
        {"NegativeActions", WithCounts(0, 0, -3), "[Open2] ERROR: Invalid model data in "},
        {"Over200Bones", WithCounts(0, 201, 0), "[Open2] ERROR: Invalid model data in "},
        {"HugeCountsShortBody", WithCounts(30000, 0, 0), "[Open2] ERROR: Invalid model data in "},
    };
}

class BmdFileBadInput : public BmdFileTest, public testing::WithParamInterface<BadCase> {};

TEST_P(BmdFileBadInput, LeavesTheSlotEmptyWithAMessageNamingTheFile)
{
    WriteFile("bad.bmd", GetParam().bytes);
    LogCapture log("render");
    BMD model;
    EXPECT_FALSE(Open(model, "bad.bmd"));
    EXPECT_FALSE(model.Loaded);
    EXPECT_EQ(model.NumMeshes, 0);
    EXPECT_EQ(model.Meshes, nullptr);
    const std::string expected = std::string(GetParam().message) + (Path(m_folder) + "bad.bmd").substr(0, 64);
    EXPECT_EQ(log.CountExact("error", expected), 1u) << log.Text();
}

INSTANTIATE_TEST_SUITE_P(Files, BmdFileBadInput, testing::ValuesIn(BadCases()),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(BmdFileTest, MissingFileFailsQuietlyAndLoadedRecordSkipsWithoutReload)
{
    LogCapture log("render");
    BMD model;
    EXPECT_FALSE(Open(model, "absent.bmd"));
    EXPECT_TRUE(log.Lines().empty()) << log.Text();

    WriteFile("body.bmd", Version10File(CharacterModel()));
    ASSERT_TRUE(Open(model, "body.bmd"));
    const std::wstring folder = Core::Platform::Utf8ToWide(Path(m_folder));
    EXPECT_TRUE(model.Open2(folder.c_str(), L"absent.bmd", false));
    EXPECT_STREQ(model.Name, "body");
}

TEST_F(BmdFileTest, HeadWithoutANamedNeckKeepsOnlyTheHead)
{
    ModelRecipe recipe = CharacterModel();
    recipe.bones[3].name = "Bip01 Collar";
    WriteFile("body.bmd", Version10File(recipe));
    BMD model;
    ASSERT_TRUE(Open(model, "body.bmd"));
    EXPECT_EQ(model.HeadIndex, 4);
    EXPECT_EQ(model.NeckIndex, -1);
    EXPECT_EQ(model.Spine1Index, -1);
    EXPECT_EQ(model.SpineIndex, -1);
}

}  // namespace
