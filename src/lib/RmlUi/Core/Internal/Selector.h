#pragma once
// Parsed selectors and matching against the element tree.

#include <optional>
#include <string_view>
#include <vector>

#include "RmlUi/Core/Types.h"

namespace Rml::Internal {

enum PseudoClass : std::uint32_t {
  kPseudoHover = 1u << 0,
  kPseudoActive = 1u << 1,
  kPseudoFocus = 1u << 2,
  kPseudoChecked = 1u << 3,
  kPseudoDisabled = 1u << 4,
};
[[nodiscard]] std::uint32_t PseudoClassBit(std::string_view name);

struct AttributeCondition {
  enum class Op : std::uint8_t { Exists, Equals, Word, Prefix, Suffix, Contains };
  String name;
  String value;
  Op op = Op::Exists;
};

// How a compound relates to the one on its left.
enum class Combinator : std::uint8_t {
  Descendant,  // "a b"
  Child,       // "a > b"
  Adjacent,    // "a + b": the element sibling just before
  Sibling,     // "a ~ b": any element sibling before
};

// `:nth-child(an+b)`: matches the element at a 1-based position a*k+b, k >= 0.
struct NthCondition {
  int a = 0;
  int b = 0;
};

struct CompoundSelector {
  String tag;  // empty or "*" matches any
  String id;
  std::vector<String> classes;
  std::vector<AttributeCondition> attributes;
  std::uint32_t pseudo = 0;
  bool first_child = false;
  bool last_child = false;
  std::vector<NthCondition> nth_child;
  std::vector<CompoundSelector> negations;  // `:not(...)`, each a compound
  Combinator combinator = Combinator::Descendant;
};

struct Selector {
  std::vector<CompoundSelector> parts;  // left to right
  int specificity = 0;
  // Pseudo classes anywhere in the selector; a change of one of these on an
  // element may change what matches it or its descendants.
  std::uint32_t pseudo_mask = 0;
  // Pseudo classes and classes tested on ancestors (every compound but the
  // last): a change of these on an element can restyle its descendants.
  std::uint32_t ancestor_pseudo_mask = 0;
  std::vector<String> ancestor_classes;
  // What matches depends on the element's siblings (`+`, `~`,
  // `:nth-child()`): inserting, removing or changing an element can restyle
  // the siblings after it.
  bool uses_siblings = false;
};

// Parses one complex selector ("div.row > .cell:hover"). nullopt when malformed.
[[nodiscard]] std::optional<Selector> ParseSelector(std::string_view text);
// Parses a comma-separated list; nullopt when any member is malformed.
[[nodiscard]] std::optional<std::vector<Selector>> ParseSelectorList(std::string_view text);

[[nodiscard]] bool Matches(const Selector& selector, const Element& element);

}  // namespace Rml::Internal
