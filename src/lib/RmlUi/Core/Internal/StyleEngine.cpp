#include "RmlUi/Core/Internal/StyleEngine.h"

#include <algorithm>
#include <array>

#include "RmlUi/Core/Internal/ElementAccess.h"
#include "RmlUi/Core/Internal/ElementAnimation.h"
#include "RmlUi/Core/Internal/StringUtilities.h"
#include "RmlUi/Core/Log.h"
#include "RmlUi/Core/StyleSheet.h"

namespace Rml::Internal {
namespace {

// Rules every document starts from; author rules always win over them.
constexpr const char* kDefaultSheet = R"(
body, div, p, h1, h2, h3, h4, h5, h6, handle, form, ul, ol, li, header, footer, section, tabset, panel, panels, tabs { display: block; }
img, input, button, textarea, progress { display: inline-block; }
input, textarea { overflow: hidden; white-space: pre; }
textarea { white-space: pre-wrap; }
head, title, style, link, script, template { display: none; }
body { font-size: 16px; color: #000000; }
strong, b { font-weight: bold; }
em, i { font-style: italic; }
)";

const StyleSheet& DefaultSheet() {
  static const std::shared_ptr<StyleSheet> sheet = StyleSheet::Parse(kDefaultSheet, "[default style]");
  return *sheet;
}

struct Match {
  int specificity;
  int order;
  const DeclarationList* declarations;
};

constexpr std::size_t kPropertyCount = static_cast<std::size_t>(PropertyId::Count);

class Cascader {
 public:
  Cascader(const StyleSheet* sheet, float dp_ratio, Vector2f viewport)
      : sheet_(sheet), dp_ratio_(dp_ratio), viewport_(viewport) {}

  void Visit(Element& element, const Element* parent, bool force) {
    ElementState& state = ElementAccess::State(element);
    const bool recompute = force || state.style_dirty;
    const bool changed = recompute && Compute(element, parent);
    const bool force_children = force || state.subtree_style_dirty || changed;
    if (force_children || state.child_style_dirty) {
      for (auto& child : ElementAccess::Children(element)) Visit(*child, &element, force_children);
    }
    state.style_dirty = false;
    state.child_style_dirty = false;
    state.subtree_style_dirty = false;
  }

  // The cascade of `element` alone; true when anything its children can
  // inherit or read changed.
  bool ComputeOne(Element& element, const Element* parent) { return Compute(element, parent); }

  float root_font_size = 16.0f;

