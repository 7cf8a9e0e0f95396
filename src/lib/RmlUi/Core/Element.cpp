#include "RmlUi/Core/Element.h"

#include <algorithm>
#include <charconv>
#include <cstdio>

#include "RmlUi/Core/Internal/DocumentParser.h"
#include "RmlUi/Core/EventListener.h"
#include "RmlUi/Core/Internal/ElementAccess.h"
#include "RmlUi/Core/Internal/GeometryCache.h"
#include "RmlUi/Core/Internal/Plugins.h"
#include "RmlUi/Core/Internal/Selector.h"
#include "RmlUi/Core/Internal/StringUtilities.h"
#include "RmlUi/Core/Log.h"
#include "RmlUi/Core/StyleSheet.h"

namespace Rml {
namespace {

bool UsesSiblingRules(const Element& parent) {
  const ElementDocument* document = parent.GetOwnerDocument();
  if (document == nullptr) document = dynamic_cast<const ElementDocument*>(&parent);
  const StyleSheet* sheet = document != nullptr ? document->GetStyleSheet().get() : nullptr;
  return sheet != nullptr && sheet->UsesSiblings();
}

// Rules with `+`, `~` or `:nth-child()` can match the siblings after an
// element differently once it changes.
void DirtyFollowingSiblings(Element& element) {
  for (Element* at = element.GetNextSibling(); at != nullptr; at = at->GetNextSibling()) {
    Internal::ElementAccess::MarkStyleDirty(*at);
  }
}

}  // namespace

Element::Element(String tag) : tag_(std::move(tag)) {}

Element::~Element() {
  Internal::NotifyElementDestroy(this);
  if (observer_) *observer_ = nullptr;
  const std::vector<Internal::ListenerEntry> listeners = std::move(state_.listeners);
  for (const Internal::ListenerEntry& entry : listeners) entry.listener->OnDetach(this);
}

ObserverPtr<Element> Element::GetObserverPtr() {
  if (!observer_) observer_ = std::make_shared<Element*>(this);
  return ObserverPtr<Element>(observer_);
}

void Element::SetId(const String& id) {
  if (id == id_) return;
  id_ = id;
  auto found = std::find_if(attributes_.begin(), attributes_.end(), [](const auto& a) { return a.first == "id"; });
  if (found != attributes_.end()) found->second = id;
  else attributes_.emplace_back("id", id);
  DirtyStyleOfSubtree();
}

void Element::SetClass(const String& name, bool activate) {
  auto found = std::find(classes_.begin(), classes_.end(), name);
  if ((found != classes_.end()) == activate) return;
  if (activate) classes_.push_back(name);
  else classes_.erase(found);
  // Only rules testing the class on an ancestor reach the descendants.
  const ElementDocument* document = GetOwnerDocument();
  const StyleSheet* sheet = document != nullptr ? document->GetStyleSheet().get() : nullptr;
  if (sheet != nullptr && !sheet->IsAncestorClass(name)) DirtyStyle();
  else DirtyStyleOfSubtree();
  if (sheet != nullptr && sheet->UsesSiblings()) DirtyFollowingSiblings(*this);
}

bool Element::IsClassSet(const String& name) const {
  return std::find(classes_.begin(), classes_.end(), name) != classes_.end();
}

void Element::SetClassNames(const String& names) {
  classes_.clear();
  std::size_t i = 0;
  while (i < names.size()) {
    while (i < names.size() && std::isspace(static_cast<unsigned char>(names[i]))) ++i;
    std::size_t start = i;
    while (i < names.size() && !std::isspace(static_cast<unsigned char>(names[i]))) ++i;
    if (i > start) {
      String name = names.substr(start, i - start);
      if (!IsClassSet(name)) classes_.push_back(std::move(name));
    }
  }
  DirtyStyleOfSubtree();
}

String Element::GetClassNames() const {
  String names;
  for (const String& name : classes_) {
    if (!names.empty()) names += ' ';
    names += name;
  }
  return names;
}

void Element::SetPseudoClass(const String& name, bool activate) {
  const std::uint32_t bit = Internal::PseudoClassBit(name);
  if (bit == 0) return;
  const std::uint32_t next = activate ? (pseudo_ | bit) : (pseudo_ & ~bit);
  if (next == pseudo_) return;
  pseudo_ = next;
  const ElementDocument* document = GetOwnerDocument();
  const StyleSheet* sheet = document != nullptr ? document->GetStyleSheet().get() : nullptr;
  if (sheet != nullptr && (sheet->GetPseudoMask() & bit) == 0) return;
  if (sheet != nullptr && (sheet->GetAncestorPseudoMask() & bit) == 0) DirtyStyle();
  else DirtyStyleOfSubtree();
  if (sheet != nullptr && sheet->UsesSiblings()) DirtyFollowingSiblings(*this);
}

bool Element::IsPseudoClassSet(const String& name) const {
  const std::uint32_t bit = Internal::PseudoClassBit(name);
  return bit != 0 && (pseudo_ & bit) != 0;
}

void Element::SetAttribute(const String& name, const String& value) {
  if (name == "id") {
    id_ = value;
  } else if (name == "class") {
    SetClassNames(value);
  } else if (name == "style") {
    local_.clear();
    Internal::ParseDeclarationBlock(value, "style attribute of <" + tag_ + ">", 0, local_);
  } else if (name == "checked" || name == "disabled") {
    pseudo_ |= Internal::PseudoClassBit(name);
  }
  auto found = std::find_if(attributes_.begin(), attributes_.end(), [&](const auto& a) { return a.first == name; });
  if (found != attributes_.end()) found->second = value;
  else attributes_.emplace_back(name, value);
  DirtyStyleOfSubtree();
  OnAttributeChange(name);
}

void Element::SetAttribute(const String& name, int value) { SetAttribute(name, std::to_string(value)); }

void Element::SetAttribute(const String& name, float value) {
  char buffer[32];
  std::snprintf(buffer, sizeof(buffer), "%g", static_cast<double>(value));
  SetAttribute(name, String(buffer));
}

void Element::SetAttribute(const String& name, bool value) { SetAttribute(name, String(value ? "true" : "false")); }

const String* Element::GetAttribute(const String& name) const {
  for (const auto& attribute : attributes_) {
    if (attribute.first == name) return &attribute.second;
  }
  return nullptr;
}

template <>
int Element::GetAttribute<int>(const String& name, const int& fallback) const {
  const String* value = GetAttribute(name);
  if (value == nullptr) return fallback;
  int result = 0;
  const auto [end, error] = std::from_chars(value->data(), value->data() + value->size(), result);
  return error == std::errc() && end == value->data() + value->size() ? result : fallback;
}

template <>
float Element::GetAttribute<float>(const String& name, const float& fallback) const {
  const String* value = GetAttribute(name);
  if (value == nullptr) return fallback;
  std::size_t end = 0;
  const auto number = Internal::ParseFloat(*value, &end);
  return number && end == value->size() ? *number : fallback;
}

template <>
double Element::GetAttribute<double>(const String& name, const double& fallback) const {
  return GetAttribute<float>(name, static_cast<float>(fallback));
}

template <>
bool Element::GetAttribute<bool>(const String& name, const bool& fallback) const {
  const String* value = GetAttribute(name);
  if (value == nullptr) return fallback;
  if (*value == "true" || *value == "1" || value->empty() || *value == name) return true;
  if (*value == "false" || *value == "0") return false;
  return fallback;
}

template <>
String Element::GetAttribute<String>(const String& name, const String& fallback) const {
  const String* value = GetAttribute(name);
  return value != nullptr ? *value : fallback;
}

void Element::RemoveAttribute(const String& name) {
  auto found = std::find_if(attributes_.begin(), attributes_.end(), [&](const auto& a) { return a.first == name; });
  if (found == attributes_.end()) return;
  attributes_.erase(found);
  if (name == "id") id_.clear();
  else if (name == "class") classes_.clear();
  else if (name == "style") local_.clear();
  else if (name == "checked" || name == "disabled") pseudo_ &= ~Internal::PseudoClassBit(name);
  DirtyStyleOfSubtree();
  OnAttributeChange(name);
}

bool Element::SetProperty(const String& name, const String& value) {
  if (!Internal::AddDeclaration(name, value, local_)) {
    Log::Message(Log::Type::Warning, "<%s id=\"%s\">: cannot set property '%s' to '%s'; ignored", tag_.c_str(),
                 id_.c_str(), name.c_str(), value.c_str());
    return false;
  }
  DirtyStyle();
  return true;
}

void Element::RemoveProperty(const String& name) {
  Internal::Longhands longhands;
  const bool custom = name.rfind("--", 0) == 0;
  if (!custom) {
    // A shorthand removes each of its longhands; expand with a dummy value.
    for (const char* probe : {"0", "auto", "none", "#000", "a"}) {
      if (Internal::ParseDeclaration(name, probe, longhands)) break;
    }
  }
  const auto before = local_.size();
  std::erase_if(local_, [&](const Internal::Declaration& d) {
    if (d.IsRaw()) return d.name == name;
    return std::any_of(longhands.begin(), longhands.end(), [&](const auto& l) { return l.first == d.id; });
  });
  if (local_.size() != before) DirtyStyle();
}

const Property* Element::GetLocalProperty(const String& name) const {
  const auto id = Internal::FindProperty(name);
  for (auto it = local_.rbegin(); it != local_.rend(); ++it) {
    if (it->IsRaw() ? it->name == name : (id && it->id == *id)) return &it->value;
  }
  return nullptr;
}

const Property* Element::GetProperty(const String& name) {
  if (name.rfind("--", 0) == 0) {
    if (!state_.custom) return nullptr;
    for (auto it = state_.custom->rbegin(); it != state_.custom->rend(); ++it) {
      if (it->first == name) {
        state_.custom_result = Property{};
        state_.custom_result.unit = Unit::Text;
        state_.custom_result.text = it->second;
        return &state_.custom_result;
      }
    }
    return nullptr;
  }
  const auto id = Internal::FindProperty(name);
  if (!id) return nullptr;
  for (const auto& [key, value] : state_.specified) {
    if (key == *id) return &value;
  }
  if (Internal::IsInherited(*id) && parent_ != nullptr) return parent_->GetProperty(name);
  return nullptr;
}

Element* Element::GetChild(int index) const {
  if (index < 0 || index >= GetNumChildren()) return nullptr;
  return children_[static_cast<std::size_t>(index)].get();
}

Element* Element::GetNextSibling() const {
  if (parent_ == nullptr) return nullptr;
  auto& siblings = parent_->children_;
  for (std::size_t i = 0; i + 1 < siblings.size(); ++i) {
    if (siblings[i].get() == this) return siblings[i + 1].get();
  }
  return nullptr;
}

Element* Element::GetPreviousSibling() const {
  if (parent_ == nullptr) return nullptr;
  auto& siblings = parent_->children_;
  for (std::size_t i = 1; i < siblings.size(); ++i) {
    if (siblings[i].get() == this) return siblings[i - 1].get();
  }
  return nullptr;
}

Element* Element::AppendChild(ElementPtr child) { return InsertBefore(std::move(child), nullptr); }

Element* Element::InsertBefore(ElementPtr child, Element* adjacent) {
  if (!child) return nullptr;
  Element* raw = child.get();
  auto position = std::find_if(children_.begin(), children_.end(), [&](const ElementPtr& c) { return c.get() == adjacent; });
  // Siblings' first/last-child state may change with the new neighbour;
  // with sibling-dependent rules, so may every sibling after it.
  if (!children_.empty()) {
    children_.front()->DirtyStyleOfSubtree();
    children_.back()->DirtyStyleOfSubtree();
  }
  const bool restyle_following = UsesSiblingRules(*this) && position != children_.end();
  position = children_.insert(position, std::move(child));
  if (restyle_following) DirtyFollowingSiblings(*raw);
  raw->parent_ = this;
  ElementDocument* document = owner_document_;
  if (document == nullptr) document = dynamic_cast<ElementDocument*>(this);
  Internal::ElementAccess::SetOwner(*raw, document);
  raw->DirtyStyleOfSubtree();
  raw->DirtyLayout();
  return raw;
}

ElementPtr Element::RemoveChild(Element* child) {
  auto found = std::find_if(children_.begin(), children_.end(), [&](const ElementPtr& c) { return c.get() == child; });
  if (found == children_.end()) return nullptr;
  if (Context* context = GetContext()) {
    Internal::ElementAccess::ForgetSubtree(*context, *child);
    // What it drew goes back to the back end now: whoever holds the
    // detached element may keep it past the back end's life.
    Internal::ReleaseSubtreeGeometry(*child);
  }
  const Element* next = (found + 1) != children_.end() ? (found + 1)->get() : nullptr;
  if (next != nullptr && UsesSiblingRules(*this)) {
    Internal::ElementAccess::MarkStyleDirty(*(found + 1)->get());
    DirtyFollowingSiblings(*(found + 1)->get());
  }
  ElementPtr removed = std::move(*found);
  children_.erase(found);
  removed->parent_ = nullptr;
  Internal::ElementAccess::SetOwner(*removed, nullptr);
  if (!children_.empty()) {
    children_.front()->DirtyStyleOfSubtree();
    children_.back()->DirtyStyleOfSubtree();
  }
  DirtyLayout();
  return removed;
}

ElementDocument* Element::GetOwnerDocument() const { return owner_document_; }

Context* Element::GetContext() const {
  const Element* e = this;
  while (e != nullptr) {
    if (const auto* document = dynamic_cast<const ElementDocument*>(e)) return document->GetContext();
    e = e->parent_;
  }
  return nullptr;
}

namespace {

template <typename Predicate>
void Collect(Element& root, ElementList& out, const Predicate& predicate, bool first_only) {
  for (int i = 0; i < root.GetNumChildren(); ++i) {
    Element* child = root.GetChild(i);
    if (predicate(*child)) {
      out.push_back(child);
      if (first_only) return;
    }
    Collect(*child, out, predicate, first_only);
    if (first_only && !out.empty()) return;
  }
}

}  // namespace

Element* Element::GetElementById(const String& id) {
  ElementList found;
  Collect(*this, found, [&](const Element& e) { return e.id_ == id; }, true);
  return found.empty() ? nullptr : found.front();
}

void Element::GetElementsByTagName(ElementList& out, const String& tag) {
  Collect(*this, out, [&](const Element& e) { return e.tag_ == tag; }, false);
}

void Element::GetElementsByClassName(ElementList& out, const String& class_name) {
  Collect(*this, out, [&](const Element& e) { return e.IsClassSet(class_name); }, false);
}

Element* Element::QuerySelector(const String& selectors) {
  ElementList found;
  const auto parsed = Internal::ParseSelectorList(selectors);
  if (!parsed) {
    Log::Message(Log::Type::Warning, "QuerySelector: malformed selector '%s'", selectors.c_str());
    return nullptr;
  }
  Collect(*this, found, [&](const Element& e) {
    return std::any_of(parsed->begin(), parsed->end(), [&](const auto& s) { return Internal::Matches(s, e); });
  }, true);
  return found.empty() ? nullptr : found.front();
}

void Element::QuerySelectorAll(ElementList& out, const String& selectors) {
  const auto parsed = Internal::ParseSelectorList(selectors);
  if (!parsed) {
    Log::Message(Log::Type::Warning, "QuerySelectorAll: malformed selector '%s'", selectors.c_str());
    return;
  }
  Collect(*this, out, [&](const Element& e) {
    return std::any_of(parsed->begin(), parsed->end(), [&](const auto& s) { return Internal::Matches(s, e); });
  }, false);
}

void Element::SetInnerRML(const String& rml) {
  while (!children_.empty()) RemoveChild(children_.back().get());
  Internal::ParseInnerRml(*this, rml);
}

String Element::GetInnerRML() const { return Internal::SerialiseChildren(*this); }

bool Element::Focus() {
  Context* context = GetContext();
  if (context == nullptr) return false;
  Element*& focus = Internal::ElementAccess::Focus(*context);
  if (focus == this) return true;
  ObserverPtr<Element> self = GetObserverPtr();
  if (Element* previous = focus) {
    previous->SetPseudoClass("focus", false);
    focus = nullptr;
    (void)previous->DispatchEvent("blur", {});
    // A blur listener may have destroyed this element or moved focus.
    if (!self || focus != nullptr) return focus == this;
  }
  focus = this;
  if (owner_document_ != nullptr) Internal::ElementAccess::FocusLeaf(*owner_document_) = GetObserverPtr();
  SetPseudoClass("focus", true);
  (void)DispatchEvent("focus", {});
  return true;
}

void Element::Blur() {
  if (owner_document_ != nullptr) {
    ObserverPtr<Element>& leaf = Internal::ElementAccess::FocusLeaf(*owner_document_);
    if (leaf.get() == this) leaf.reset();
  }
  Context* context = GetContext();
  if (context == nullptr) return;
  Element*& focus = Internal::ElementAccess::Focus(*context);
  if (focus != this) return;
  SetPseudoClass("focus", false);
  focus = nullptr;
  (void)DispatchEvent("blur", {});
}

Element* Element::GetFocusLeafNode() {
  if (owner_document_ == nullptr) return this;
  Element* leaf = Internal::ElementAccess::FocusLeaf(*owner_document_).get();
  // An element taken out of the document no longer counts.
  if (leaf == nullptr || leaf->owner_document_ != owner_document_) return this;
  for (const Element* at = leaf; at != nullptr; at = at->parent_) {
    if (at == this) return leaf;
  }
  return this;
}

void Element::DirtyLayout() {
  for (Element* e = this; e != nullptr; e = e->parent_) {
    e->state_.layout_dirty = true;
    e->state_.intrinsic_valid = false;
  }
}

void Element::DirtyStyle() {
  // Changed inherited or custom values reach the children through the
  // cascade's own comparison.
  state_.style_dirty = true;
  for (Element* e = parent_; e != nullptr && !e->state_.child_style_dirty; e = e->parent_) {
    e->state_.child_style_dirty = true;
  }
}

void Element::DirtyStyleOfSubtree() {
  // Descendant selectors can carry the change downwards; the cascade then
  // visits the whole subtree.
  state_.subtree_style_dirty = true;
  state_.style_dirty = true;
  state_.child_style_dirty = true;
  for (Element* e = parent_; e != nullptr && !e->state_.child_style_dirty; e = e->parent_) {
    e->state_.child_style_dirty = true;
  }
}

}  // namespace Rml
