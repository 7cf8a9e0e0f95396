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

// Reads "an+b", "odd", "even", "3", "-n+2".
std::optional<NthCondition> ParseNth(std::string_view text) {
  String compact;
  for (char c : text) {
    if (!std::isspace(static_cast<unsigned char>(c))) compact += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  if (compact == "odd") return NthCondition{2, 1};
  if (compact == "even") return NthCondition{2, 0};
  const auto integer = [](std::string_view digits, int& out) {
    if (digits.empty() || digits.size() > 6) return false;
    int value = 0;
    for (char c : digits) {
      if (c < '0' || c > '9') return false;
      value = value * 10 + (c - '0');
    }
    out = value;
    return true;
  };
  const auto signed_integer = [&](std::string_view digits, int& out) {
    int sign = 1;
    if (!digits.empty() && (digits[0] == '+' || digits[0] == '-')) {
      sign = digits[0] == '-' ? -1 : 1;
      digits.remove_prefix(1);
    }
    if (!integer(digits, out)) return false;
    out *= sign;
    return true;
  };
  NthCondition nth;
  const std::size_t n = compact.find('n');
  if (n == String::npos) {
    if (!signed_integer(compact, nth.b)) return std::nullopt;
    return nth;
  }
  const std::string_view a = std::string_view(compact).substr(0, n);
  if (a.empty() || a == "+") nth.a = 1;
  else if (a == "-") nth.a = -1;
  else if (!signed_integer(a, nth.a)) return std::nullopt;
  const std::string_view b = std::string_view(compact).substr(n + 1);
  if (!b.empty() && (b[0] != '+' && b[0] != '-')) return std::nullopt;
  if (!b.empty() && !signed_integer(b, nth.b)) return std::nullopt;
  return nth;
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
      if (i < text.size() && text[i] == '(') {
        int depth = 0;
        std::size_t close = i;
        for (; close < text.size(); ++close) {
          if (text[close] == '(') ++depth;
          if (text[close] == ')' && --depth == 0) break;
        }
        if (close >= text.size()) return false;
        const std::string_view argument = Trim(text.substr(i + 1, close - i - 1));
        i = close + 1;
        if (name == "nth-child") {
          const auto nth = ParseNth(argument);
          if (!nth) return false;
          out.nth_child.push_back(*nth);
          specificity += 100;
        } else if (name == "not") {
          CompoundSelector negation;
          if (argument.empty() || !ParseCompound(argument, negation, specificity, mask)) return false;
          out.negations.push_back(std::move(negation));
        } else {
          return false;
        }
        continue;
      }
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

bool IsElement(const Element* e) { return e->GetTagName() != "#text"; }

const Element* PreviousElementSibling(const Element& element) {
  const Element* at = element.GetPreviousSibling();
  while (at != nullptr && !IsElement(at)) at = at->GetPreviousSibling();
  return at;
}

bool MatchesNth(const NthCondition& nth, const Element& element) {
  int position = 1;
  for (const Element* at = PreviousElementSibling(element); at != nullptr; at = PreviousElementSibling(*at)) ++position;
  const int offset = position - nth.b;
  if (nth.a == 0) return offset == 0;
  return offset % nth.a == 0 && offset / nth.a >= 0;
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
  if (!part.nth_child.empty() && element.GetParentNode() == nullptr) return false;
  for (const NthCondition& nth : part.nth_child) {
    if (!MatchesNth(nth, element)) return false;
  }
  for (const CompoundSelector& negation : part.negations) {
    if (MatchesCompound(negation, element)) return false;
  }
  return true;
}

bool MatchFrom(const Selector& selector, std::size_t index, const Element& element) {
  const CompoundSelector& part = selector.parts[index];
  if (!MatchesCompound(part, element)) return false;
  if (index == 0) return true;
  switch (part.combinator) {
    case Combinator::Child: {
      const Element* parent = element.GetParentNode();
      return parent != nullptr && MatchFrom(selector, index - 1, *parent);
    }
    case Combinator::Adjacent: {
      const Element* previous = PreviousElementSibling(element);
      return previous != nullptr && MatchFrom(selector, index - 1, *previous);
    }
    case Combinator::Sibling:
      for (const Element* at = PreviousElementSibling(element); at != nullptr; at = PreviousElementSibling(*at)) {
        if (MatchFrom(selector, index - 1, *at)) return true;
      }
      return false;
    case Combinator::Descendant:
      break;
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
  std::optional<Combinator> pending;  // an explicit combinator waiting for its right side
  std::size_t i = 0;
  const auto is_combinator = [](char c) { return c == '>' || c == '+' || c == '~'; };
  while (i < text.size()) {
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    if (i < text.size() && is_combinator(text[i])) {
      if (pending || selector.parts.empty()) return std::nullopt;
      pending = text[i] == '>' ? Combinator::Child : text[i] == '+' ? Combinator::Adjacent : Combinator::Sibling;
      ++i;
      continue;
    }
    if (i >= text.size()) break;
    std::size_t start = i;
    int nesting = 0;
    while (i < text.size() &&
           (nesting > 0 || (!std::isspace(static_cast<unsigned char>(text[i])) && !is_combinator(text[i])))) {
      if (text[i] == '[' || text[i] == '(') ++nesting;
      if (text[i] == ']' || text[i] == ')') --nesting;
      ++i;
    }
    CompoundSelector part;
    if (!ParseCompound(text.substr(start, i - start), part, selector.specificity, selector.pseudo_mask)) {
      return std::nullopt;
    }
    part.combinator = pending.value_or(Combinator::Descendant);
    pending.reset();
    selector.parts.push_back(std::move(part));
  }
  if (pending || selector.parts.empty()) return std::nullopt;
  const auto structural = [](const CompoundSelector& part) {
    if (!part.nth_child.empty() || part.combinator == Combinator::Adjacent || part.combinator == Combinator::Sibling) {
      return true;
    }
    return std::any_of(part.negations.begin(), part.negations.end(),
                       [](const CompoundSelector& n) { return !n.nth_child.empty(); });
  };
  selector.uses_siblings = std::any_of(selector.parts.begin(), selector.parts.end(), structural);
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
