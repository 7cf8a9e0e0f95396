#pragma once
// Reach into elements' private state for the library's own passes (style,
// layout, loading, context). Not for users of the library.

#include "RmlUi/Core/Context.h"
#include "RmlUi/Core/ElementDocument.h"
#include "RmlUi/Core/ElementText.h"

namespace Rml::Internal {

class ElementAccess {
 public:
  static ElementState& State(Element& e) { return e.state_; }
  static ComputedValues& Computed(Element& e) { return e.computed_; }
  static Box& BoxOf(Element& e) { return e.box_; }
  static Vector2f& Offset(Element& e) { return e.offset_; }
  static Vector2f& Scroll(Element& e) { return e.scroll_; }
  static std::uint32_t Pseudo(const Element& e) { return e.pseudo_; }
  static const DeclarationList& Local(const Element& e) { return e.local_; }
  static std::vector<ElementPtr>& Children(Element& e) { return e.children_; }
  static std::vector<TextLine>& Lines(ElementText& e) { return e.lines_; }
  static void SetOwner(Element& e, ElementDocument* document);
  static void SetDocumentContext(ElementDocument& d, Context* context) { d.context_ = context; }
  static void SetSourceUrl(ElementDocument& d, const String& url) { d.source_url_ = url; }
  static long long& StackOrder(ElementDocument& d) { return d.stack_order_; }
  static ObserverPtr<Element>& FocusLeaf(ElementDocument& d) { return d.focus_leaf_; }
  static bool Closing(const ElementDocument& d) { return d.closing_; }
  static void MarkStyleDirty(Element& e) { e.DirtyStyleOfSubtree(); }
  static void MarkLayoutDirty(Element& e) { e.DirtyLayout(); }
  static void MarkOwnStyleDirty(Element& e) { e.DirtyStyle(); }
  static Element*& Focus(Context& c) { return c.focus_; }
  static const std::vector<ListenerEntry>& Listeners(Element& e) { return e.state_.listeners; }
  static void DefaultAction(Element& e, Event& event) { e.ProcessDefaultAction(event); }
  static Element*& Hover(Context& c) { return c.hover_; }
  static void DocumentOrderChanged(Context& c) { c.SortDocuments(); }
  // Clears the context's hover and focus when they lie inside `removed`.
  static void ForgetSubtree(Context& c, const Element& removed);
};

}  // namespace Rml::Internal
