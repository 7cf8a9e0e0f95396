#include "Render/RmlUi/Bridge/Documents/DocumentStacking.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "Core/Shell/SceneState.h"
#include "Render/RmlUi/Bridge/Documents/DocumentPlacements.h"
#include "Render/RmlUi/Bridge/Themes/ThemeReport.h"
#include "Render/RmlUi/Bridge/Themes/ThemeCatalogue.h"
#include "Render/RmlUi/Bridge/Themes/ThemeInheritance.h"
#include "RmlUi/Core/Context.h"
#include "RmlUi/Core/Core.h"
#include "RmlUi/Core/ElementDocument.h"
#include "RmlUi/Core/Property.h"

namespace UI::RmlBridge {
namespace {

constexpr float kOutsideMainSceneDepth = 30.5f;
constexpr const char* kMainSceneDocument = "data-main-scene-document";
constexpr const char* kMainSceneDepth = "data-main-scene-depth";
constexpr const char* kOtherSceneDepth = "data-other-scene-depth";

bool s_mainSceneDocumentsSuspended = false;

const Internal::Placement* FindPlacement(std::string_view name)
{
    for (const Internal::Placement& row : Internal::Placements()) {
        if (row.name == name)
            return &row;
    }
    return nullptr;
}

// The whole text (leading blanks allowed) as a finite decimal float.
std::optional<float> ParseDepth(const std::string& text)
{
    if (text.empty())
        return std::nullopt;
    errno = 0;
    char* end = nullptr;
    const float value = std::strtof(text.c_str(), &end);
    if (end == text.c_str() || *end != '\0' || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::string DepthText(float depth)
{
    // Enough digits to give the same float back.
    char buffer[32];
    std::snprintf(buffer, sizeof(buffer), "%.9g", static_cast<double>(depth));
    return buffer;
}

template <typename Visit>
void ForEachDocument(Visit visit)
{
    for (int c = 0; c < Rml::GetNumContexts(); ++c) {
        Rml::Context* context = Rml::GetContext(c);
        if (context == nullptr)
            continue;
        for (int d = 0; d < context->GetNumDocuments(); ++d) {
            if (Rml::ElementDocument* document = context->GetDocument(d))
                visit(*document);
        }
    }
}

}  // namespace

std::optional<float> StackingDepthForDocument(std::string_view name)
{
    const Internal::Placement* row = FindPlacement(name);
    return row != nullptr ? std::optional<float>(row->depth) : std::nullopt;
}

std::optional<std::int32_t> SceneForDocument(std::string_view name)
{
    const Internal::Placement* row = FindPlacement(name);
    return row != nullptr ? std::optional<std::int32_t>(row->scene) : std::nullopt;
}

std::optional<float> StackingDepthOutsideMainScene(std::string_view name)
{
    if (SceneForDocument(name) == 2)
        return kOutsideMainSceneDepth;
    return std::nullopt;
}

std::optional<float> ThemedStackingDepth(const ThemeInheritance& reader, std::string_view name)
{
    const std::string key(name);
    if (const std::optional<ThemeInheritance::Setting> setting = reader.GetSetting("Stacking", key)) {
        if (const std::optional<float> depth = ParseDepth(setting->value))
            return depth;
        ReportTheme("Bad [Stacking] depth '" + setting->value + "' for '" + key + "'.");
    }
    return StackingDepthForDocument(name);
}

void ApplyStackingDepth(Rml::ElementDocument* document, std::string_view name)
{
    if (document == nullptr)
        return;
    const std::optional<float> depth = ThemedStackingDepth(ActiveThemeInheritance(), name);
    if (!depth) {
        ReportTheme("No stacking depth for '" + std::string(name) + "'.");
        return;
    }
    document->SetProperty("z-index", DepthText(*depth));
}

void ApplyDocumentScene(Rml::ElementDocument* document, std::string_view name)
{
    if (document == nullptr)
        return;
    if (SceneForDocument(name) == 0)
        document->SetAttribute(kMainSceneDocument, true);
    const std::optional<float> mainDepth = ThemedStackingDepth(ActiveThemeInheritance(), name);
    const std::optional<float> outsideDepth = StackingDepthOutsideMainScene(name);
    if (mainDepth && outsideDepth) {
        document->SetAttribute(kMainSceneDepth, *mainDepth);
        document->SetAttribute(kOtherSceneDepth, *outsideDepth);
    }
}

void ApplySceneStackingDepths(int scene)
{
    const std::string attribute = scene == kMainScene ? kMainSceneDepth : kOtherSceneDepth;
    ForEachDocument([&attribute](Rml::ElementDocument& document) {
        if (!document.HasAttribute(attribute))
            return;
        const float wanted = document.GetAttribute<float>(attribute, 0.0f);
        const Rml::Property* current = document.GetLocalProperty("z-index");
        const bool same = current != nullptr && current->unit == Rml::Unit::Number && current->number == wanted;
        if (!same)
            document.SetProperty("z-index", DepthText(wanted));
    });
}

void SuspendMainSceneDocumentsOutsideMainScene(int scene)
{
    if (scene == kMainScene)
        return;
    ForEachDocument([](Rml::ElementDocument& document) {
        if (document.HasAttribute(kMainSceneDocument) && document.GetLocalProperty("display") == nullptr)
            document.SetProperty("display", "none");
    });
    s_mainSceneDocumentsSuspended = true;
}

void ApplySceneStackingDepths()
{
    ApplySceneStackingDepths(SceneFlag);
}

void SuspendMainSceneDocumentsOutsideMainScene()
{
    SuspendMainSceneDocumentsOutsideMainScene(SceneFlag);
}

void ResumeMainSceneDocuments()
{
    if (!s_mainSceneDocumentsSuspended)
        return;
    s_mainSceneDocumentsSuspended = false;
    ForEachDocument([](Rml::ElementDocument& document) {
        if (document.HasAttribute(kMainSceneDocument))
            document.RemoveProperty("display");
    });
}

}  // namespace UI::RmlBridge
