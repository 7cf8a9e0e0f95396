#pragma once
// A node of a document: tag, id, classes, attributes, local style, children,
// and after an update its computed values and box.
//
// Elements are owned by their parent (see ElementPtr). Pointers returned by
// look-ups stay valid until the element is removed from the tree. Call from
// the thread that owns the context.

#include <string_view>
#include <utility>

#include "RmlUi/Core/Box.h"
#include "RmlUi/Core/ComputedValues.h"
#include "RmlUi/Core/Internal/Declaration.h"
#include "RmlUi/Core/Internal/ElementState.h"
#include "RmlUi/Core/ObserverPtr.h"
#include "RmlUi/Core/Variant.h"

namespace Rml {

class Event;
class EventListener;
class RenderManager;
class Matrix4f;

class Element {
 public:
  explicit Element(String tag);
  Element(const Element&) = delete;
  Element& operator=(const Element&) = delete;
  virtual ~Element();

  [[nodiscard]] const String& GetTagName() const { return tag_; }
  [[nodiscard]] const String& GetId() const { return id_; }
  void SetId(const String& id);

  // Classes.
  void SetClass(const String& name, bool activate);
  [[nodiscard]] bool IsClassSet(const String& name) const;
  void SetClassNames(const String& names);
  [[nodiscard]] String GetClassNames() const;
  [[nodiscard]] const StringList& GetClassList() const { return classes_; }

  // Pseudo classes (hover, active, focus, checked, disabled).
  void SetPseudoClass(const String& name, bool activate);
  [[nodiscard]] bool IsPseudoClassSet(const String& name) const;

  // Attributes. Setting "id", "class" or "style" updates those too.
  void SetAttribute(const String& name, const String& value);
  void SetAttribute(const String& name, const char* value) { SetAttribute(name, String(value)); }
  void SetAttribute(const String& name, int value);
  void SetAttribute(const String& name, float value);
  void SetAttribute(const String& name, bool value);
  [[nodiscard]] const String* GetAttribute(const String& name) const;
  // Typed read; `fallback` when missing or not convertible.
  template <typename T>
  [[nodiscard]] T GetAttribute(const String& name, const T& fallback) const;
  [[nodiscard]] bool HasAttribute(const String& name) const { return GetAttribute(name) != nullptr; }
  void RemoveAttribute(const String& name);
  [[nodiscard]] const std::vector<std::pair<String, String>>& GetAttributes() const { return attributes_; }

  // Local style properties, including custom ("--name") ones and shorthands.
  // Returns false (and logs) when the name or value is not understood.
  bool SetProperty(const String& name, const String& value);
  void RemoveProperty(const String& name);
  // The value in effect after the cascade (nullptr when unset and not
  // inherited); valid until the next update. Custom properties come back as
  // String values.
  [[nodiscard]] const Property* GetProperty(const String& name);
  [[nodiscard]] const Property* GetLocalProperty(const String& name) const;
  [[nodiscard]] const ComputedValues& GetComputedValues() const { return computed_; }

  // Layout results; valid after the owning context or document updated.
  [[nodiscard]] const Box& GetBox() const { return box_; }
  [[nodiscard]] Vector2f GetAbsoluteOffset(BoxArea area = BoxArea::Content) const;
  // Border-box offset from the parent's border box, before the parent's scroll.
  [[nodiscard]] Vector2f GetRelativeOffset(BoxArea area = BoxArea::Content) const;
  [[nodiscard]] float GetClientWidth() const;
  [[nodiscard]] float GetClientHeight() const;
  [[nodiscard]] float GetScrollLeft() const { return scroll_.x; }
  [[nodiscard]] float GetScrollTop() const { return scroll_.y; }
  void SetScrollLeft(float value);
  void SetScrollTop(float value);
  [[nodiscard]] float GetScrollWidth() const;
  [[nodiscard]] float GetScrollHeight() const;
  [[nodiscard]] bool IsPointWithinElement(Vector2f point) const;
  [[nodiscard]] bool IsVisible(bool include_ancestors = false) const;

  // Transforms (the transform and transform-origin properties of this
  // element and its ancestors). Offsets and boxes above stay untransformed.
  // GetTransform gives the matrix from this element's untransformed context
  // pixels to where it is drawn; false (and the identity) when none applies.
  bool GetTransform(Matrix4f& out) const;
  // Maps `point`, in context pixels as the mouse reports them, into this
  // element's untransformed space, where it can be compared with
  // GetAbsoluteOffset and IsPointWithinElement. False (point unchanged) when
  // the element is seen edge-on or its transform cannot be inverted.
  bool Project(Vector2f& point) const noexcept;

