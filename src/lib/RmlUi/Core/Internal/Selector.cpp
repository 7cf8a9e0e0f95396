#include "RmlUi/Core/Internal/Selector.h"

#include <algorithm>
#include <cctype>

#include "RmlUi/Core/Element.h"
#include "RmlUi/Core/Internal/ElementAccess.h"
#include "RmlUi/Core/Internal/StringUtilities.h"

namespace Rml::Internal {
namespace {

bool IsNameChar(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_' || static_cast<unsigned char>(c) >= 0x80;
}

std::string_view ReadName(std::string_view text, std::size_t& i) {
  const std::size_t start = i;
  while (i < text.size() && IsNameChar(text[i])) ++i;
  return text.substr(start, i - start);
}

bool ParseAttribute(std::string_view text, std::size_t& i, AttributeCondition& out) {
  // text[i] == '['
  const std::size_t close = text.find(']', i);
  if (close == std::string_view::npos) return false;
  std::string_view inner = Trim(text.substr(i + 1, close - i - 1));
  i = close + 1;
  const std::size_t eq = inner.find('=');
  if (eq == std::string_view::npos) {
    out.name = String(inner);
    out.op = AttributeCondition::Op::Exists;
    return !out.name.empty();
  }
  std::string_view name = inner.substr(0, eq);
  out.op = AttributeCondition::Op::Equals;
  if (!name.empty()) {
    switch (name.back()) {
      case '~': out.op = AttributeCondition::Op::Word; break;
      case '^': out.op = AttributeCondition::Op::Prefix; break;
      case '$': out.op = AttributeCondition::Op::Suffix; break;
      case '*': out.op = AttributeCondition::Op::Contains; break;
      case '|': out.op = AttributeCondition::Op::Prefix; break;
      default: break;
    }
    if (out.op != AttributeCondition::Op::Equals) name.remove_suffix(1);
  }
  out.name = String(Trim(name));
  out.value = String(Unquote(inner.substr(eq + 1)));
  return !out.name.empty();
}

bool ParseCompound(std::string_view text, CompoundSelector& out, int& specificity, std::uint32_t& mask) {
  std::size_t i = 0;
  if (i < text.size() && text[i] == '*') {
    ++i;
  } else if (i < text.size() && IsNameChar(text[i])) {
    out.tag = ToLower(ReadName(text, i));
    specificity += 1;
  }
  while (i < text.size()) {
    const char c = text[i];
    if (c == '#') {
      ++i;
      out.id = String(ReadName(text, i));
      if (out.id.empty()) return false;
      specificity += 10000;
    } else if (c == '.') {
      ++i;
      const auto name = ReadName(text, i);
      if (name.empty()) return false;
      out.classes.emplace_back(name);
      specificity += 100;
    } else if (c == '[') {
      AttributeCondition condition;
      if (!ParseAttribute(text, i, condition)) return false;
      out.attributes.push_back(std::move(condition));
      specificity += 100;
    } else if (c == ':') {
      ++i;
      const auto name = ReadName(text, i);
      if (name == "first-child") out.first_child = true;
      else if (name == "last-child") out.last_child = true;
      else if (name == "only-child") out.first_child = out.last_child = true;
      else if (const std::uint32_t bit = PseudoClassBit(name)) out.pseudo |= bit;
      else return false;
      mask |= out.pseudo;
      specificity += 100;
    } else {
      return false;
    }
  }
  return true;
}

bool MatchesAttribute(const AttributeCondition& condition, const Element& element) {
  const String* value = element.GetAttribute(condition.name);
  if (value == nullptr) return false;
  const std::string_view v = *value;
  switch (condition.op) {
    case AttributeCondition::Op::Exists: return true;
    case AttributeCondition::Op::Equals: return v == condition.value;
    case AttributeCondition::Op::Prefix: return v.substr(0, condition.value.size()) == condition.value;
    case AttributeCondition::Op::Suffix:
      return v.size() >= condition.value.size() && v.substr(v.size() - condition.value.size()) == condition.value;
    case AttributeCondition::Op::Contains: return v.find(condition.value) != std::string_view::npos;
    case AttributeCondition::Op::Word:
      for (std::string_view word : SplitList(v, ' ')) {
        if (word == condition.value) return true;
      }
      return false;
  }
  return false;
}

bool MatchesCompound(const CompoundSelector& part, const Element& element) {
  if (!part.tag.empty() && part.tag != element.GetTagName()) return false;
  if (!part.id.empty() && part.id != element.GetId()) return false;
  for (const String& name : part.classes) {
    if (!element.IsClassSet(name)) return false;
  }
  if ((ElementAccess::Pseudo(element) & part.pseudo) != part.pseudo) return false;
  if (part.first_child || part.last_child) {
    const Element* parent = element.GetParentNode();
    if (parent == nullptr) return false;
    // Text nodes do not count as children for these tests.
    auto is_element = [](const Element* e) { return e->GetTagName() != "#text"; };
    if (part.first_child) {
      for (int i = 0; i < parent->GetNumChildren(); ++i) {
        const Element* child = parent->GetChild(i);
        if (is_element(child)) {
          if (child != &element) return false;
          break;
        }
      }
    }
    if (part.last_child) {
      for (int i = parent->GetNumChildren() - 1; i >= 0; --i) {
        const Element* child = parent->GetChild(i);
        if (is_element(child)) {
          if (child != &element) return false;
          break;
        }
      }
    }
  }
  for (const auto& condition : part.attributes) {
    if (!MatchesAttribute(condition, element)) return false;
  }
  return true;
}

bool MatchFrom(const Selector& selector, std::size_t index, const Element& element) {
  const CompoundSelector& part = selector.parts[index];
  if (!MatchesCompound(part, element)) return false;
  if (index == 0) return true;
  if (part.child_combinator) {
    const Element* parent = element.GetParentNode();
    return parent != nullptr && MatchFrom(selector, index - 1, *parent);
  }
  for (const Element* a = element.GetParentNode(); a != nullptr; a = a->GetParentNode()) {
    if (MatchFrom(selector, index - 1, *a)) return true;
  }
  return false;
}

}  // namespace

std::uint32_t PseudoClassBit(std::string_view name) {
  if (name == "hover") return kPseudoHover;
  if (name == "active") return kPseudoActive;
  if (name == "focus") return kPseudoFocus;
  if (name == "checked") return kPseudoChecked;
  if (name == "disabled") return kPseudoDisabled;
  return 0;
}

std::optional<Selector> ParseSelector(std::string_view text) {
  text = Trim(text);
  if (text.empty()) return std::nullopt;
  Selector selector;
  bool child_next = false;
  std::size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    if (i < text.size() && text[i] == '>') {
      if (child_next || selector.parts.empty()) return std::nullopt;
      child_next = true;
      ++i;
      continue;
    }
    if (i >= text.size()) break;
    std::size_t start = i;
    int bracket = 0;
    while (i < text.size() && (bracket > 0 || (!std::isspace(static_cast<unsigned char>(text[i])) && text[i] != '>'))) {
      if (text[i] == '[') ++bracket;
      if (text[i] == ']') --bracket;
      ++i;
    }
    CompoundSelector part;
    if (!ParseCompound(text.substr(start, i - start), part, selector.specificity, selector.pseudo_mask)) {
      return std::nullopt;
    }
    part.child_combinator = child_next;
    child_next = false;
    selector.parts.push_back(std::move(part));
  }
  if (child_next || selector.parts.empty()) return std::nullopt;
  for (std::size_t k = 0; k + 1 < selector.parts.size(); ++k) {
    const CompoundSelector& part = selector.parts[k];
    selector.ancestor_pseudo_mask |= part.pseudo;
    selector.ancestor_classes.insert(selector.ancestor_classes.end(), part.classes.begin(), part.classes.end());
  }
  return selector;
}

std::optional<std::vector<Selector>> ParseSelectorList(std::string_view text) {
  std::vector<Selector> list;
  for (std::string_view member : SplitList(text, ',')) {
    auto selector = ParseSelector(member);
    if (!selector) return std::nullopt;
    list.push_back(std::move(*selector));
  }
  return list;
}

bool Matches(const Selector& selector, const Element& element) {
  if (selector.parts.empty()) return false;
  return MatchFrom(selector, selector.parts.size() - 1, element);
}

}  // namespace Rml::Internal
