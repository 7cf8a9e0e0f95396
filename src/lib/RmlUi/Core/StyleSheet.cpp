#include "RmlUi/Core/StyleSheet.h"

#include <algorithm>
#include <cctype>
#include <set>

#include "RmlUi/Core/Internal/StringUtilities.h"
#include "RmlUi/Core/Log.h"

namespace Rml {
namespace {

int LineAt(std::string_view text, std::size_t offset) {
  int line = 1;
  for (std::size_t i = 0; i < offset && i < text.size(); ++i) {
    if (text[i] == '\n') ++line;
  }
  return line;
}

// Blanks out comments, keeping offsets (and so line numbers) intact.
String StripComments(std::string_view text) {
  String out(text);
  std::size_t i = 0;
  while ((i = out.find("/*", i)) != String::npos) {
    std::size_t end = out.find("*/", i + 2);
    end = end == String::npos ? out.size() : end + 2;
    for (std::size_t j = i; j < end; ++j) {
      if (out[j] != '\n') out[j] = ' ';
    }
    i = end;
  }
  return out;
}

// Index of the '}' matching the '{' at `open`, or npos.
std::size_t MatchingBrace(std::string_view text, std::size_t open) {
  int depth = 0;
  char quote = 0;
  for (std::size_t i = open; i < text.size(); ++i) {
    const char c = text[i];
    if (quote != 0) {
      if (c == quote) quote = 0;
    } else if (c == '"' || c == '\'') {
      quote = c;
    } else if (c == '{') {
      ++depth;
    } else if (c == '}' && --depth == 0) {
      return i;
    }
  }
  return std::string_view::npos;
}

void ParseSpriteSheet(std::string_view body, const String& source, int line, std::vector<Sprite>& sprites) {
  String image;
  std::vector<Sprite> found;
  for (std::string_view declaration : Internal::SplitList(body, ';')) {
    declaration = Internal::Trim(declaration);
    if (declaration.empty()) continue;
    const std::size_t colon = declaration.find(':');
    if (colon == std::string_view::npos) {
      Log::Message(Log::Type::Warning, "%s:%d: malformed sprite declaration '%.*s'; ignored", source.c_str(), line,
                   static_cast<int>(declaration.size()), declaration.data());
      continue;
    }
    const std::string_view name = Internal::Trim(declaration.substr(0, colon));
    const std::string_view value = Internal::Trim(declaration.substr(colon + 1));
    if (name == "src") {
      std::string_view src = value;
      if (Internal::StartsWithIgnoreCase(src, "url(") && src.back() == ')') src = src.substr(4, src.size() - 5);
      image = String(Internal::Unquote(src));
      continue;
    }
    if (name == "resolution") continue;
    float numbers[4] = {};
    int count = 0;
    for (std::string_view part : Internal::SplitValue(value)) {
      std::size_t end = 0;
      const auto number = Internal::ParseFloat(part, &end);
      if (!number || count == 4) {
        count = -1;
        break;
      }
      numbers[count++] = *number;
    }
    if (count != 4) {
      Log::Message(Log::Type::Warning, "%s:%d: sprite '%.*s' needs four lengths; ignored", source.c_str(), line,
                   static_cast<int>(name.size()), name.data());
      continue;
    }
    found.push_back(Sprite{String(name), String(), Rectanglef{{numbers[0], numbers[1]}, {numbers[2], numbers[3]}}, String()});
  }
  for (Sprite& sprite : found) {
    sprite.image_source = image;
    sprite.sheet_url = source;
    sprites.push_back(std::move(sprite));
  }
}

}  // namespace

std::shared_ptr<StyleSheet> StyleSheet::Parse(std::string_view rcss, const String& source_url) {
  auto sheet = std::make_shared<StyleSheet>();
  const String text = StripComments(rcss);
  std::set<String> reported;  // each unsupported thing is told once per sheet
  std::size_t i = 0;
  while (i < text.size()) {
    const std::size_t open = text.find('{', i);
    const std::size_t stray = text.find('}', i);
    if (stray != String::npos && (open == String::npos || stray < open)) {
      Log::Message(Log::Type::Warning, "%s:%d: unexpected '}'; skipped", source_url.c_str(), LineAt(text, stray));
      i = stray + 1;
      continue;
    }
    if (open == String::npos) {
      if (!Internal::Trim(std::string_view(text).substr(i)).empty()) {
        Log::Message(Log::Type::Warning, "%s:%d: text after the last rule; ignored", source_url.c_str(), LineAt(text, i));
      }
      break;
    }
    const int line = LineAt(text, open);
    const std::string_view prelude = Internal::Trim(std::string_view(text).substr(i, open - i));
    std::size_t close = MatchingBrace(text, open);
    if (close == String::npos) {
      Log::Message(Log::Type::Warning, "%s:%d: block is not closed; read to the end", source_url.c_str(), line);
      close = text.size();
    }
    const std::string_view body = std::string_view(text).substr(open + 1, close - open - 1);
    i = close + 1;
    if (!prelude.empty() && prelude[0] == '@') {
      if (Internal::StartsWithIgnoreCase(prelude, "@spritesheet")) {
        ParseSpriteSheet(body, source_url, line, sheet->sprites_);
      } else if (Internal::StartsWithIgnoreCase(prelude, "@keyframes")) {
        if (auto keyframes = Internal::ParseKeyframes(prelude, body, source_url, line)) {
          sheet->keyframes_.push_back(std::move(*keyframes));
        }
      } else {
        const std::string_view at_rule = prelude.substr(0, prelude.find_first_of(" \t\r\n"));
        if (reported.insert(String(at_rule)).second) {
          Log::Message(Log::Type::Warning, "%s:%d: at-rule '%.*s' is not supported; skipped", source_url.c_str(), line,
                       static_cast<int>(at_rule.size()), at_rule.data());
        }
      }
      continue;
    }
    auto selectors = Internal::ParseSelectorList(prelude);
    if (!selectors) {
      Log::Message(Log::Type::Warning, "%s:%d: malformed selector '%.*s'; rule skipped", source_url.c_str(), line,
                   static_cast<int>(prelude.size()), prelude.data());
      continue;
    }
    auto declarations = std::make_shared<Internal::DeclarationList>();
    Internal::ParseDeclarationBlock(body, source_url, line, *declarations, &reported);
    for (Internal::Selector& selector : *selectors) sheet->AddRule(std::move(selector), declarations);
  }
  return sheet;
}

void StyleSheet::AddRule(Internal::Selector selector, std::shared_ptr<const Internal::DeclarationList> declarations) {
  pseudo_mask_ |= selector.pseudo_mask;
  ancestor_pseudo_mask_ |= selector.ancestor_pseudo_mask;
  uses_siblings_ = uses_siblings_ || selector.uses_siblings;
  for (const String& name : selector.ancestor_classes) {
    const auto at = std::lower_bound(ancestor_classes_.begin(), ancestor_classes_.end(), name);
    if (at == ancestor_classes_.end() || *at != name) ancestor_classes_.insert(at, name);
  }
  const int order = static_cast<int>(rules_.size());
  rules_.push_back(StyleRule{std::move(selector), std::move(declarations), order});
}

void StyleSheet::Merge(const StyleSheet& other) {
  for (const StyleRule& rule : other.rules_) AddRule(rule.selector, rule.declarations);
  sprites_.insert(sprites_.end(), other.sprites_.begin(), other.sprites_.end());
  keyframes_.insert(keyframes_.end(), other.keyframes_.begin(), other.keyframes_.end());
}

const Internal::Keyframes* StyleSheet::GetKeyframes(const String& name) const {
  for (auto it = keyframes_.rbegin(); it != keyframes_.rend(); ++it) {
    if (it->name == name) return &*it;
  }
  return nullptr;
}

bool StyleSheet::IsAncestorClass(const String& name) const {
  return std::binary_search(ancestor_classes_.begin(), ancestor_classes_.end(), name);
}

const Sprite* StyleSheet::GetSprite(const String& name) const {
  for (auto it = sprites_.rbegin(); it != sprites_.rend(); ++it) {
    if (it->name == name) return &*it;
  }
  return nullptr;
}

}  // namespace Rml
