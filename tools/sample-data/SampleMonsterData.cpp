#include "SampleMonsterData.h"

#include <array>

#include <nlohmann/json.hpp>

#include "Data/Monsters/ModelFile/MonsterModelsJson.h"
#include "Data/Monsters/SoundFile/MonsterSoundsJson.h"
#include "SampleSounds.h"

namespace Tools::SampleData {
namespace {

using namespace Data::Monsters;  // NOLINT(google-build-using-namespace)

struct Tone {
    const char* file;
    double seconds;
    double frequency;
};

constexpr Tone kTones[] = {
    {"Data/Sound/mHoundAttack.wav", 0.12, 310.0},
    {"Data/Sound/mHoundDie.wav", 0.25, 180.0},
};

MonsterModelDefinition Box(const char* slot, const char* file)
{
    MonsterModelDefinition definition;
    definition.slot = slot;
    definition.load.file = file;
    definition.load.textureFolders = {"Monster"};
    return definition;
}

void PutU32(std::vector<std::uint8_t>& out, std::uint32_t value)
{
    for (int i = 0; i < 4; ++i) {
        out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    }
}

// Appends `bytes` to the binary chunk (4-aligned) with a buffer view and an
// accessor; the accessor's index.
int AddAccessor(nlohmann::json& document, std::vector<std::uint8_t>& bin, const void* data, std::size_t bytes,
                int componentType, std::size_t count, const char* type)
{
    while (bin.size() % 4 != 0) {
        bin.push_back(0);
    }
    const std::size_t offset = bin.size();
    const auto* first = static_cast<const std::uint8_t*>(data);
    bin.insert(bin.end(), first, first + bytes);
    document["bufferViews"].push_back({{"buffer", 0}, {"byteOffset", offset}, {"byteLength", bytes}});
    document["accessors"].push_back({{"bufferView", document["bufferViews"].size() - 1},
                                     {"componentType", componentType},
                                     {"count", count},
                                     {"type", type}});
    return static_cast<int>(document["accessors"].size()) - 1;
}

}  // namespace

std::vector<MonsterModelDefinition> MakeSampleMonsterModels()
{
    auto bull = Box("MONSTER_MODEL_BULL_FIGHTER", "Data/Monster/BullBox.bmd");
    bull.load.animationSpeeds = {{2, 0.4F}};
    // The hound's random look and night look play its set too: every model
    // it is drawn with has the cue its bite sound waits for.
    bull.cues = {{"bite", 3, {0.0F, 0.5F}}};
    auto hound = Box("MONSTER_MODEL_HOUND", "Data/Monster/HoundBox.bmd");
    hound.cues = {{"bite", 3, {0.0F, 0.5F}}};
    hound.body.min = std::array<float, 3>{-30.0F, -30.0F, 0.0F};
    hound.body.max = std::array<float, 3>{30.0F, 30.0F, 60.0F};
    auto lich = Box("MONSTER_MODEL_LICH", "Data/Monster/LichBox.bmd");
    lich.load.holdLastFrame = std::vector<int>{6};
    lich.cues = {{"bite", 3, {0.0F, 0.5F}}};
    auto ghost = Box("MONSTER_MODEL_GHOST", "Data/Monster/GhostBox.bmd");
    ghost.noneBlendMeshes = {0};
    return {bull, hound, lich, ghost};
}

std::vector<MonsterSoundSet> MakeSampleMonsterSounds()
{
    MonsterSoundSet hound;
    hound.name = "hound";
    hound.sounds = {MonsterSound{kTones[0].file, "", 2, true, "attack"},
                    MonsterSound{kTones[1].file, "", 1, true, "death"}};
    MonsterSoundEvent attack;
    attack.cues = {"bite"};
    attack.sounds = {kTones[0].file};
    MonsterSoundEvent death;
    death.on = {MonsterSoundMoment::Death};
    death.sounds = {kTones[1].file};
    hound.soundEvents = {attack, death};
    return {hound};
}

std::string MakeSampleModelFileTable()
{
    nlohmann::ordered_json entry = {{"model", "MODEL_LICH"}, {"file", "Monster/LichBox.glb"}};
    nlohmann::ordered_json table = {{"formatVersion", 1}, {"models", nlohmann::ordered_json::array({entry})}};
    return table.dump(2) + "\n";
}

std::vector<std::uint8_t> MakeSampleGlb()
{
    nlohmann::json document = {{"asset", {{"version", "2.0"}}}, {"scene", 0}};
    document["bufferViews"] = nlohmann::json::array();
    document["accessors"] = nlohmann::json::array();
    std::vector<std::uint8_t> bin;

    // A box 40 wide and 50 high (y up) as separate triangles on joint 0.
    const float lo[3] = {-20.0F, 0.0F, -20.0F};
    const float hi[3] = {20.0F, 50.0F, 20.0F};
    std::vector<float> positions;
    std::vector<float> normals;
    std::vector<float> texCoords;
    std::vector<std::uint8_t> joints;
    std::vector<float> weights;
    std::vector<std::uint32_t> indices;
    for (int axis = 0; axis < 3; ++axis) {
        for (int side = 0; side < 2; ++side) {
            const int u = (axis + 1) % 3;
            const int v = (axis + 2) % 3;
            const float corners[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
            const auto first = static_cast<std::uint32_t>(positions.size() / 3);
            for (const auto& corner : corners) {
                float p[3];
                p[axis] = side == 0 ? lo[axis] : hi[axis];
                p[u] = corner[0] == 0 ? lo[u] : hi[u];
                p[v] = corner[1] == 0 ? lo[v] : hi[v];
                positions.insert(positions.end(), p, p + 3);
                float n[3] = {0, 0, 0};
                n[axis] = side == 0 ? -1.0F : 1.0F;
                normals.insert(normals.end(), n, n + 3);
                texCoords.insert(texCoords.end(), {corner[0], corner[1]});
                joints.insert(joints.end(), {0, 0, 0, 0});
                weights.insert(weights.end(), {1.0F, 0.0F, 0.0F, 0.0F});
            }
            const bool flip = side == 0;
            indices.insert(indices.end(), flip ? std::initializer_list<std::uint32_t>{first, first + 2, first + 1,
                                                                                        first, first + 3, first + 2}
                                               : std::initializer_list<std::uint32_t>{first, first + 1, first + 2,
                                                                                        first, first + 2, first + 3});
        }
    }
    const std::size_t vertices = positions.size() / 3;
    const float inverseBind[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    const int position = AddAccessor(document, bin, positions.data(), positions.size() * 4, 5126, vertices, "VEC3");
    document["accessors"][static_cast<std::size_t>(position)]["min"] = {lo[0], lo[1], lo[2]};
    document["accessors"][static_cast<std::size_t>(position)]["max"] = {hi[0], hi[1], hi[2]};
    const int normal = AddAccessor(document, bin, normals.data(), normals.size() * 4, 5126, vertices, "VEC3");
    const int uv = AddAccessor(document, bin, texCoords.data(), texCoords.size() * 4, 5126, vertices, "VEC2");
    const int joint = AddAccessor(document, bin, joints.data(), joints.size(), 5121, vertices, "VEC4");
    const int weight = AddAccessor(document, bin, weights.data(), weights.size() * 4, 5126, vertices, "VEC4");
    const int index = AddAccessor(document, bin, indices.data(), indices.size() * 4, 5125, indices.size(), "SCALAR");
    const int binds = AddAccessor(document, bin, inverseBind, sizeof(inverseBind), 5126, 1, "MAT4");

    document["nodes"] = {{{"name", "Box"}}, {{"name", "body"}, {"mesh", 0}, {"skin", 0}}};
    document["scenes"] = {{{"nodes", {0, 1}}}};
    document["skins"] = {{{"joints", {0}}, {"inverseBindMatrices", binds}}};
    nlohmann::json attributes = {{"POSITION", position}, {"NORMAL", normal}, {"TEXCOORD_0", uv},
                                 {"JOINTS_0", joint},    {"WEIGHTS_0", weight}};
    document["meshes"] = {{{"primitives",
                            {{{"attributes", attributes}, {"indices", index}, {"extras", {{"texture", "lich.tga"}}}}}}}};
    while (bin.size() % 4 != 0) {
        bin.push_back(0);
    }
    document["buffers"] = {{{"byteLength", bin.size()}}};

    std::string text = document.dump();
    while (text.size() % 4 != 0) {
        text += ' ';
    }
    std::vector<std::uint8_t> out;
    PutU32(out, 0x46546C67);  // "glTF"
    PutU32(out, 2);
    PutU32(out, static_cast<std::uint32_t>(12 + 8 + text.size() + 8 + bin.size()));
    PutU32(out, static_cast<std::uint32_t>(text.size()));
    PutU32(out, 0x4E4F534A);  // "JSON"
    out.insert(out.end(), text.begin(), text.end());
    PutU32(out, static_cast<std::uint32_t>(bin.size()));
    PutU32(out, 0x004E4942);  // "BIN"
    out.insert(out.end(), bin.begin(), bin.end());
    return out;
}

WriteSummary WriteSampleMonsterData(const std::filesystem::path& dataRoot,
                                    std::optional<std::filesystem::file_time_type> upToDateSince)
{
    WriteSummary summary;
    WriteSampleFile(dataRoot, "Data/Monsters/Models.json", WriteMonsterModelsJson(MakeSampleMonsterModels()),
                    upToDateSince, summary);
    WriteSampleFile(dataRoot, "Data/Monsters/Sounds.json", WriteMonsterSoundsJson(MakeSampleMonsterSounds()),
                    upToDateSince, summary);
    for (const auto& tone : kTones) {
        WriteSampleFile(dataRoot, tone.file, MakeToneWav(tone.seconds, tone.frequency), upToDateSince, summary);
    }
    WriteSampleFile(dataRoot, "Data/Models/ModelFiles.json", MakeSampleModelFileTable(), upToDateSince, summary);
    const auto glb = MakeSampleGlb();
    WriteSampleFile(dataRoot, "Data/Monster/LichBox.glb", std::string(glb.begin(), glb.end()), upToDateSince, summary);
    return summary;
}

}  // namespace Tools::SampleData
