#include "UI/Placement/WorkspaceDocument.h"

#include <cstdio>
#include <memory>
#include <string>
#include <utility>

#include "Core/FrameProfiler/FrameProfiler.h"
#include "RmlUi/Core/Context.h"
#include "RmlUi/Core/ElementDocument.h"

namespace UI::RmlBridge {
namespace {

using Participant = UI::Placement::PlacementParticipant;

struct Source {
    std::function<Rml::ElementDocument*()> document;
    std::string rootId;
    WorkspaceDocumentOptions options;

    [[nodiscard]] Rml::ElementDocument* Document() const { return document ? document() : nullptr; }
    [[nodiscard]] Rml::Element* Root() const
    {
        Rml::ElementDocument* doc = Document();
        return doc != nullptr ? doc->GetElementById(rootId) : nullptr;
    }
};

float DpRatio(const Rml::Element* element)
{
    const Rml::Context* context = element->GetContext();
    const float ratio = context != nullptr ? context->GetDensityIndependentPixelRatio() : 0.0f;
    return ratio > 0.0f ? ratio : 1.0f;
}

std::string Printed(const char* format, float value)
{
    char text[64];
    std::snprintf(text, sizeof(text), format, static_cast<double>(value));
    return text;
}

void UpdateLayout(Rml::ElementDocument* document)
{
    FrameProfiler::Scope scope(FrameProfiler::Pass::UILayout);
    document->UpdateDocument();
}

}  // namespace

void RegisterWorkspaceDocument(std::string_view name, std::function<Rml::ElementDocument*()> document,
                               const char* rootId, WorkspaceDocumentOptions options)
{
    auto source = std::make_shared<Source>(Source{std::move(document), rootId != nullptr ? rootId : "",
                                                  std::move(options)});
    Participant participant;
    participant.isOpen = [source] {
        const Rml::Element* root = source->Root();
        if (root == nullptr)
            return false;
        return source->options.alwaysOpen || root->IsVisible(true);
    };
    participant.size = [source]() -> Participant::Size {
        if (source->options.measure)
            return source->options.measure();
        Rml::Element* root = source->Root();
        if (root == nullptr)
            return {};
        UpdateLayout(source->Document());
        const Rml::Vector2f border = root->GetBox().GetSize(Rml::BoxArea::Border);
        const float ratio = DpRatio(root);
        return {border.x / ratio, border.y / ratio};
    };
    participant.place = [source](const Participant::Box* box) {
        if (source->options.onPlace)
            source->options.onPlace(box);
        Rml::Element* root = source->Root();
        if (root == nullptr)
            return;
        root->SetClass("workspace-placed", box != nullptr);
        if (box == nullptr) {
            root->RemoveProperty("left");
            root->RemoveProperty("top");
            root->RemoveProperty("transform");
            return;
        }
        root->SetProperty("left", Printed("%fpx", box->x));
        root->SetProperty("top", Printed("%fpx", box->y));
        root->SetProperty("transform", "scale(" + Printed("%f", box->scale / DpRatio(root)) + ")");
        UpdateLayout(source->Document());
    };
    UI::Placement::RegisterParticipant(name, std::move(participant));
}

}  // namespace UI::RmlBridge
