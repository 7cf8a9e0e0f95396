#include "RmlUi/Core/Context.h"

#include <algorithm>

#include "RmlUi/Core/Core.h"
#include "RmlUi/Core/DataModel.h"
#include "RmlUi/Core/Internal/DataModel.h"
#include "RmlUi/Core/FileInterface.h"
#include "RmlUi/Core/Internal/DocumentParser.h"
#include "RmlUi/Core/Internal/ElementAccess.h"
#include "RmlUi/Core/Internal/ElementAnimation.h"
#include "RmlUi/Core/Internal/GeometryCache.h"
#include "RmlUi/Core/Internal/FieldTextInput.h"
#include "RmlUi/Core/Internal/PaintOrder.h"
#include "RmlUi/Core/Internal/Plugins.h"
#include "RmlUi/Core/Internal/RenderCache.h"
#include "RmlUi/Core/Internal/StyleEngine.h"
#include "RmlUi/Core/Internal/Transform.h"
#include "RmlUi/Core/Log.h"
#include "RmlUi/Core/SystemInterface.h"

namespace Rml {
namespace {

bool IsShown(const ElementDocument& document) {
  const auto& values = document.GetComputedValues();
  return values.display() != Style::Display::None && values.visibility() == Style::Visibility::Visible &&
         !Internal::ElementAccess::Closing(document);
}

// The box that a transformed rectangle covers; everything when a corner
// falls behind the viewer.
void TransformBounds(const Matrix4f& transform, Vector2f& min, Vector2f& max) {
  const Vector2f corners[4] = {min, {max.x, min.y}, max, {min.x, max.y}};
  Vector2f low{1e30f, 1e30f};
  Vector2f high{-1e30f, -1e30f};
  for (Vector2f corner : corners) {
    bool in_front = false;
    const Vector2f p = transform.TransformPoint(corner, &in_front);
    if (!in_front) {
      min = {-1e30f, -1e30f};
      max = {1e30f, 1e30f};
      return;
    }
    low = {std::min(low.x, p.x), std::min(low.y, p.y)};
    high = {std::max(high.x, p.x), std::max(high.y, p.y)};
  }
  min = low;
  max = high;
}

// Bounds of an element and everything drawn from it, so that hit tests skip
// whole subtrees away from the point.
void SubtreeBounds(Element& element, Vector2f& min, Vector2f& max) {
  Internal::ElementState& state = Internal::ElementAccess::State(element);
  const std::uint64_t generation = Internal::LayoutGeneration();
  if (state.hit_generation != generation) {
    Vector2f low{0.0f, 0.0f};
    Vector2f high = element.GetBox().GetSize(BoxArea::Border);
    const Vector2f scroll{element.GetScrollLeft(), element.GetScrollTop()};
    for (int i = 0; i < element.GetNumChildren(); ++i) {
      Element* child = element.GetChild(i);
      if (child->GetComputedValues().display() == Style::Display::None) continue;
      Vector2f child_min;
      Vector2f child_max;
      SubtreeBounds(*child, child_min, child_max);
      const Vector2f shift = child->GetRelativeOffset(BoxArea::Border) - scroll;
      child_min = child_min + shift;
      child_max = child_max + shift;
      Matrix4f transform;
      if (Internal::LocalTransform(*child, shift, transform)) TransformBounds(transform, child_min, child_max);
      Internal::ElementState& child_state = Internal::ElementAccess::State(*child);
      child_state.outer_min = child_min - shift;
      child_state.outer_max = child_max - shift;
      child_state.outer_generation = generation;
      low = {std::min(low.x, child_min.x), std::min(low.y, child_min.y)};
      high = {std::max(high.x, child_max.x), std::max(high.y, child_max.y)};
    }
    state.hit_min = low;
    state.hit_max = high;
    state.hit_generation = generation;
  }
  min = state.hit_min;
  max = state.hit_max;
}

Element* HitElement(Element& element, Vector2f point, Vector2f parent_origin, const Element* ignore) {
  const ComputedValues& values = element.GetComputedValues();
  if (values.display() == Style::Display::None || &element == ignore) return nullptr;
  const Vector2f origin = parent_origin + element.GetRelativeOffset(BoxArea::Border);
  // Away from everything the element draws, transformed or not.
  const Internal::ElementState& state = Internal::ElementAccess::State(element);
  if (state.outer_generation == Internal::LayoutGeneration()) {
    const Vector2f p = point - origin;
    if (p.x < state.outer_min.x || p.y < state.outer_min.y || p.x >= state.outer_max.x || p.y >= state.outer_max.y) {
      return nullptr;
    }
  }
  // From here on the point is in this element's untransformed space.
  if (!Internal::ProjectThroughElement(element, origin, point)) return nullptr;
  Vector2f min;
  Vector2f max;
  SubtreeBounds(element, min, max);
  if (point.x < origin.x + min.x || point.y < origin.y + min.y || point.x >= origin.x + max.x ||
      point.y >= origin.y + max.y) {
    return nullptr;
  }
  const Box& box = element.GetBox();
  const bool clips = values.layout.overflow_x != Style::Overflow::Visible || values.layout.overflow_y != Style::Overflow::Visible;
  const Rectanglef padding{origin + box.GetPosition(BoxArea::Padding), box.GetSize(BoxArea::Padding)};
  if (!clips || padding.Contains(point)) {
    const Vector2f child_origin = origin - Vector2f{element.GetScrollLeft(), element.GetScrollTop()};
    // Topmost first: the reverse of the paint order.
    if (Internal::HasZIndex(element)) {
      ElementList order;
      Internal::PaintOrder(element, order);
      for (auto it = order.rbegin(); it != order.rend(); ++it) {
        if ((*it)->GetTagName() == "#text") continue;
        if (Element* hit = HitElement(**it, point, child_origin, ignore)) return hit;
      }
    } else {
      for (int pass = 0; pass < 2; ++pass) {
        for (int i = element.GetNumChildren() - 1; i >= 0; --i) {
          Element* child = element.GetChild(i);
          const bool is_static = child->GetComputedValues().position() == Style::Position::Static;
          if (child->GetTagName() == "#text" || is_static == (pass == 0)) continue;
          if (Element* hit = HitElement(*child, point, child_origin, ignore)) return hit;
        }
      }
    }
  }
  if (values.visibility() != Style::Visibility::Visible || values.paint.pointer_events == Style::PointerEvents::None) {
    return nullptr;
  }
  return Rectanglef{origin, box.GetSize(BoxArea::Border)}.Contains(point) ? &element : nullptr;
}

void SetHoverChain(Element* element, bool active, const Element* stop) {
  for (Element* e = element; e != nullptr && e != stop; e = e->GetParentNode()) e->SetPseudoClass("hover", active);
}

}  // namespace

Context::Context(String name, Vector2i dimensions, RenderInterface* render_interface)
    : name_(std::move(name)),
      dimensions_(dimensions),
      render_interface_(render_interface),
      root_(std::make_unique<Element>("#root")),
      render_cache_(std::make_unique<Internal::RenderCache>()),
      types_(std::make_unique<DataTypeRegister>()) {}

Context::~Context() {
  for (ElementDocument* document : order_) Internal::NotifyDocumentUnload(document);
  data_models_.clear();
  hover_ = nullptr;
  focus_ = nullptr;
  order_.clear();
  root_.reset();
  render_cache_->Release(render_interface_);
}

void Context::SetDimensions(Vector2i dimensions) {
  if (dimensions == dimensions_) return;
  dimensions_ = dimensions;
  // vw/vh lengths change with the size.
  for (ElementDocument* document : order_) Internal::ElementAccess::MarkStyleDirty(*document);
}

void Context::SetDensityIndependentPixelRatio(float ratio) {
  if (!(ratio > 0.0f) || ratio == dp_ratio_) return;
  dp_ratio_ = ratio;
  for (ElementDocument* document : order_) Internal::ElementAccess::MarkStyleDirty(*document);
}

ElementDocument* Context::LoadDocumentFromMemory(const String& rml, const String& source_url) {
  Internal::NotifyDocumentOpen(this, source_url);
  std::unique_ptr<ElementDocument> parsed = Internal::ParseDocument(rml, source_url);
  if (!parsed) return nullptr;
  Internal::ElementAccess::SetDocumentContext(*parsed, this);
  Internal::ElementAccess::StackOrder(*parsed) = next_stack_order_++;
  auto* document = static_cast<ElementDocument*>(root_->AppendChild(std::move(parsed)));
  order_.push_back(document);
  AttachDataModels(*document);
  SortDocuments();
  Internal::NotifyDocumentLoad(document);
  return document;
}

ElementDocument* Context::LoadDocument(const String& path) {
  String rml;
  if (!GetFileInterface()->LoadFile(path, rml)) {
    Log::Message(Log::Type::Error, "%s: cannot read document", path.c_str());
    return nullptr;
  }
  return LoadDocumentFromMemory(rml, path);
}

void Context::UnloadDocument(ElementDocument* document) {
  auto found = std::find(order_.begin(), order_.end(), document);
  if (found == order_.end()) return;
  Internal::NotifyDocumentUnload(document);
  order_.erase(found);
  Internal::ElementAccess::ForgetSubtree(*this, *document);
  Internal::ReleaseSubtreeGeometry(*document);
  ElementPtr removed = root_->RemoveChild(document);
}

void Context::UnloadAllDocuments() {
  while (!order_.empty()) UnloadDocument(order_.back());
}

int Context::GetNumDocuments() const { return static_cast<int>(order_.size()); }

ElementDocument* Context::GetDocument(int index) const {
  if (index < 0 || index >= GetNumDocuments()) return nullptr;
  return order_[static_cast<std::size_t>(index)];
}

ElementDocument* Context::GetDocument(const String& id) const {
  for (ElementDocument* document : order_) {
    if (document->GetId() == id) return document;
  }
  return nullptr;
}

void Context::SortDocuments() {
  std::stable_sort(order_.begin(), order_.end(), [](ElementDocument* a, ElementDocument* b) {
    const float za = a->GetComputedValues().z_index().value;
    const float zb = b->GetComputedValues().z_index().value;
    if (za != zb) return za < zb;
    return Internal::ElementAccess::StackOrder(*a) < Internal::ElementAccess::StackOrder(*b);
  });
}

void Context::RemoveClosedDocuments() {
  std::vector<ElementDocument*> closing;
  for (ElementDocument* document : order_) {
    if (Internal::ElementAccess::Closing(*document)) closing.push_back(document);
  }
  for (ElementDocument* document : closing) UnloadDocument(document);
}

DataModelConstructor Context::CreateDataModel(const String& name, DataTypeRegister* types) {
  if (name.empty() || GetDataModel(name)) return {};
  data_models_.push_back(std::make_unique<Internal::DataModel>(name));
  return DataModelConstructor(data_models_.back().get(), types != nullptr ? types : types_.get());
}

DataModelConstructor Context::GetDataModel(const String& name) {
  for (const auto& model : data_models_) {
    if (model->GetName() == name) return DataModelConstructor(model.get(), types_.get());
  }
  return {};
}

bool Context::RemoveDataModel(const String& name) {
  auto found = std::find_if(data_models_.begin(), data_models_.end(),
                            [&](const auto& model) { return model->GetName() == name; });
  if (found == data_models_.end()) return false;
  data_models_.erase(found);
  return true;
}

void Context::AttachDataModels(Element& element) {
  if (const String* name = element.GetAttribute("data-model")) {
    for (const auto& model : data_models_) {
      if (model->GetName() == *name) {
        model->Attach(element);
        return;
      }
    }
    Log::Message(Log::Type::Warning, "data model %s: not created before its document; not bound", name->c_str());
    return;
  }
  for (int i = 0; i < element.GetNumChildren(); ++i) AttachDataModels(*element.GetChild(i));
}

bool Context::Update() {
  for (const auto& model : data_models_) model->Update();
  Internal::AdvanceAnimations(*this, GetSystemInterface()->GetElapsedTime());
  RemoveClosedDocuments();
  if (Internal::StyleEngine::UpdateRootCustomProperties(*root_)) {
    for (ElementDocument* document : order_) Internal::ElementAccess::MarkOwnStyleDirty(*document);
  }
  const Vector2f viewport{static_cast<float>(dimensions_.x), static_cast<float>(dimensions_.y)};
  for (ElementDocument* document : order_) {
    if (skip_hidden_documents_) {
      Internal::StyleEngine::UpdateDocumentElement(*document, dp_ratio_, viewport);
      if (!IsShown(*document)) continue;
    }
    document->UpdateDocument();
  }
  SortDocuments();
  Internal::FieldTextInput::AfterLayout(focus_);
  return true;
}

Element* Context::GetElementAtPoint(Vector2f point, const Element* ignore) const {
  for (auto it = order_.rbegin(); it != order_.rend(); ++it) {
    ElementDocument* document = *it;
    if (!IsShown(*document)) continue;
    if (Element* hit = HitElement(*document, point, {}, ignore)) return hit;
    // A modal document blocks everything behind it.
    if (document->IsModal()) return nullptr;
  }
  return nullptr;
}

bool Context::IsMouseInteracting() const { return mouse_inside_ && hover_ != nullptr; }

bool Context::ProcessMouseMove(int x, int y, int key_modifier_state) {
  const Vector2f previous = mouse_;
  mouse_ = {static_cast<float>(x), static_cast<float>(y)};
  mouse_inside_ = true;
  // While dragging, the dragged element must not count as under the mouse
  // or a drop target could never be found beneath it.
  SetHover(GetElementAtPoint(mouse_, drag_started_ ? drag_.get() : nullptr));
  if (hover_ != nullptr && !(previous == mouse_)) {
    (void)hover_->DispatchEvent("mousemove", MouseParameters(-1, key_modifier_state));
  }
  UpdateDrag(key_modifier_state);
  if ((buttons_down_ & 1) != 0) Internal::FieldTextInput::DragSelect(active_.get(), mouse_);
  return hover_ == nullptr && !drag_started_;
}

void Context::ProcessMouseLeave() {
  mouse_inside_ = false;
  SetHover(nullptr);
}

void Context::SetHover(Element* element) {
  if (element == hover_) return;
  // Find the common ancestor; only the differing parts of the chains change.
  std::vector<Element*> old_chain;
  for (Element* e = hover_; e != nullptr; e = e->GetParentNode()) old_chain.push_back(e);
  const Element* common = nullptr;
  for (Element* e = element; e != nullptr && common == nullptr; e = e->GetParentNode()) {
    if (std::find(old_chain.begin(), old_chain.end(), e) != old_chain.end()) common = e;
  }
  SetHoverChain(hover_, false, common);
  SetHoverChain(element, true, common);
  ObserverPtr<Element> old_hover = hover_ != nullptr ? hover_->GetObserverPtr() : ObserverPtr<Element>();
  ObserverPtr<Element> new_hover = element != nullptr ? element->GetObserverPtr() : ObserverPtr<Element>();
  hover_ = element;
  const Dictionary parameters = MouseParameters(-1, 0);
  if (old_hover) (void)old_hover->DispatchEvent("mouseout", parameters);
  if (new_hover) (void)new_hover->DispatchEvent("mouseover", parameters);
}

}  // namespace Rml
