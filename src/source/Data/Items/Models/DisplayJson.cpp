#include <array>

#include <nlohmann/json.hpp>

#include "Data/Items/Models/ItemModelBlocks.h"

namespace Data::Items::DisplayJson {
namespace {

using Document = nlohmann::ordered_json;
using ModelJson::ItemModelValueReader;

// A not-a-number differs from every default, so that it is written back.
template <std::size_t N>
bool Differs(const std::array<double, N>& values, const std::array<double, N>& defaults)
{
    for (std::size_t i = 0; i < N; ++i) {
        if (!(values[i] == defaults[i]))
            return true;
    }
    return false;
}

bool Differs(double value, double fallback) { return !(value == fallback); }

}  // namespace

void Read(const Document& model, ItemModelDefinition& definition, const ModelJson::IssueCallback& report)
{
    if (const Document* inventory = ModelJson::FindObject(model, "inventory", report)) {
        ItemModelValueReader reader(*inventory, "inventory", report);
        ItemInventoryPlacement& placement = definition.inventory;
        reader.ReadNumbers("anchor", placement.anchor, 2);
        reader.ReadNumbers("offset", placement.offset, 2);
        reader.ReadNumbers("rotation", placement.rotation, 3);
        reader.ReadNumber("scale", placement.scale, true);
        reader.ReadNumber("bodyHeight", placement.bodyHeight);
        reader.WarnAboutUnknownKeys();
    }
    if (const Document* ground = ModelJson::FindObject(model, "ground", report)) {
        ItemModelValueReader reader(*ground, "ground", report);
        ItemGroundPlacement& placement = definition.ground;
        reader.ReadNumbers("rotation", placement.rotation, 3);
        double scale = 0.0;
        if (reader.ReadNumber("scale", scale, true))
            placement.scale = scale;
        reader.ReadNumber("bodyHeight", placement.bodyHeight);
        reader.WarnAboutUnknownKeys();
    }
    if (model.is_object()) {
        const auto cloth = model.find("cloth");
        if (cloth != model.end()) {
            if (cloth->is_boolean())
                definition.cloth = cloth->get<bool>();
            else
                report(ItemDataIssueSeverity::Fatal, "cloth", "must be true or false");
        }
    }
}

void Write(const ItemModelDefinition& definition, Document& model)
{
    const ItemInventoryPlacement defaults;
    const ItemInventoryPlacement& inventory = definition.inventory;
    Document inventoryObject = Document::object();
    if (Differs(inventory.anchor, defaults.anchor))
        inventoryObject["anchor"] = ModelJson::WriteNumbers(inventory.anchor);
    if (Differs(inventory.offset, defaults.offset)) {
        const bool twoNumbers = inventory.offset[2] == 0.0;
        inventoryObject["offset"] =
            ModelJson::WriteNumbers(std::span<const double>(inventory.offset.data(), twoNumbers ? 2 : 3));
    }
    if (Differs(inventory.rotation, defaults.rotation))
        inventoryObject["rotation"] = ModelJson::WriteNumbers(inventory.rotation);
    if (Differs(inventory.scale, defaults.scale))
        inventoryObject["scale"] = ModelJson::WriteNumber(inventory.scale);
    if (Differs(inventory.bodyHeight, defaults.bodyHeight))
        inventoryObject["bodyHeight"] = ModelJson::WriteNumber(inventory.bodyHeight);
    if (!inventoryObject.empty())
        model["inventory"] = std::move(inventoryObject);

    const ItemGroundPlacement groundDefaults;
    const ItemGroundPlacement& ground = definition.ground;
    Document groundObject = Document::object();
    if (Differs(ground.rotation, groundDefaults.rotation))
        groundObject["rotation"] = ModelJson::WriteNumbers(ground.rotation);
    if (ground.scale)
        groundObject["scale"] = ModelJson::WriteNumber(*ground.scale);
    if (Differs(ground.bodyHeight, groundDefaults.bodyHeight))
        groundObject["bodyHeight"] = ModelJson::WriteNumber(ground.bodyHeight);
    if (!groundObject.empty())
        model["ground"] = std::move(groundObject);

    if (definition.cloth)
        model["cloth"] = true;
}

}  // namespace Data::Items::DisplayJson
