#include "RmlUi/Core/Internal/TextureCache.h"

#include <vector>

#include "RmlUi/Core/Internal/TextureDatabase.h"

namespace Rml {

TextureHandle Texture::GetHandle() const { return resource_ ? resource_->handle : 0; }
Vector2i Texture::GetDimensions() const { return resource_ ? resource_->dimensions : Vector2i{}; }
const String& Texture::GetSource() const {
  static const String kEmpty;
  return resource_ ? resource_->source : kEmpty;
}

namespace Internal {
namespace {

bool HasScheme(const String& source) {
  const std::size_t colon = source.find(':');
  if (colon == String::npos || colon == 0) return false;
  const std::size_t slash = source.find('/');
  return slash == String::npos || colon < slash;
}

}  // namespace

String ResolveSource(const String& source, const String& base_url) {
  if (source.empty() || HasScheme(source) || source[0] == '/' || source[0] == '\\') return source;
  const std::size_t slash = base_url.find_last_of("/\\");
  String joined = slash == String::npos ? source : base_url.substr(0, slash + 1) + source;
  // Fold "folder/../" so one file has one cache key.
  std::vector<String> parts;
  std::size_t start = 0;
  while (start <= joined.size()) {
    std::size_t end = joined.find('/', start);
    if (end == String::npos) end = joined.size();
    String part = joined.substr(start, end - start);
    if (part == ".." && !parts.empty() && parts.back() != ".." && !parts.back().empty()) {
      parts.pop_back();
    } else if (part != "." || parts.empty()) {
      parts.push_back(std::move(part));
    }
    start = end + 1;
  }
  String result;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    if (i > 0) result += '/';
    result += parts[i];
  }
  return result;
}

Texture LoadTexture(RenderInterface* render, const String& source) {
  if (render == nullptr || source.empty()) return {};
  return Texture(TextureDatabase::Instance().GetResource(*render, source));
}

void ReleaseTexturesBySource(const String& source) { (void)TextureDatabase::Instance().Release(source); }

void ReleaseAllTextures() { TextureDatabase::Instance().ReleaseAll(nullptr); }

}  // namespace Internal
}  // namespace Rml
