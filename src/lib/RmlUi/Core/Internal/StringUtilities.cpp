#include "RmlUi/Core/Internal/StringUtilities.h"

#include <cctype>
#include <cmath>
#include <cstdlib>

namespace Rml::Internal {

std::string_view Trim(std::string_view text) {
  std::size_t start = 0;
  while (start < text.size() && std::isspace(static_cast<unsigned char>(text[start]))) ++start;
  std::size_t end = text.size();
  while (end > start && std::isspace(static_cast<unsigned char>(text[end - 1]))) --end;
  return text.substr(start, end - start);
}

std::string_view Unquote(std::string_view text) {
  text = Trim(text);
  if (text.size() >= 2 && (text.front() == '"' || text.front() == '\'') && text.back() == text.front()) {
    return text.substr(1, text.size() - 2);
  }
  return text;
}

String ToLower(std::string_view text) {
  String lower(text);
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  }
  return true;
}

bool StartsWithIgnoreCase(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() && EqualsIgnoreCase(text.substr(0, prefix.size()), prefix);
}

std::vector<std::string_view> SplitList(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  int depth = 0;
  for (std::size_t i = 0; i <= text.size(); ++i) {
    if (i < text.size() && text[i] == '(') ++depth;
    if (i < text.size() && text[i] == ')' && depth > 0) --depth;
    if (i == text.size() || (text[i] == separator && depth == 0)) {
      parts.push_back(text.substr(start, i - start));
      start = i + 1;
    }
  }
  return parts;
}

std::optional<float> ParseFloat(std::string_view text, std::size_t* end) {
  // strtof needs a terminated buffer; values are short.
  char buffer[64];
  const std::size_t length = text.size() < sizeof(buffer) - 1 ? text.size() : sizeof(buffer) - 1;
  text.copy(buffer, length);
  buffer[length] = '\0';
  // Reject forms strtof accepts but style sheets do not (hex, inf, nan).
  const char* start = buffer;
  if (*start == '+' || *start == '-') ++start;
  if (!std::isdigit(static_cast<unsigned char>(*start)) && *start != '.') return std::nullopt;
  if (start[0] == '0' && (start[1] == 'x' || start[1] == 'X')) return std::nullopt;
  char* stop = nullptr;
  const float value = std::strtof(buffer, &stop);
  if (stop == buffer || !std::isfinite(value)) return std::nullopt;
  // "1e" units like "1em" must not be read as an exponent.
  std::size_t used = static_cast<std::size_t>(stop - buffer);
  for (std::size_t i = 0; i < used; ++i) {
    if (buffer[i] == 'e' || buffer[i] == 'E') {
      used = i;
      const String mantissa(buffer, i);
      return ParseFloat(mantissa, end) ? std::optional<float>(std::strtof(mantissa.c_str(), nullptr)) : std::nullopt;
    }
  }
  if (end != nullptr) *end = used;
  return value;
}

}  // namespace Rml::Internal
