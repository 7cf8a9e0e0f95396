#pragma once
// The block keys of one item model object: "inventory", "ground" and
// "cloth" (DisplayJson), "glow" (GlowJson) and "material" (MaterialJson).
//
// The item model reader calls the three Read functions for each model
// object; bad values are fatal issues through its callback at places
// relative to the model object ("inventory.scale", "cloth") and keep the
// field's previous value. The group file writer calls the three Write
// functions in the order display, glow, material; they add only values that
// differ from the defaults. ForEachMesh serves the model loader's check
// that every mesh the glow names exists.

#include <functional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "Data/Items/Models/ItemModelDefinition.h"
#include "Data/Items/Models/ModelValueReader.h"

namespace Data::Items {

namespace DisplayJson {
void Read(const nlohmann::ordered_json& model, ItemModelDefinition& definition, const ModelJson::IssueCallback& report);
void Write(const ItemModelDefinition& definition, nlohmann::ordered_json& model);
}  // namespace DisplayJson

namespace GlowJson {
void Read(const nlohmann::ordered_json& model, ItemModelDefinition& definition, const ModelJson::IssueCallback& report);
void Write(const ItemModelDefinition& definition, nlohmann::ordered_json& model);
/// Calls `visit(place, mesh)` for each mesh index the glow names: the glow
/// list, hidden mesh, glow-again mesh, shine list, shine hidden mesh, then
/// the two excellent meshes.
void ForEachMesh(const ItemGlow& glow, const std::function<void(const std::string& place, int mesh)>& visit);
}  // namespace GlowJson

namespace MaterialJson {
void Read(const nlohmann::ordered_json& model, ItemModelDefinition& definition, const ModelJson::IssueCallback& report);
void Write(const ItemModelDefinition& definition, nlohmann::ordered_json& model);
}  // namespace MaterialJson

}  // namespace Data::Items
