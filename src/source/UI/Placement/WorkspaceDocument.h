#pragma once
// Turns a mark-up document into a participant of the workspace placement
// registry (WorkspacePlacement.h): the registry asks whether its root is
// open, how large it is, and places it by writing the class
// "workspace-placed" with left, top and a scale transform. Main (UI)
// thread only.

#include <functional>
#include <string_view>

#include "UI/Placement/WorkspacePlacement.h"

namespace Rml {
class ElementDocument;
}

namespace UI::RmlBridge {

struct WorkspaceDocumentOptions {
    /// Open whenever the root element exists.
    bool alwaysOpen = false;
    /// When set, gives the size instead of measuring the document.
    std::function<UI::Placement::PlacementParticipant::Size()> measure;
    /// When set, called first each time the registry places or unplaces it.
    std::function<void(const UI::Placement::PlacementParticipant::Box*)> onPlace;
};

/// Registers the document that `document` returns (null while it does not
/// exist) under `name`, positioning its element `rootId`.
void RegisterWorkspaceDocument(std::string_view name, std::function<Rml::ElementDocument*()> document,
                               const char* rootId, WorkspaceDocumentOptions options = {});

}  // namespace UI::RmlBridge
