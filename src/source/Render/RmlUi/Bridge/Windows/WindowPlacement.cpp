#include "Render/RmlUi/Bridge/Windows/WindowPlacement.h"

#include <cstdio>
#include <string>

#include "Core/FrameProfiler/FrameProfiler.h"
#include "Render/RmlUi/Bridge/Windows/WindowDragging.h"
#include "RmlUi/Core/ElementDocument.h"

namespace UI::RmlBridge {
namespace {

Rml::Element* FindRoot(Rml::ElementDocument* document, const char* rootId)
{
    if (document == nullptr || rootId == nullptr)
        return nullptr;
    return document->GetElementById(rootId);
}

std::string Printed(float value, const char* unit)
{
    char text[64];
    std::snprintf(text, sizeof(text), "%f%s", static_cast<double>(value), unit);
    return text;
}

void UpdateLayout(Rml::ElementDocument* document)
{
    FrameProfiler::Scope scope(FrameProfiler::Pass::UILayout);
    document->UpdateDocument();
}

}  // namespace

bool FillPlacementSize::Set(float newWidth, float newHeight)
{
    if (newWidth == width && newHeight == height)
        return false;
    width = newWidth;
    height = newHeight;
    return true;
}

void FillPlacementSize::Apply(Rml::ElementDocument* document, const char* rootId) const
{
    Rml::Element* root = FindRoot(document, rootId);
    if (root == nullptr)
        return;
    const bool active = IsActive();
    root->SetClass("fill-placement", active);
    if (active) {
        root->SetProperty("width", Printed(width, "px"));
        root->SetProperty("height", Printed(height, "px"));
    } else {
        root->RemoveProperty("width");
        root->RemoveProperty("height");
    }
    UpdateLayout(document);
}

void FillPlacementSize::Sync(Rml::ElementDocument* document, const char* rootId) const
{
    if (!IsActive())
        return;
    Rml::Element* root = FindRoot(document, rootId);
    if (root != nullptr && !root->IsClassSet("fill-placement"))
        Apply(document, rootId);
}

bool SlotPlacement::Set(float newX, float newY, float newScale)
{
    if (newX == x && newY == y && newScale == scale)
        return false;
    x = newX;
    y = newY;
    scale = newScale;
    return true;
}

void SlotPlacement::ResetDrag(Rml::ElementDocument* document, const char* rootId)
{
    Rml::Element* root = FindRoot(document, rootId);
    if (root != nullptr && root->IsClassSet("dragged"))
        ResetDraggedPosition(root);
}

void SlotPlacement::Apply(Rml::ElementDocument* document, const char* rootId) const
{
    Rml::Element* root = FindRoot(document, rootId);
    if (root == nullptr)
        return;
    ResetDrag(document, rootId);
    const bool active = IsActive();
    root->SetClass("slot-placed", active);
    if (active) {
        root->SetProperty("--slot-left", Printed(x, "px"));
        root->SetProperty("--slot-top", Printed(y, "px"));
        root->SetProperty("--root-scale", Printed(scale, ""));
    } else {
        root->RemoveProperty("--slot-left");
        root->RemoveProperty("--slot-top");
        root->RemoveProperty("--root-scale");
    }
}

void SlotPlacement::Sync(Rml::ElementDocument* document, const char* rootId) const
{
    if (!IsActive())
        return;
    Rml::Element* root = FindRoot(document, rootId);
    if (root != nullptr && !root->IsClassSet("slot-placed"))
        Apply(document, rootId);
}

}  // namespace UI::RmlBridge