 private:
  // Returns true when anything the children can inherit or read changed.
  bool Compute(Element& element, const Element* parent) {
    ElementState& state = ElementAccess::State(element);
    ComputedValues& values = ElementAccess::Computed(element);
    const ComputedValues old = values;
    const std::shared_ptr<const CustomProperties> old_custom = state.custom;
    static const ComputedValues kRootValues = [] {
      ComputedValues root;
      root.layout.font_size = 16.0f;
      return root;
    }();
    const ComputedValues& parent_values = parent != nullptr ? parent->GetComputedValues() : kRootValues;
    const ElementState* parent_state = parent != nullptr ? &ElementAccess::State(const_cast<Element&>(*parent)) : nullptr;

    if (element.GetTagName() == "#text") {
      InheritValues(parent_values, values);
      values.layout.display = Style::Display::Inline;
      state.custom = parent_state != nullptr ? parent_state->custom : nullptr;
      state.specified.clear();
      return FinishCompare(element, old, values, old_custom, state.custom);
    }

    matches_.clear();
    CollectMatches(DefaultSheet(), element, -1000000);
    if (sheet_ != nullptr) CollectMatches(*sheet_, element, 0);
    std::sort(matches_.begin(), matches_.end(), [](const Match& a, const Match& b) {
      return a.specificity != b.specificity ? a.specificity < b.specificity : a.order < b.order;
    });
    const DeclarationList& local = ElementAccess::Local(element);

    // Custom properties first: var() in any declaration sees the final set.
    std::shared_ptr<const CustomProperties> custom = parent_state != nullptr ? parent_state->custom : nullptr;
    std::shared_ptr<CustomProperties> own;
    auto add_custom = [&](const DeclarationList& list) {
      for (const Declaration& d : list) {
        if (!d.IsRaw() || d.name.size() < 3 || d.name[0] != '-' || d.name[1] != '-') continue;
        if (!own) own = std::make_shared<CustomProperties>(custom ? *custom : CustomProperties{});
        own->emplace_back(d.name, d.raw);
      }
    };
    for (const Match& m : matches_) add_custom(*m.declarations);
    add_custom(local);
    if (own) custom = own;
    state.custom = custom;

    slots_.fill(nullptr);
    resolved_.clear();
    resolved_.reserve(16);
    auto apply = [&](const DeclarationList& list) {
      for (const Declaration& d : list) {
        if (!d.IsRaw()) {
          slots_[static_cast<std::size_t>(d.id)] = &d.value;
          continue;
        }
        if (d.name.size() > 2 && d.name[0] == '-' && d.name[1] == '-') continue;
        const auto text = SubstituteVariables(d.raw, custom ? *custom : CustomProperties{});
        Longhands longhands;
        if (!text || !ParseDeclaration(d.name, *text, longhands)) {
          Log::Message(Log::Type::Warning, "<%s id=\"%s\">: '%s: %s' is invalid after var() substitution; ignored",
                       element.GetTagName().c_str(), element.GetId().c_str(), d.name.c_str(), d.raw.c_str());
          continue;
        }
        for (auto& entry : longhands) {
          resolved_.push_back(std::make_unique<Property>(std::move(entry.second)));
          slots_[static_cast<std::size_t>(entry.first)] = resolved_.back().get();
        }
      }
    };
    for (const Match& m : matches_) apply(*m.declarations);
    apply(local);
    ApplyAnimations(element, slots_);

    InheritValues(parent_values, values);
    ResolveContext context{dp_ratio_, parent_values.layout.font_size, root_font_size, viewport_};
    state.specified.clear();
    for (std::size_t i = 0; i < kPropertyCount; ++i) {
      if (slots_[i] == nullptr) continue;
      const auto id = static_cast<PropertyId>(i);
      state.specified.emplace_back(id, *slots_[i]);
      if (slots_[i]->IsKeyword("inherit")) continue;  // inherited fields already hold the parent's value
      ApplyProperty(id, *slots_[i], context, values);
    }
    if (values.layout.line_height_factor > 0.0f) {
      values.layout.line_height = values.layout.line_height_factor * values.layout.font_size;
    }
    // The lang and dir attributes set what the language and direction
    // properties would; descendants inherit them.
    if (const String* lang = element.GetAttribute("lang")) values.layout.language = *lang;
    if (const String* dir = element.GetAttribute("dir")) {
      if (*dir == "ltr") values.layout.direction = Style::Direction::Ltr;
      else if (*dir == "rtl") values.layout.direction = Style::Direction::Rtl;
      else if (*dir == "auto") values.layout.direction = Style::Direction::Auto;
    }
    return FinishCompare(element, old, values, old_custom, state.custom);
  }

  void CollectMatches(const StyleSheet& sheet, const Element& element, int order_base) {
    for (const StyleRule& rule : sheet.GetRules()) {
      // Cheap test of the rightmost compound before the full match.
      const CompoundSelector& last = rule.selector.parts.back();
      if (!last.id.empty() && last.id != element.GetId()) continue;
      if (!last.tag.empty() && last.tag != element.GetTagName()) continue;
      if (!last.classes.empty() && !element.IsClassSet(last.classes.front())) continue;
      if (!Matches(rule.selector, element)) continue;
      const int specificity = order_base < 0 ? -1 : rule.selector.specificity;
      matches_.push_back(Match{specificity, order_base + rule.order, rule.declarations.get()});
    }
  }

