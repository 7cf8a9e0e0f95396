#include "SampleModels.h"
#include "SampleObjects.h"
#include "SampleTerrain.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <system_error>

#include "Core/Platform/TextConversion.h"
#include "Data/Loading/SkillModels.h"
#include "Platform/Assets/AssetHooks.h"
#include "Render/Models/Cipher/ModelFileKeys.h"
#include "Render/Models/SmdConversion.h"
#include "Render/Models/ZzzBMD.h"
#include "SampleItemModels.h"

namespace Tools::SampleData {

namespace {

std::string Lower(std::string text)
{
    for (char& c : text)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return text;
}

// The model files the skill step opens, in "/" form, as an asset census of
// the step records them.
std::vector<std::string> SkillStepModelFiles()
{
    vaar::assets::BeginAssetCensus();
    OpenSkills();
    const vaar::assets::AssetCensusResult census = vaar::assets::EndAssetCensus();
    std::vector<std::string> files;
    for (const vaar::assets::AssetCensusResult::Model& model : census.models) {
        std::string path = model.path;
        std::replace(path.begin(), path.end(), '\\', '/');
        files.push_back(std::move(path));
    }
    return files;
}

constexpr float kPi = 3.14159265f;

SmdNode Node(const char* name, std::int16_t parent, float x, float y, float z)
{
    SmdNode node;
    std::strncpy(node.Name, name, 31);
    node.Parent = parent;
    node.Position[0] = x;
    node.Position[1] = y;
    node.Position[2] = z;
    return node;
}

// The character skeleton: a root, the spine chain up to the head.
std::vector<SmdNode> Skeleton()
{
    return {Node("Bip01", -1, 0, 0, 90),         Node("Bip01 Spine", 0, 0, 0, 10),
            Node("Bip01 Spine1", 1, 0, 0, 20),   Node("Bip01 Neck", 2, 0, 0, 25),
            Node("Bip01 Head", 3, 0, 0, 10)};
}

// Frames of a gentle sway: the spine turns and the head nods.
std::vector<std::vector<SmdBonePose>> Sway(const std::vector<SmdNode>& nodes, int frames, float amount)
{
    std::vector<std::vector<SmdBonePose>> out(static_cast<std::size_t>(frames), std::vector<SmdBonePose>(nodes.size()));
    for (int f = 0; f < frames; ++f) {
        const float phase = std::sin(2.0f * kPi * static_cast<float>(f) / static_cast<float>(frames));
        for (std::size_t b = 0; b < nodes.size(); ++b) {
            SmdBonePose& pose = out[static_cast<std::size_t>(f)][b];
            std::memcpy(pose.Position, nodes[b].Position, sizeof(pose.Position));
            std::memcpy(pose.Rotation, nodes[b].Rotation, sizeof(pose.Rotation));
            if (b == 1)
                pose.Rotation[2] += amount * phase;
            if (b == 4)
                pose.Rotation[1] += 0.5f * amount * phase;
        }
    }
    return out;
}

SmdCorner Corner(std::int16_t bone, float x, float y, float z, float nx, float ny, float nz, float u, float v)
{
    SmdCorner corner;
    corner.Bone = bone;
    corner.Position[0] = x;
    corner.Position[1] = y;
    corner.Position[2] = z;
    corner.Normal[0] = nx;
    corner.Normal[1] = ny;
    corner.Normal[2] = nz;
    corner.TexCoord[0] = u;
    corner.TexCoord[1] = v;
    return corner;
}

// The six faces of an axis-aligned box, two triangles each, on one bone.
void AddBox(std::vector<SmdTriangle>& triangles, const char* texture, std::int16_t bone, const float lo[3],
            const float hi[3])
{
    const float corners[8][3] = {{lo[0], lo[1], lo[2]}, {hi[0], lo[1], lo[2]}, {hi[0], hi[1], lo[2]},
                                 {lo[0], hi[1], lo[2]}, {lo[0], lo[1], hi[2]}, {hi[0], lo[1], hi[2]},
                                 {hi[0], hi[1], hi[2]}, {lo[0], hi[1], hi[2]}};
    struct Face {
        int a, b, c, d;
        float n[3];
    };
    const Face faces[6] = {{0, 3, 2, 1, {0, 0, -1}}, {4, 5, 6, 7, {0, 0, 1}}, {0, 1, 5, 4, {0, -1, 0}},
                           {2, 3, 7, 6, {0, 1, 0}},  {1, 2, 6, 5, {1, 0, 0}}, {3, 0, 4, 7, {-1, 0, 0}}};
    for (const Face& face : faces) {
        const int quad[4] = {face.a, face.b, face.c, face.d};
        const float uv[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
        const int halves[2][3] = {{0, 1, 2}, {0, 2, 3}};
        for (const auto& half : halves) {
            SmdTriangle triangle;
            std::strncpy(triangle.Texture, texture, 31);
            for (int k = 0; k < 3; ++k) {
                const float* p = corners[quad[half[k]]];
                triangle.Corners[k] = Corner(bone, p[0], p[1], p[2], face.n[0], face.n[1], face.n[2],
                                             uv[half[k]][0], uv[half[k]][1]);
            }
            triangles.push_back(triangle);
        }
    }
}

struct Built {
    SmdStaging staging;
    int actions = 0;
};

// The player skeleton holds the actions every class plays (0..283); the
// extra actions file holds 284..313 on the same skeleton.
constexpr int kPlayerActions = 284;
constexpr int kPlayerExtraActions = 30;

Built PlayerSkeleton(int actions)
{
    Built built;
    built.staging.Nodes = Skeleton();
    built.actions = actions;
    return built;
}

// A class body part: boxes around the bones the part covers.
Built ClassBodyPart(const std::string& part)
{
    Built built;
    built.staging.Nodes = Skeleton();
    const auto box = [&built](std::int16_t bone, float x0, float y0, float z0, float x1, float y1, float z1) {
        const float lo[3] = {x0, y0, z0};
        const float hi[3] = {x1, y1, z1};
        AddBox(built.staging.Triangles, "skin_elf01.jpg", bone, lo, hi);
    };
    if (part == "HelmClass") {
        box(4, -9, -9, 130, 9, 9, 150);
    } else if (part == "ArmorClass") {
        box(2, -18, -10, 100, 18, 10, 130);
        box(1, -16, -9, 85, 16, 9, 100);
    } else if (part == "PantClass") {
        box(0, -15, -9, 45, -2, 9, 85);
        box(0, 2, -9, 45, 15, 9, 85);
    } else if (part == "GloveClass") {
        box(2, -26, -5, 95, -19, 5, 105);
        box(2, 19, -5, 95, 26, 5, 105);
    } else {
        box(0, -14, -12, 0, -3, 8, 45);
        box(0, 3, -12, 0, 14, 8, 45);
    }
    built.actions = 1;
    return built;
}

// "HelmClass203.bmd" gives "HelmClass".
std::string BodyPartName(const std::string& file)
{
    const std::size_t at = file.find("Class");
    return at == std::string::npos ? std::string() : file.substr(0, at + 5);
}

Built BodyPart()
{
    Built built;
    built.staging.Nodes = Skeleton();
    const float chestLo[3] = {-18, -10, 100};
    const float chestHi[3] = {18, 10, 130};
    const float bellyLo[3] = {-16, -9, 85};
    const float bellyHi[3] = {16, 9, 100};
    AddBox(built.staging.Triangles, "skin_elf01.jpg", 2, chestLo, chestHi);
    AddBox(built.staging.Triangles, "skin_elf01.jpg", 1, bellyLo, bellyHi);
    built.actions = 1;
    return built;
}

Built Box(const std::string& texture)
{
    Built built;
    built.staging.Nodes = {Node("Box", -1, 0, 0, 0)};
    const float lo[3] = {-20, -20, 0};
    const float hi[3] = {20, 20, 40};
    AddBox(built.staging.Triangles, texture.c_str(), 0, lo, hi);
    built.actions = 1;
    return built;
}

// An item model: a box of the item's size standing on its base, with the
// item's own texture.
Built ItemBox(const SampleItemModelFile& item)
{
    Built built;
    built.staging.Nodes = {Node("Item", -1, 0, 0, 0)};
    const float lo[3] = {-item.size[0] / 2, -item.size[1] / 2, 0};
    const float hi[3] = {item.size[0] / 2, item.size[1] / 2, item.size[2]};
    AddBox(built.staging.Triangles, item.texture.c_str(), 0, lo, hi);
    built.actions = 1;
    return built;
}

Built Make(const SampleModel& sample)
{
    const std::string& path = sample.path;
    if (path == "Data/Player/Player.bmd")
        return PlayerSkeleton(kPlayerActions);
    if (path == "Data/Player/PlayerExtraActions.bmd")
        return PlayerSkeleton(kPlayerExtraActions);
    const std::string file = path.substr(path.find_last_of('/') + 1);
    if (const std::string part = BodyPartName(file); !part.empty())
        return ClassBodyPart(part);
    if (path == "Data/Player/ArmorElfC01.bmd")
        return BodyPart();
    for (const SampleItemModelFile& item : SampleItemModelFiles()) {
        if (item.path == sample.path)
            return ItemBox(item);
    }
    return Box(sample.texture);
}

bool WriteModel(const SampleModel& sample)
{
    BMD model;
    if (!BuildSampleModel(sample, model))
        return false;
    const std::size_t slash = sample.path.find_last_of('/');
    const std::wstring folder = Core::Platform::Utf8ToWide(sample.path.substr(0, slash + 1));
    const std::wstring file = Core::Platform::Utf8ToWide(sample.path.substr(slash + 1));
    const bool saved = model.Save2(folder.c_str(), file.c_str());
    // The sample's textures are not loaded here: keep Release away from the
    // bitmap table.
    model.TextureBitmaps = nullptr;
    return saved;
}

}  // namespace

bool BuildSampleModel(const SampleModel& sample, BMD& model)
{
    Built built = Make(sample);
    std::string error;
    if (!Render::Models::Smd::Fixup(built.staging, error) ||
        !Render::Models::Smd::BuildModel(built.staging, built.actions, model, error))
        return false;
    for (int a = 0; a < built.actions; ++a) {
        built.staging.Frames = Sway(built.staging.Nodes, a == 0 ? 8 : 12, a == 0 ? 0.05f : 0.2f);
        if (!Render::Models::Smd::AppendAnimation(built.staging, false, model, error))
            return false;
    }
    model.NumActions = model.NumLightMaps;
    const std::string stem = std::filesystem::path(sample.path).stem().string();
    std::strncpy(model.Name, stem.c_str(), 31);
    return true;
}

const std::vector<SampleModel>& SampleModels()
{
    static const std::vector<SampleModel> models = [] {
        std::vector<SampleModel> list = {
            {"Data/Player/Player.bmd", 0, 5, kPlayerActions, ""},
            {"Data/Player/PlayerExtraActions.bmd", 0, 5, kPlayerExtraActions, ""},
            {"Data/Player/ArmorElfC01.bmd", 1, 5, 1, "skin_elf01.jpg"},
            {"Data/Skill/youngza.bmd", 1, 1, 1, "youngza.jpg"},
        };
        // The five body parts of every class and body form the start-up loads
        // (form 1 exists for classes 0, 1, 2 and 5 only).
        for (int form = 0; form < 3; ++form)
            for (int cls = 0; cls < 8; ++cls) {
                if (form == 1 && (cls == 3 || cls == 4 || cls == 6 || cls == 7))
                    continue;
                const std::string number = (form > 0 ? std::to_string(form + 1) : "") + "0" + std::to_string(cls + 1);
                for (const char* part : {"HelmClass", "ArmorClass", "PantClass", "GloveClass", "BootClass"})
                    list.push_back({"Data/Player/" + std::string(part) + number + ".bmd", 1, 5, 1, "skin_elf01.jpg"});
            }
        // Stand-in boxes for every other model the start-up opens by name.
        const auto box = [&list](const std::string& path) { list.push_back({path, 1, 1, 1, "youngza.jpg"}); };
        const auto numbered = [](const char* name, int n) {
            return std::string(name) + (n < 10 ? "0" : "") + std::to_string(n) + ".bmd";
        };
        for (const int n : {1, 6, 7, 9, 10})
            box("Data/Player/" + numbered("MaskHelmMale", n));
        for (const int n : {1, 2})
            for (const char* part : {"HelmElfC", "ArmorElfC", "PantElfC", "GloveElfC", "BootElfC"})
                if (!(n == 1 && std::string(part) == "ArmorElfC"))
                    box("Data/Player/" + numbered(part, n));
        for (int n = 1; n <= 4; ++n)
            for (const char* part : {"HelmMonk", "ArmorMonk", "PantMonk", "BootMonk"})
                box("Data/Player/" + numbered(part, n));
        box("Data/Player/Shadow01.bmd");
        // The monster models of Data/Monsters/Models.json, each with a .tga
        // texture of its own.
        for (const char* monster : {"Bull", "Hound", "Lich", "Ghost"}) {
            std::string texture = monster;
            texture[0] = static_cast<char>(texture[0] - 'A' + 'a');
            list.push_back({std::string("Data/Monster/") + monster + "Box.bmd", 1, 1, 1, texture + ".tga"});
        }
        for (const char* item : {"LifeStoneItem.bmd", "MagicBox02.bmd", "MagicBox03.bmd", "MagicBox05.bmd",
                                 "MagicBox06.bmd", "MagicBox07.bmd", "MagicBox08.bmd", "Beer02.bmd", "Event02.bmd",
                                 "Event03.bmd", "EventDederUvover03.bmd", "QuestItem3RD00.bmd", "QuestItem3RD01.bmd",
                                 "RingOfLordEvent00.bmd", "MagicRing00.bmd", "VudoDadoSleeve.bmd", "p03box.bmd",
                                 "obox02.bmd", "blue01.bmd"})
            box(std::string("Data/Item/") + item);
        for (const SampleItemModelFile& item : SampleItemModelFiles())
            list.push_back({item.path, 1, 1, 1, item.texture});
        // The skill step's models (skills, effects, summons and what they use),
        // as an asset census of that step names them.
        // A folder keeps the spelling it was first met with, so that a data
        // set read without regard to case has one folder of each name.
        std::set<std::string> known;
        std::map<std::string, std::string> folderSpelling;
        const auto folderOf = [](const std::string& path) { return path.substr(0, path.find_last_of('/')); };
        for (const SampleModel& model : list) {
            known.insert(Lower(model.path));
            folderSpelling.emplace(Lower(folderOf(model.path)), folderOf(model.path));
        }
        for (const SampleTexture& texture : SampleTextures())
            folderSpelling.emplace(Lower(folderOf(texture.path)), folderOf(texture.path));
        for (const std::string& path : SkillStepModelFiles()) {
            const std::string folder = folderOf(path);
            const std::string spelled = folderSpelling.emplace(Lower(folder), folder).first->second + path.substr(folder.size());
            if (known.insert(Lower(spelled)).second)
                box(spelled);
        }
        // The sample world's object models, numbered from type + 1, in the
        // world's object folder and the character scene's copy.
        for (const int folder : {kSampleFilesFolder, kCharacterSceneFilesFolder})
            for (const int type : kSampleObjectTypes)
                list.push_back({"Data/Object" + std::to_string(folder) + "/" + numbered("Object", type + 1), 1, 1, 1,
                                "objectbox.jpg"});
        return list;
    }();
    return models;
}

WriteSummary WriteSampleModels(const std::filesystem::path& dataRoot, const Render::Models::ModelFileKeys& keys,
                               std::optional<std::filesystem::file_time_type> upToDateSince)
{
    WriteSummary summary;
    std::error_code error;
    std::filesystem::create_directories(dataRoot, error);
    const std::filesystem::path previous = std::filesystem::current_path(error);
    std::filesystem::current_path(dataRoot, error);
    const auto savedKeys = Render::Models::CurrentModelFileKeys();
    Render::Models::SetCurrentModelFileKeys(keys);
    for (const SampleModel& sample : SampleModels()) {
        const std::filesystem::path target = dataRoot / sample.path;
        std::error_code statusError;
        if (upToDateSince && std::filesystem::is_regular_file(target, statusError)) {
            const auto written = std::filesystem::last_write_time(target, statusError);
            if (!statusError && written >= *upToDateSince) {
                ++summary.upToDate;
                continue;
            }
        }
        std::filesystem::create_directories(target.parent_path(), statusError);
        if (WriteModel(sample))
            ++summary.written;
        else
            summary.failures.push_back(sample.path);
    }
    Render::Models::SetCurrentModelFileKeys(savedKeys);
    std::filesystem::current_path(previous, error);
    return summary;
}

}  // namespace Tools::SampleData

namespace Tools::SampleData {

WriteSummary WriteSampleObjectModels(const std::filesystem::path& dataRoot, const Render::Models::ModelFileKeys& keys,
                                     int folder, int count)
{
    WriteSummary summary;
    std::error_code error;
    const std::string base = "Data/Object" + std::to_string(folder) + "/";
    std::filesystem::create_directories(dataRoot / base, error);
    const std::filesystem::path previous = std::filesystem::current_path(error);
    std::filesystem::current_path(dataRoot, error);
    const auto savedKeys = Render::Models::CurrentModelFileKeys();
    Render::Models::SetCurrentModelFileKeys(keys);
    for (int n = 1; n <= count; ++n) {
        const SampleModel model{base + "Object" + (n < 10 ? "0" : "") + std::to_string(n) + ".bmd", 1, 1, 1,
                                "objectbox.jpg"};
        if (WriteModel(model))
            ++summary.written;
        else
            summary.failures.push_back(model.path);
    }
    Render::Models::SetCurrentModelFileKeys(savedKeys);
    std::filesystem::current_path(previous, error);
    return summary;
}

}  // namespace Tools::SampleData
