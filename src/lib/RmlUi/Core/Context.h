#pragma once
// A context holds documents drawn into one area (usually the window): their
// stacking order, the shared dimensions and density ratio, hover and focus.
//
// Workflow per frame: feed input (ProcessMouseMove ...), Update() to run the
// cascade and layout of what changed, then Render(). Call from one thread.

#include <memory>
#include <optional>

#include "RmlUi/Core/Input.h"
#include "RmlUi/Core/ObserverPtr.h"
#include "RmlUi/Core/Types.h"
#include "RmlUi/Core/Variant.h"

namespace Rml {
namespace Internal {
class DataModel;
class ElementAccess;
class RenderCache;
}  // namespace Internal

class DataModelConstructor;
class DataTypeRegister;
class EventListener;

// One finger on a touch screen, in context pixels.
using TouchId = std::uintptr_t;
struct Touch {
  TouchId identifier = 0;
  Vector2f position;
};
using TouchList = std::vector<Touch>;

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
  // when nothing changed. Custom properties ("--name") set on the root
  // element reach every document's var().
  bool Update();
  // When on, Update leaves hidden documents (display none or visibility
  // not visible) as they are until they are shown: only the document's own
  // values are brought up to date, to see that it is still hidden, and
  // its descendants are styled and laid out when it is shown again (or by
  // its UpdateDocument). Render never draws hidden documents. Off by default.
  void SetSkipHiddenDocuments(bool skip) { skip_hidden_documents_ = skip; }
  [[nodiscard]] bool GetSkipHiddenDocuments() const { return skip_hidden_documents_; }
  // Hands the visible documents' geometry to the render interface.
  bool Render();

  // Topmost element under a point in context pixels, honouring the
  // documents' order, hidden documents and clipping; nullptr when none.
  [[nodiscard]] Element* GetElementAtPoint(Vector2f point, const Element* ignore = nullptr) const;
  // True when the mouse is over an element of a visible document.
  [[nodiscard]] bool IsMouseInteracting() const;

  // Input. Every Process call answers the same question: true when the event
  // is still free for the game (the UI did not consume it), false when the
  // UI took it. A mouse move is taken while the mouse is over the UI or a
  // drag runs. Mouse buttons: 0 primary, 1 secondary, 2 middle. Key modifier
  // states are Input::KeyModifier bits.
  bool ProcessMouseMove(int x, int y, int key_modifier_state);
  void ProcessMouseLeave();
  bool ProcessMouseButtonDown(int button_index, int key_modifier_state);
  bool ProcessMouseButtonUp(int button_index, int key_modifier_state);
  // Positive values scroll down / right, in lines.
  bool ProcessMouseWheel(float wheel_delta, int key_modifier_state);
  bool ProcessMouseWheel(Vector2f wheel_delta, int key_modifier_state);
  // Keys go to the focus (the root without one). When no listener stopped
  // it, Tab / Shift+Tab move the focus through the focused document's
  // focusable elements (tabindex > 0 first, in that order, then document
  // order; tabindex < 0 only by click or code), and Return / keypad Enter
  // click a focused button, non-text input or tabindex element.
  bool ProcessKeyDown(Input::KeyIdentifier key_identifier, int key_modifier_state);
  bool ProcessKeyUp(Input::KeyIdentifier key_identifier, int key_modifier_state);
  // UTF-8 text typed or committed by the IME.
  bool ProcessTextInput(const String& text);
  // The first finger acts as the primary mouse button; others are ignored.
  bool ProcessTouchStart(const TouchList& touches, int key_modifier_state);
  bool ProcessTouchMove(const TouchList& touches, int key_modifier_state);
  bool ProcessTouchEnd(const TouchList& touches, int key_modifier_state);

  // A listener on the context's root, so it sees every document's events
  // (in the capture phase: before any element does).
  void AddEventListener(const String& event, EventListener* listener, bool in_capture_phase = false);
  void RemoveEventListener(const String& event, EventListener* listener, bool in_capture_phase = false);
  // Data models. Create a model before loading the documents that name it
  // in data-model; an empty constructor when the name is taken. `types`
  // (borrowed) shares struct and array registrations between models; by
  // default the context's own register is used.
  DataModelConstructor CreateDataModel(const String& name, DataTypeRegister* types = nullptr);
  [[nodiscard]] DataModelConstructor GetDataModel(const String& name);
  // Unbinds the model; its views keep their last values.
  bool RemoveDataModel(const String& name);

  // The element being dragged, while a drag runs.
  [[nodiscard]] Element* GetDragElement() const { return drag_started_ ? drag_.get() : nullptr; }
  [[nodiscard]] Element* GetHoverElement() const { return hover_; }
  [[nodiscard]] Element* GetFocusElement() const { return focus_; }
  [[nodiscard]] Element* GetRootElement() const { return root_.get(); }
  [[nodiscard]] RenderInterface* GetRenderInterface() const { return render_interface_; }

 private:
  friend class Internal::ElementAccess;
  void SortDocuments();
  void SetHover(Element* element);
  void RemoveClosedDocuments();
  [[nodiscard]] Dictionary MouseParameters(int button, int key_modifier_state) const;
  void UpdateDrag(int key_modifier_state);
  void EndDrag(int key_modifier_state);
  bool MoveFocus(bool forward);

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
  int buttons_down_ = 0;  // bit per mouse button
  ObserverPtr<Element> active_;  // where the primary button went down
  ObserverPtr<Element> drag_;
  bool drag_started_ = false;
  Vector2f drag_origin_;         // mouse position when the button went down
  Vector2f drag_handle_start_;   // the moved document's offset at that moment
  std::optional<TouchId> touch_;
  long long next_stack_order_ = 1;
  bool skip_hidden_documents_ = false;
  std::unique_ptr<Internal::RenderCache> render_cache_;
  std::unique_ptr<DataTypeRegister> types_;
  std::vector<std::unique_ptr<Internal::DataModel>> data_models_;
  void AttachDataModels(Element& element);
};

}  // namespace Rml
