#include <limits>

#include <nlohmann/json.hpp>

#include "Data/Items/Models/ItemModelBlocks.h"
#include "Data/Json/JsonLayout.h"

namespace Data::Items::GlowJson {
namespace {

using Document = nlohmann::ordered_json;
using ModelJson::ItemModelValueReader;

constexpr int MaxMesh = std::numeric_limits<std::int32_t>::max();
constexpr int MaxGlowLevel = 31;

void ReadOptionalIndex(ItemModelValueReader& reader, std::string_view key, std::optional<std::int32_t>& out)
{
    int value = 0;
    if (reader.ReadIndex(key, value, MaxMesh))
        out = value;
}

// A list key and its hidden-mesh key name the same meshes two ways; both are
// read even when both are given, so that every problem shows at once.
void ReadMeshPair(ItemModelValueReader& reader, std::string_view listKey, std::string_view hiddenKey,
                  ItemGlowMeshes& out)
{
    if (reader.Has(listKey) && reader.Has(hiddenKey))
        reader.Fatal(listKey, "cannot be used together with " + std::string(hiddenKey));
    reader.ReadIndexes(listKey, out.meshes, MaxMesh);
    ReadOptionalIndex(reader, hiddenKey, out.hiddenMesh);
}

Document MeshList(const std::vector<std::int32_t>& meshes)
{
    Document list = Document::array();
    for (const std::int32_t mesh : meshes)
        list.push_back(mesh);
    return list;
}

}  // namespace

void Read(const Document& model, ItemModelDefinition& definition, const ModelJson::IssueCallback& report)
{
    const Document* object = ModelJson::FindObject(model, "glow", report);
    if (object == nullptr)
        return;
    ItemModelValueReader reader(*object, "glow", report);
    ItemGlow& glow = definition.glow;
    std::array<std::int32_t, 16> level = glow.level.value_or(std::array<std::int32_t, 16>{});
    if (reader.ReadPerLevelIndexes("level", level, MaxGlowLevel))
        glow.level = level;
    reader.ReadName("color", glow.color);
    ReadMeshPair(reader, "meshes", "hiddenMesh", glow.meshes);
    ReadOptionalIndex(reader, "glowAgainInWhite", glow.glowAgainInWhite);
    reader.ReadName("shineColor", glow.shineColor);
    reader.ReadBool("shineWhite", glow.shineWhite);
    ReadMeshPair(reader, "shineMeshes", "shineHiddenMesh", glow.shineMeshes);
    reader.ReadName("shineBelowPlus3", glow.shineBelowPlus3);
    reader.ReadName("ancientColor", glow.ancientColor);
    reader.ReadBool("excellent", glow.excellent);
    ReadOptionalIndex(reader, "excellentMesh", glow.excellentMesh);
    ReadOptionalIndex(reader, "excellentMeshWithoutSkin", glow.excellentMeshWithoutSkin);
    reader.WarnAboutUnknownKeys();
}

void Write(const ItemModelDefinition& definition, Document& model)
{
    const ItemGlow& glow = definition.glow;
    Document object = Document::object();
    if (glow.level)
        object["level"] = Json::WritePerLevelValues(*glow.level);
    if (glow.color != "orange")
        object["color"] = glow.color;
    if (!glow.meshes.meshes.empty())
        object["meshes"] = MeshList(glow.meshes.meshes);
    if (glow.meshes.hiddenMesh)
        object["hiddenMesh"] = *glow.meshes.hiddenMesh;
    if (glow.glowAgainInWhite)
        object["glowAgainInWhite"] = *glow.glowAgainInWhite;
    if (glow.shineColor != "white")
        object["shineColor"] = glow.shineColor;
    if (glow.shineWhite)
        object["shineWhite"] = true;
    if (!glow.shineMeshes.meshes.empty())
        object["shineMeshes"] = MeshList(glow.shineMeshes.meshes);
    if (glow.shineMeshes.hiddenMesh)
        object["shineHiddenMesh"] = *glow.shineMeshes.hiddenMesh;
    if (!glow.shineBelowPlus3.empty())
        object["shineBelowPlus3"] = glow.shineBelowPlus3;
    if (glow.ancientColor != "azure")
        object["ancientColor"] = glow.ancientColor;
    if (!glow.excellent)
        object["excellent"] = false;
    if (glow.excellentMesh)
        object["excellentMesh"] = *glow.excellentMesh;
    if (glow.excellentMeshWithoutSkin)
        object["excellentMeshWithoutSkin"] = *glow.excellentMeshWithoutSkin;
    if (!object.empty())
        model["glow"] = std::move(object);
}

void ForEachMesh(const ItemGlow& glow, const std::function<void(const std::string& place, int mesh)>& visit)
{
    for (const std::int32_t mesh : glow.meshes.meshes)
        visit("glow.meshes", mesh);
    if (glow.meshes.hiddenMesh)
        visit("glow.hiddenMesh", *glow.meshes.hiddenMesh);
    if (glow.glowAgainInWhite)
        visit("glow.glowAgainInWhite", *glow.glowAgainInWhite);
    for (const std::int32_t mesh : glow.shineMeshes.meshes)
        visit("glow.shineMeshes", mesh);
    if (glow.shineMeshes.hiddenMesh)
        visit("glow.shineHiddenMesh", *glow.shineMeshes.hiddenMesh);
    if (glow.excellentMesh)
        visit("glow.excellentMesh", *glow.excellentMesh);
    if (glow.excellentMeshWithoutSkin)
        visit("glow.excellentMeshWithoutSkin", *glow.excellentMeshWithoutSkin);
}

}  // namespace Data::Items::GlowJson