  // Tree.
  [[nodiscard]] Element* GetParentNode() const { return parent_; }
  [[nodiscard]] int GetNumChildren() const { return static_cast<int>(children_.size()); }
  [[nodiscard]] Element* GetChild(int index) const;
  [[nodiscard]] Element* GetFirstChild() const { return GetChild(0); }
  [[nodiscard]] Element* GetLastChild() const { return GetChild(GetNumChildren() - 1); }
  [[nodiscard]] Element* GetNextSibling() const;
  [[nodiscard]] Element* GetPreviousSibling() const;
  [[nodiscard]] bool HasChildNodes() const { return !children_.empty(); }
  Element* AppendChild(ElementPtr child);
  Element* InsertBefore(ElementPtr child, Element* adjacent);
  ElementPtr RemoveChild(Element* child);
  [[nodiscard]] ElementDocument* GetOwnerDocument() const;
  [[nodiscard]] Context* GetContext() const;
  // Draws for this element's context; nullptr outside a context or without
  // a render interface.
  [[nodiscard]] RenderManager* GetRenderManager() const;

  // Look-ups in this element's subtree (the element itself excluded).
  [[nodiscard]] Element* GetElementById(const String& id);
  void GetElementsByTagName(ElementList& out, const String& tag);
  void GetElementsByClassName(ElementList& out, const String& class_name);
  [[nodiscard]] Element* QuerySelector(const String& selectors);
  void QuerySelectorAll(ElementList& out, const String& selectors);

  // Replaces the children with parsed mark-up / serialises them.
  void SetInnerRML(const String& rml);
  [[nodiscard]] String GetInnerRML() const;

  // A pointer that becomes null once this element is destroyed.
  [[nodiscard]] ObserverPtr<Element> GetObserverPtr();

  // Focus: sets :focus here and clears it on the context's previous focus.
  bool Focus();
  // Takes the focus away from this element: from the context when it has
  // it, and from its document's memory of its focused element.
  void Blur();
  // The deepest element of this element's focus chain. Each document
  // remembers the element that last took the focus inside it, also while
  // another document has the context's focus; for a document that is the
  // leaf, for any other element the leaf when it lies inside this element.
  // This element itself when there is none. Valid until the tree changes.
  [[nodiscard]] Element* GetFocusLeafNode();
  // Sends a click through the tree as if the mouse had clicked here.
  void Click();

  // Events. The element borrows the listener (see EventListener).
  void AddEventListener(const String& event, EventListener* listener, bool in_capture_phase = false);
  void RemoveEventListener(const String& event, EventListener* listener, bool in_capture_phase = false);
  // Sends an event with this element as target; the type decides whether it
  // bubbles and can be stopped. Returns false when a listener stopped it.
  bool DispatchEvent(const String& type, const Dictionary& parameters);
  bool DispatchEvent(const String& type, const Dictionary& parameters, bool interruptible, bool bubbles = true);

 protected:
  // What the element itself does with an event that was not stopped, after
  // all listeners ran (form controls edit text here).
  virtual void ProcessDefaultAction(Event& event);
  // Called after an attribute was set or removed.
  virtual void OnAttributeChange(const String& /*name*/) {}

  void DirtyLayout();
  void DirtyStyle();

 private:
  friend class Internal::ElementAccess;
  void DirtyStyleOfSubtree();

  String tag_;
  String id_;
  StringList classes_;
  std::vector<std::pair<String, String>> attributes_;
  Internal::DeclarationList local_;
  std::vector<ElementPtr> children_;
  Element* parent_ = nullptr;
  ElementDocument* owner_document_ = nullptr;
  std::uint32_t pseudo_ = 0;
  ComputedValues computed_;
  Box box_;
  Vector2f offset_;  // border box from the parent's border box
  Vector2f scroll_;
  Internal::ElementState state_;
  std::shared_ptr<Element*> observer_;
};

template <> int Element::GetAttribute<int>(const String& name, const int& fallback) const;
template <> float Element::GetAttribute<float>(const String& name, const float& fallback) const;
template <> double Element::GetAttribute<double>(const String& name, const double& fallback) const;
template <> bool Element::GetAttribute<bool>(const String& name, const bool& fallback) const;
template <> String Element::GetAttribute<String>(const String& name, const String& fallback) const;

}  // namespace Rml
