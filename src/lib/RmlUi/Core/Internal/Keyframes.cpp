#include "RmlUi/Core/Internal/Keyframes.h"

#include <algorithm>

#include "RmlUi/Core/Internal/StringUtilities.h"
#include "RmlUi/Core/Log.h"

namespace Rml::Internal {
namespace {

std::optional<float> ParseOffset(std::string_view selector) {
  selector = Trim(selector);
  if (EqualsIgnoreCase(selector, "from")) return 0.0f;
  if (EqualsIgnoreCase(selector, "to")) return 1.0f;
  std::size_t end = 0;
  const auto number = ParseFloat(selector, &end);
  if (!number || Trim(selector.substr(end)) != "%" || *number < 0.0f || *number > 100.0f) return std::nullopt;
  return *number / 100.0f;
}

}  // namespace

std::optional<Keyframes> ParseKeyframes(std::string_view prelude, std::string_view body, const String& source,
                                        int line) {
  Keyframes result;
  result.name = String(Trim(prelude.substr(std::min(prelude.size(), std::string_view("@keyframes").size()))));
  if (result.name.empty()) {
    Log::Message(Log::Type::Warning, "%s:%d: @keyframes without a name; skipped", source.c_str(), line);
    return std::nullopt;
  }
  std::size_t i = 0;
  while (i < body.size()) {
    const std::size_t open = body.find('{', i);
    if (open == std::string_view::npos) break;
    const std::size_t close = body.find('}', open);
    const std::string_view selectors = body.substr(i, open - i);
    const std::string_view block =
        body.substr(open + 1, (close == std::string_view::npos ? body.size() : close) - open - 1);
    i = close == std::string_view::npos ? body.size() : close + 1;
    DeclarationList declarations;
    ParseDeclarationBlock(block, source, line, declarations);
    for (std::string_view selector : SplitList(selectors, ',')) {
      const auto at = ParseOffset(selector);
      if (!at) {
        Log::Message(Log::Type::Warning, "%s:%d: @keyframes %s: bad key '%.*s'; block skipped", source.c_str(), line,
                     result.name.c_str(), static_cast<int>(Trim(selector).size()), Trim(selector).data());
        continue;
      }
      // Several blocks at one offset merge, later declarations winning.
      auto same = std::find_if(result.blocks.begin(), result.blocks.end(),
                               [&](const KeyframeBlock& b) { return b.at == *at; });
      if (same == result.blocks.end()) {
        result.blocks.push_back(KeyframeBlock{*at, declarations});
      } else {
        for (const Declaration& d : declarations) {
          std::erase_if(same->declarations, [&](const Declaration& old) { return old.id == d.id && old.name == d.name; });
          same->declarations.push_back(d);
        }
      }
    }
  }
  if (result.blocks.empty()) {
    Log::Message(Log::Type::Warning, "%s:%d: @keyframes %s has no usable keys; skipped", source.c_str(), line,
                 result.name.c_str());
    return std::nullopt;
  }
  std::stable_sort(result.blocks.begin(), result.blocks.end(),
                   [](const KeyframeBlock& a, const KeyframeBlock& b) { return a.at < b.at; });
  return result;
}

}  // namespace Rml::Internal
