#pragma once
// The two placement records every game window carries: a fill size for a
// window stretched over its workspace slot, and a slot position and scale
// for a window put into a slot. Each record remembers what it was given,
// reports whether a new value changed it (so callers re-apply only then)
// and writes itself onto the root element of a document as classes and
// properties that the document's style sheet turns into layout.
//
// Sync re-applies an active record when its root lost the marker class
// (the document was rebuilt or reloaded). Missing documents or roots make
// every operation a no-op. Main (UI) thread only.

namespace Rml {
class ElementDocument;
}

namespace UI::RmlBridge {

/// A window stretched to a size in pixels; active when both are above 0.
/// Writes the class "fill-placement" and the width and height properties.
struct FillPlacementSize {
    float width = 0.0f;
    float height = 0.0f;

    [[nodiscard]] bool IsActive() const { return width > 0.0f && height > 0.0f; }
    /// Stores the pair; true only when it differs from the stored one.
    bool Set(float newWidth, float newHeight);
    void Apply(Rml::ElementDocument* document, const char* rootId) const;
    void Sync(Rml::ElementDocument* document, const char* rootId) const;
};

/// A window placed into a slot at (x, y) pixels with a scale; active when
/// the scale is above 0. Writes the class "slot-placed" and the custom
/// properties "--slot-left", "--slot-top" and "--root-scale".
struct SlotPlacement {
    float x = 0.0f;
    float y = 0.0f;
    float scale = 0.0f;

    [[nodiscard]] bool IsActive() const { return scale > 0.0f; }
    /// Stores the three values; true only when one differs.
    bool Set(float newX, float newY, float newScale);
    /// Drops a hand-dragged position of the root, if any.
    static void ResetDrag(Rml::ElementDocument* document, const char* rootId);
    void Apply(Rml::ElementDocument* document, const char* rootId) const;
    void Sync(Rml::ElementDocument* document, const char* rootId) const;
};

}  // namespace UI::RmlBridge
