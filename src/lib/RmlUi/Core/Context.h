#pragma once
// A context holds documents drawn into one area (usually the window): their
// stacking order, the shared dimensions and density ratio, hover and focus.
//
// Workflow per frame: feed input (ProcessMouseMove ...), Update() to run the
// cascade and layout of what changed, then Render(). Call from one thread.

#include <memory>

#include "RmlUi/Core/Types.h"

namespace Rml {
namespace Internal {
class ElementAccess;
class RenderCache;
}  // namespace Internal

class Context {
 public:
  Context(String name, Vector2i dimensions, RenderInterface* render_interface);
  Context(const Context&) = delete;
  Context& operator=(const Context&) = delete;
  ~Context();

  [[nodiscard]] const String& GetName() const { return name_; }
  void SetDimensions(Vector2i dimensions);
  [[nodiscard]] Vector2i GetDimensions() const { return dimensions_; }
  // Pixels per `dp` unit.
  void SetDensityIndependentPixelRatio(float ratio);
  [[nodiscard]] float GetDensityIndependentPixelRatio() const { return dp_ratio_; }

  // Parses a document; problems are logged and what could be read is kept.
  // The document starts hidden. Returns nullptr only when nothing usable
  // remains. The context owns the document until UnloadDocument.
  ElementDocument* LoadDocumentFromMemory(const String& rml, const String& source_url = "[from memory]");
  // Reads the document through the file interface.
  ElementDocument* LoadDocument(const String& path);
  void UnloadDocument(ElementDocument* document);
  void UnloadAllDocuments();
  [[nodiscard]] int GetNumDocuments() const;
  // Documents in stacking order, back to front.
  [[nodiscard]] ElementDocument* GetDocument(int index) const;
  [[nodiscard]] ElementDocument* GetDocument(const String& id) const;

  // Runs the cascade and layout for everything dirty. Nothing is laid out
  // when nothing changed.
  bool Update();
  // Hands the visible documents' geometry to the render interface.
  bool Render();

  // Topmost element under a point in context pixels, honouring the
  // documents' order, hidden documents and clipping; nullptr when none.
  [[nodiscard]] Element* GetElementAtPoint(Vector2f point, const Element* ignore = nullptr) const;
  // True when the mouse is over an element of a visible document.
  [[nodiscard]] bool IsMouseInteracting() const;
  // Moves the mouse; updates the hover chain. Returns true when over the UI.
  bool ProcessMouseMove(int x, int y, int key_modifier_state);
  void ProcessMouseLeave();
  [[nodiscard]] Element* GetHoverElement() const { return hover_; }
  [[nodiscard]] Element* GetFocusElement() const { return focus_; }
  [[nodiscard]] Element* GetRootElement() const { return root_.get(); }
  [[nodiscard]] RenderInterface* GetRenderInterface() const { return render_interface_; }

 private:
  friend class Internal::ElementAccess;
  void SortDocuments();
  void SetHover(Element* element);
  void RemoveClosedDocuments();

  String name_;
  Vector2i dimensions_;
  float dp_ratio_ = 1.0f;
  RenderInterface* render_interface_ = nullptr;
  std::unique_ptr<Element> root_;
  std::vector<ElementDocument*> order_;  // back to front
  Element* hover_ = nullptr;
  Element* focus_ = nullptr;
  Vector2f mouse_;
  bool mouse_inside_ = false;
  long long next_stack_order_ = 1;
  std::unique_ptr<Internal::RenderCache> render_cache_;
};

}  // namespace Rml
