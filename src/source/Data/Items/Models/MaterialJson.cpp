#include <nlohmann/json.hpp>

#include "Data/Items/Models/ItemModelBlocks.h"

namespace Data::Items::MaterialJson {

using Document = nlohmann::ordered_json;

void Read(const Document& model, ItemModelDefinition& definition, const ModelJson::IssueCallback& report)
{
    const Document* material = ModelJson::FindObject(model, "material", report);
    if (material == nullptr)
        return;
    ModelJson::ItemModelValueReader reader(*material, "material", report);
    double specular = 0.0;
    if (reader.ReadNumber("specular", specular)) {
        if (specular < 0.0 || specular > 1.0)
            reader.Fatal("specular", "must be from 0 to 1");
        else
            definition.material.specular = specular;
    }
    reader.WarnAboutUnknownKeys();
}

void Write(const ItemModelDefinition& definition, Document& model)
{
    if (definition.material.specular == 0.0)
        return;
    Document material = Document::object();
    material["specular"] = ModelJson::WriteNumber(definition.material.specular);
    model["material"] = std::move(material);
}

}  // namespace Data::Items::MaterialJson