  static bool FinishCompare(Element& element, const ComputedValues& old, const ComputedValues& values,
                            const std::shared_ptr<const CustomProperties>& old_custom,
                            const std::shared_ptr<const CustomProperties>& custom) {
    const bool layout_changed = !(old.layout == values.layout);
    if (layout_changed) ElementAccess::MarkLayoutDirty(element);
    // Hit-test bounds include transformed boxes.
    if (old.paint.transform != values.paint.transform || old.paint.transform_origin != values.paint.transform_origin) {
      ++LayoutGeneration();
    }
    const bool custom_changed = old_custom != custom && (!old_custom || !custom || *old_custom != *custom);
    return layout_changed || !(old.paint == values.paint) || custom_changed;
  }

  const StyleSheet* sheet_;
  float dp_ratio_;
  Vector2f viewport_;
  std::vector<Match> matches_;
  std::array<const Property*, kPropertyCount> slots_{};
  std::vector<std::unique_ptr<Property>> resolved_;
};

}  // namespace

std::optional<String> SubstituteVariables(std::string_view text, const CustomProperties& custom, int depth) {
  if (depth > 16) return std::nullopt;
  String out;
  std::size_t i = 0;
  while (true) {
    const std::size_t start = text.find("var(", i);
    if (start == std::string_view::npos) {
      out.append(text.substr(i));
      return out;
    }
    out.append(text.substr(i, start - i));
    // Find the matching ')'.
    int level = 0;
    std::size_t end = start + 3;
    for (; end < text.size(); ++end) {
      if (text[end] == '(') ++level;
      else if (text[end] == ')' && --level == 0) break;
    }
    if (end >= text.size()) return std::nullopt;
    const std::string_view inner = text.substr(start + 4, end - start - 4);
    const std::size_t comma = inner.find(',');
    const std::string_view name = Trim(inner.substr(0, comma));
    std::optional<String> value;
    for (auto it = custom.rbegin(); it != custom.rend(); ++it) {
      if (it->first == name) {
        value = SubstituteVariables(it->second, custom, depth + 1);
        break;
      }
    }
    if (!value && comma != std::string_view::npos) {
      value = SubstituteVariables(Trim(inner.substr(comma + 1)), custom, depth + 1);
    }
    if (!value) return std::nullopt;
    out.append(*value);
    i = end + 1;
  }
}

void StyleEngine::Update(ElementDocument& document, float dp_ratio, Vector2f viewport) {
  ElementState& state = ElementAccess::State(document);
  if (!state.style_dirty && !state.child_style_dirty) return;
  Cascader cascader(document.GetStyleSheet().get(), dp_ratio, viewport);
  // rem units follow the document's own font size, known after its cascade.
  cascader.Visit(document, document.GetParentNode(), false);
}

void StyleEngine::UpdateDocumentElement(ElementDocument& document, float dp_ratio, Vector2f viewport) {
  ElementState& state = ElementAccess::State(document);
  if (!state.style_dirty) return;
  Cascader cascader(document.GetStyleSheet().get(), dp_ratio, viewport);
  if (cascader.ComputeOne(document, document.GetParentNode())) {
    // The descendants see the change when the document is next updated.
    state.subtree_style_dirty = true;
    state.child_style_dirty = true;
  }
  state.style_dirty = false;
}

bool StyleEngine::UpdateRootCustomProperties(Element& root) {
  ElementState& state = ElementAccess::State(root);
  if (!state.style_dirty) return false;
  state.style_dirty = false;
  state.child_style_dirty = false;
  state.subtree_style_dirty = false;
  CustomProperties custom;
  for (const Declaration& d : ElementAccess::Local(root)) {
    if (d.IsRaw() && d.name.size() > 2 && d.name[0] == '-' && d.name[1] == '-') custom.emplace_back(d.name, d.raw);
  }
  const bool had = state.custom != nullptr && !state.custom->empty();
  if (custom.empty() ? !had : (had && *state.custom == custom)) return false;
  state.custom = custom.empty() ? nullptr : std::make_shared<const CustomProperties>(std::move(custom));
  return true;
}

}  // namespace Rml::Internal
