#pragma once
// Moving game-window documents by hand: a handle element drags a target
// element, a dropped window can be pushed back inside the UI context, and
// a hand-dragged position can be dropped again.
//
// A drag writes the target's "left" and "top" as density-independent
// pixels ("%fdp") and sets nothing else but the "dragged" class of a
// "center-both" target. Missing elements or contexts make every call a
// no-op. Main (UI) thread only.

#include <functional>

namespace Rml {
class Element;
}

namespace UI::RmlBridge {

/// Lets the user drag `target` by `handle` (they may be the same element).
/// `onMove` gets the new left and top in pixels after every move, `onDrop`
/// runs when the drag ends; either may be empty. The listener lives as long
/// as the handle.
void MakeDraggable(Rml::Element* handle, Rml::Element* target, std::function<void(float, float)> onMove,
                   std::function<void()> onDrop);

/// Removes the "dragged" class and the left and top properties.
void ResetDraggedPosition(Rml::Element* element);

/// Moves `element` back inside its context when its drawn box overshoots
/// an edge; one wider or taller than the context is aligned to 0.
void KeepInsideWindow(Rml::Element* element);

}  // namespace UI::RmlBridge
