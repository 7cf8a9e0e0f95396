#include "Render/RmlUi/AdditiveDecorators.h"

#include <cmath>
#include <memory>

#include "RmlUi/Core.h"

namespace Render::RmlUi {
namespace {

Rml::Colourb ReadColour(const Rml::PropertyDictionary& properties, Rml::PropertyId id)
{
    const Rml::Property* property = properties.GetProperty(id);
    if (property != nullptr && property->unit == Rml::Unit::Colour)
        return property->colour;
    if (property != nullptr && !property->text.empty()) {
        Rml::PropertyDefinition colour(Rml::PropertyId{0}, "color", "#000000");
        colour.AddParser("color");
        if (const std::optional<Rml::Property> parsed = colour.Parse(property->text);
            parsed && parsed->unit == Rml::Unit::Colour)
            return parsed->colour;
    }
    return {0, 0, 0, 255};
}

Rml::DecoratorDataHandle Keep(Rml::Geometry geometry)
{
    return reinterpret_cast<Rml::DecoratorDataHandle>(new Rml::Geometry(std::move(geometry)));
}

void Release(Rml::DecoratorDataHandle handle)
{
    delete reinterpret_cast<Rml::Geometry*>(handle);
}

void Draw(Rml::Element* element, Rml::DecoratorDataHandle handle, const Rml::Texture& texture)
{
    const auto* geometry = reinterpret_cast<const Rml::Geometry*>(handle);
    if (geometry != nullptr && element != nullptr)
        geometry->Render(element->GetAbsoluteOffset(Rml::BoxArea::Border), texture);
}

class AdditiveFillDecorator final : public Rml::Decorator {
public:
    explicit AdditiveFillDecorator(Rml::Colourb colour) : m_colour(colour) {}

    Rml::DecoratorDataHandle GenerateElementData(Rml::Element* element, Rml::BoxArea area) const override
    {
        Rml::RenderManager* manager = element->GetRenderManager();
        if (manager == nullptr)
            return 0;
        Rml::Mesh mesh;
        Rml::MeshUtilities::GenerateBackground(mesh, *element, area, {m_colour.red, m_colour.green, m_colour.blue, 255});
        for (Rml::Vertex& vertex : mesh.vertices)
            vertex.colour = {m_colour.red, m_colour.green, m_colour.blue, 0};
        return Keep(manager->MakeGeometry(std::move(mesh)));
    }
    void ReleaseElementData(Rml::DecoratorDataHandle data) const override { Release(data); }
    void RenderElement(Rml::Element* element, Rml::DecoratorDataHandle data) const override
    {
        Draw(element, data, {});
    }

private:
    Rml::Colourb m_colour;
};

class AdditiveImageDecorator final : public Rml::Decorator {
public:
    AdditiveImageDecorator(Rml::Colourb colour, Rml::Texture texture) : m_colour(colour) { AddTexture(std::move(texture)); }

    Rml::DecoratorDataHandle GenerateElementData(Rml::Element* element, Rml::BoxArea area) const override
    {
        Rml::RenderManager* manager = element->GetRenderManager();
        if (manager == nullptr)
            return 0;
        const float opacity = element->GetComputedValues().opacity();
        const auto scaled = [opacity](std::uint8_t channel) {
            return static_cast<std::uint8_t>(std::lround(static_cast<float>(channel) * opacity));
        };
        Rml::Mesh mesh;
        const Rml::Box& box = element->GetBox();
        Rml::MeshUtilities::GenerateQuad(mesh, box.GetPosition(area), box.GetSize(area),
                                         {scaled(m_colour.red), scaled(m_colour.green), scaled(m_colour.blue), 0});
        return Keep(manager->MakeGeometry(std::move(mesh)));
    }
    void ReleaseElementData(Rml::DecoratorDataHandle data) const override { Release(data); }
    void RenderElement(Rml::Element* element, Rml::DecoratorDataHandle data) const override
    {
        Draw(element, data, GetTexture(0));
    }

private:
    Rml::Colourb m_colour;
};

class AdditiveFillInstancer final : public Rml::DecoratorInstancer {
public:
    AdditiveFillInstancer()
    {
        m_colour = RegisterProperty("color", "#000000").AddParser("color").GetId();
        RegisterShorthand("decorator", "color", Rml::ShorthandType::FallThrough);
    }

    std::shared_ptr<Rml::Decorator> InstanceDecorator(const Rml::String& /*name*/,
                                                      const Rml::PropertyDictionary& properties,
                                                      const Rml::DecoratorInstancerInterface& /*interface*/) override
    {
        return std::make_shared<AdditiveFillDecorator>(ReadColour(properties, m_colour));
    }

private:
    Rml::PropertyId m_colour;
};

class AdditiveImageInstancer final : public Rml::DecoratorInstancer {
public:
    AdditiveImageInstancer()
    {
        m_colour = RegisterProperty("color", "#ffffff").AddParser("color").GetId();
        m_image = RegisterProperty("image", "").AddParser("string").GetId();
        RegisterShorthand("decorator", "color, image", Rml::ShorthandType::FallThrough);
    }

    std::shared_ptr<Rml::Decorator> InstanceDecorator(const Rml::String& /*name*/,
                                                      const Rml::PropertyDictionary& properties,
                                                      const Rml::DecoratorInstancerInterface& instancer) override
    {
        const Rml::Property* image = properties.GetProperty(m_image);
        if (image == nullptr)
            return nullptr;
        const Rml::String name = image->unit == Rml::Unit::Text || image->unit == Rml::Unit::Keyword
                                     ? image->text
                                     : image->ToString();
        if (name.empty())
            return nullptr;
        Rml::Texture texture = instancer.GetTexture(name);
        if (texture.GetHandle() == 0)
            return nullptr;
        return std::make_shared<AdditiveImageDecorator>(ReadColour(properties, m_colour), std::move(texture));
    }

private:
    Rml::PropertyId m_colour;
    Rml::PropertyId m_image;
};

}  // namespace

void RegisterAdditiveFillDecorator()
{
    static AdditiveFillInstancer instancer;
    Rml::Factory::RegisterDecoratorInstancer("additive-fill", &instancer);
}

void RegisterAdditiveImageDecorator()
{
    static AdditiveImageInstancer instancer;
    Rml::Factory::RegisterDecoratorInstancer("additive-image", &instancer);
}

}  // namespace Render::RmlUi
