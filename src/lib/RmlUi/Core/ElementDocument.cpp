#include "RmlUi/Core/ElementDocument.h"

#include "RmlUi/Core/Context.h"
#include "RmlUi/Core/Factory.h"
#include "RmlUi/Core/ElementFormControlInput.h"
#include "RmlUi/Core/ElementText.h"
#include "RmlUi/Core/Internal/ElementAccess.h"
#include "RmlUi/Core/Internal/LayoutEngine.h"
#include "RmlUi/Core/Internal/StyleEngine.h"

namespace Rml {

ElementDocument::ElementDocument() : Element("body") {
  // Documents start hidden until shown.
  (void)SetProperty("visibility", "hidden");
}

ElementDocument::~ElementDocument() = default;

void ElementDocument::Show(ModalFlag modal, FocusFlag focus, ScrollFlag /*scroll*/) {
  if (modal != ModalFlag::Keep) modal_ = modal == ModalFlag::Modal;
  (void)SetProperty("visibility", "visible");
  PullToFront();
  if (focus == FocusFlag::Document || focus == FocusFlag::Auto) {
    if (context_ != nullptr) {
      Element* current = context_->GetFocusElement();
      const bool inside = current != nullptr && current->GetOwnerDocument() == this;
      Element* leaf = focus == FocusFlag::Auto ? GetFocusLeafNode() : this;
      if (!inside) {
        if (leaf == this || !leaf->Focus()) Focus();
      }
    }
  }
  (void)DispatchEvent("show", {});
}

void ElementDocument::Hide() {
  (void)SetProperty("visibility", "hidden");
  modal_ = false;
  if (context_ != nullptr) {
    Element* focus = context_->GetFocusElement();
    if (focus != nullptr && (focus == this || focus->GetOwnerDocument() == this)) focus->Blur();
  }
  (void)DispatchEvent("hide", {});
}

void ElementDocument::Close() { closing_ = true; }

void ElementDocument::PullToFront() {
  if (context_ == nullptr) return;
  long long highest = 0;
  for (int i = 0; i < context_->GetNumDocuments(); ++i) {
    highest = std::max(highest, Internal::ElementAccess::StackOrder(*context_->GetDocument(i)));
  }
  stack_order_ = highest + 1;
  Internal::ElementAccess::DocumentOrderChanged(*context_);
}

void ElementDocument::PushToBack() {
  if (context_ == nullptr) return;
  long long lowest = 0;
  for (int i = 0; i < context_->GetNumDocuments(); ++i) {
    lowest = std::min(lowest, Internal::ElementAccess::StackOrder(*context_->GetDocument(i)));
  }
  stack_order_ = lowest - 1;
  Internal::ElementAccess::DocumentOrderChanged(*context_);
}

void ElementDocument::UpdateDocument() {
  const float dp = context_ != nullptr ? context_->GetDensityIndependentPixelRatio() : 1.0f;
  const Vector2i size = context_ != nullptr ? context_->GetDimensions() : Vector2i{0, 0};
  Internal::StyleEngine::Update(*this, dp, Vector2f{static_cast<float>(size.x), static_cast<float>(size.y)});
  Internal::LayoutEngine::LayoutDocument(*this, Vector2f{static_cast<float>(size.x), static_cast<float>(size.y)});
}

ElementPtr ElementDocument::CreateElement(const String& tag) {
  if (ElementInstancer* instancer = Factory::GetElementInstancer(tag)) {
    if (ElementPtr custom = instancer->InstanceElement(nullptr, tag, {})) return custom;
  }
  if (tag == "input" || tag == "textarea") return std::make_unique<ElementFormControlInput>(tag);
  return std::make_unique<Element>(tag);
}

ElementPtr ElementDocument::CreateTextNode(const String& text) { return std::make_unique<ElementText>(text); }

void ElementDocument::SetStyleSheet(std::shared_ptr<const StyleSheet> sheet) {
  style_sheet_ = std::move(sheet);
  Internal::ElementAccess::MarkStyleDirty(*this);
}

}  // namespace Rml
