#pragma once
// A parsed style sheet: rules in source order and sprite sheets. Immutable
// once built; documents share it.

#include <memory>
#include <string_view>

#include "RmlUi/Core/Internal/Declaration.h"
#include "RmlUi/Core/Internal/Keyframes.h"
#include "RmlUi/Core/Internal/Selector.h"

namespace Rml {

struct Sprite {
  String name;
  String image_source;  // as written in the sheet, relative to the sheet
  Rectanglef rectangle;
  String sheet_url;  // where the sheet was read from
};

struct StyleRule {
  Internal::Selector selector;
  std::shared_ptr<const Internal::DeclarationList> declarations;
  int order = 0;  // source order across merged sheets
};

class StyleSheet {
 public:
  // Parses RCSS. Problems are logged with `source_url` and a line number and
  // the offending rule or declaration is skipped; the rest is kept.
  [[nodiscard]] static std::shared_ptr<StyleSheet> Parse(std::string_view rcss, const String& source_url);

  // Appends `other`'s rules after this sheet's (later rules win ties).
  void Merge(const StyleSheet& other);

  [[nodiscard]] const std::vector<StyleRule>& GetRules() const { return rules_; }
  [[nodiscard]] const Sprite* GetSprite(const String& name) const;
  [[nodiscard]] const std::vector<Sprite>& GetSprites() const { return sprites_; }
  // The @keyframes rule of that name (the last one wins); nullptr when none.
  [[nodiscard]] const Internal::Keyframes* GetKeyframes(const String& name) const;
  // Bits of every pseudo class some rule tests.
  [[nodiscard]] std::uint32_t GetPseudoMask() const { return pseudo_mask_; }
  // What selectors test on ancestors; see Internal::Selector.
  [[nodiscard]] std::uint32_t GetAncestorPseudoMask() const { return ancestor_pseudo_mask_; }
  [[nodiscard]] bool IsAncestorClass(const String& name) const;
  // True when a rule depends on siblings (`+`, `~`, `:nth-child()`).
  [[nodiscard]] bool UsesSiblings() const { return uses_siblings_; }

 private:
  void AddRule(Internal::Selector selector, std::shared_ptr<const Internal::DeclarationList> declarations);

  std::vector<StyleRule> rules_;
  std::vector<Sprite> sprites_;
  std::vector<Internal::Keyframes> keyframes_;
  std::uint32_t pseudo_mask_ = 0;
  std::uint32_t ancestor_pseudo_mask_ = 0;
  bool uses_siblings_ = false;
  std::vector<String> ancestor_classes_;  // sorted, unique
};

}  // namespace Rml
