#include "RmlUi/Core/Internal/FontEngine.h"

#include <SDL3/SDL.h>
#include <SDL3_ttf/SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <tuple>
#include <map>
#include <set>
#include <unordered_map>

#include "RmlUi/Core/Core.h"
#include "RmlUi/Core/FileInterface.h"
#include "RmlUi/Core/Internal/StringUtilities.h"
#include "RmlUi/Core/Log.h"

namespace Rml::Internal {
namespace {

struct Face {
  String path;
  String family;  // lower case
  bool italic = false;
  int weight = 400;
  bool fallback = false;
  std::shared_ptr<String> bytes;  // the font file; SDL_ttf reads from it lazily
  int face_index = 0;             // the face within a collection file
};

struct FaceInstance {
  TTF_Font* font = nullptr;
  std::vector<TTF_Font*> fallbacks;
  FontMetrics metrics;
};

TTF_Font* OpenFace(const Face& face, float size) {
  SDL_IOStream* stream = SDL_IOFromConstMem(face.bytes->data(), face.bytes->size());
  if (stream == nullptr) return nullptr;
  if (face.face_index == 0) return TTF_OpenFontIO(stream, true, size);
  const SDL_PropertiesID properties = SDL_CreateProperties();
  SDL_SetPointerProperty(properties, TTF_PROP_FONT_CREATE_IOSTREAM_POINTER, stream);
  SDL_SetBooleanProperty(properties, TTF_PROP_FONT_CREATE_IOSTREAM_AUTOCLOSE_BOOLEAN, true);
  SDL_SetFloatProperty(properties, TTF_PROP_FONT_CREATE_SIZE_FLOAT, size);
  SDL_SetNumberProperty(properties, TTF_PROP_FONT_CREATE_FACE_NUMBER, face.face_index);
  // SDL_ttf closes the stream itself, also when opening fails.
  TTF_Font* font = TTF_OpenFontWithProperties(properties);
  SDL_DestroyProperties(properties);
  return font;
}

std::size_t Utf8Length(std::string_view text) {
  std::size_t count = 0;
  for (char c : text) {
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++count;
  }
  return count;
}

}  // namespace

struct FontEngine::Impl {
  std::vector<Face> faces;
  std::map<std::tuple<std::size_t, int>, std::unique_ptr<FaceInstance>> instances;  // (face, size)
  std::unordered_map<String, float> widths;  // key: handle bytes + text
  std::set<String> reported_families;
  bool ttf_started = false;

  bool EnsureTtf() {
    if (!ttf_started) {
      if (!TTF_Init()) {
        Log::Message(Log::Type::Error, "cannot start SDL_ttf: %s", SDL_GetError());
        return false;
      }
      ttf_started = true;
    }
    return true;
  }

  void CloseAll() {
    for (auto& [key, instance] : instances) {
      TTF_CloseFont(instance->font);
      for (TTF_Font* fallback : instance->fallbacks) TTF_CloseFont(fallback);
    }
    instances.clear();
    widths.clear();
  }
};

FontEngine& FontEngine::Instance() {
  static FontEngine engine;
  return engine;
}

FontEngine::FontEngine() : impl_(std::make_unique<Impl>()) {}

FontEngine::~FontEngine() = default;

bool FontEngine::LoadFace(const String& path, bool fallback, Style::FontWeight weight, int face_index) {
  if (!impl_->EnsureTtf()) return false;
  auto bytes = std::make_shared<String>();
  if (!GetFileInterface()->LoadFile(path, *bytes) || bytes->empty()) {
    Log::Message(Log::Type::Error, "%s: cannot read font face", path.c_str());
    return false;
  }
  if (face_index < 0) {
    Log::Message(Log::Type::Error, "%s: face index %d is not valid", path.c_str(), face_index);
    return false;
  }
  Face face{path, {}, false, 400, fallback, bytes, face_index};
  TTF_Font* probe = OpenFace(face, 16.0f);
  if (probe == nullptr) {
    Log::Message(Log::Type::Error, "%s: not a usable font face: %s", path.c_str(), SDL_GetError());
    return false;
  }
  const char* family = TTF_GetFontFamilyName(probe);
  const char* style = TTF_GetFontStyleName(probe);
  face.family = ToLower(family != nullptr ? family : "");
  const String style_name = ToLower(style != nullptr ? style : "");
  face.italic = style_name.find("italic") != String::npos || style_name.find("oblique") != String::npos;
  face.weight = weight == Style::FontWeight::Auto ? TTF_GetFontWeight(probe) : static_cast<int>(weight);
  if (face.weight <= 0) face.weight = 400;
  TTF_CloseFont(probe);
  impl_->faces.push_back(std::move(face));
  // Existing handles do not know the new fallback; rebuild them on demand.
  if (fallback) impl_->CloseAll();
  return true;
}

FontFaceHandle FontEngine::GetHandle(const String& family_in, Style::FontStyle style, Style::FontWeight weight_in,
                                     float size) {
  if (impl_->faces.empty()) return 0;
  const String family = ToLower(Trim(Unquote(SplitList(family_in, ',').front())));
  const bool italic = style == Style::FontStyle::Italic;
  const int weight = weight_in == Style::FontWeight::Auto ? 400 : static_cast<int>(weight_in);
  std::size_t best = impl_->faces.size();
  int best_score = 0;
  bool family_known = false;
  for (std::size_t i = 0; i < impl_->faces.size(); ++i) {
    const Face& face = impl_->faces[i];
    const bool same_family = face.family == family;
    family_known = family_known || same_family;
    int score = (same_family ? 100000 : 0) + (face.fallback ? 0 : 50000) + (face.italic == italic ? 10000 : 0) -
                std::abs(face.weight - weight);
    if (best == impl_->faces.size() || score > best_score) {
      best = i;
      best_score = score;
    }
  }
  if (!family_known && !family.empty() && impl_->reported_families.insert(family).second) {
    Log::Message(Log::Type::Warning, "font family '%s' is not loaded; using '%s'", family.c_str(),
                 impl_->faces[best].family.c_str());
  }
  // Glyph caches grow with the size; nothing on screen needs more.
  constexpr float kLargestSize = 1024.0f;
  const int pixel_size = std::max(1, static_cast<int>(std::lround(std::clamp(size, 1.0f, kLargestSize))));
  // Every size holds its own glyph cache; start over rather than grow
  // without bound when documents ask for many sizes.
  constexpr std::size_t kMaxInstances = 128;
  if (impl_->instances.size() >= kMaxInstances && impl_->instances.find({best, pixel_size}) == impl_->instances.end()) {
    impl_->CloseAll();
  }
  auto& slot = impl_->instances[{best, pixel_size}];
  if (!slot) {
    auto instance = std::make_unique<FaceInstance>();
    instance->font = OpenFace(impl_->faces[best], static_cast<float>(pixel_size));
    if (instance->font == nullptr) {
      impl_->instances.erase({best, pixel_size});
      return 0;
    }
    for (std::size_t i = 0; i < impl_->faces.size(); ++i) {
      if (i == best || !impl_->faces[i].fallback) continue;
      if (TTF_Font* fallback = OpenFace(impl_->faces[i], static_cast<float>(pixel_size))) {
        TTF_AddFallbackFont(instance->font, fallback);
        instance->fallbacks.push_back(fallback);
      }
    }
    instance->metrics.line_height = static_cast<float>(TTF_GetFontLineSkip(instance->font));
    instance->metrics.ascent = static_cast<float>(TTF_GetFontAscent(instance->font));
    instance->metrics.descent = static_cast<float>(-TTF_GetFontDescent(instance->font));
    slot = std::move(instance);
  }
  return reinterpret_cast<FontFaceHandle>(slot.get());
}

float FontEngine::GetStringWidth(FontFaceHandle handle, std::string_view text, float letter_spacing) {
  if (handle == 0 || text.empty()) return 0.0f;
  String key(sizeof(handle), '\0');
  std::memcpy(key.data(), &handle, sizeof(handle));
  key.append(text);
  float width = 0.0f;
  if (auto found = impl_->widths.find(key); found != impl_->widths.end()) {
    width = found->second;
  } else {
    int w = 0;
    int h = 0;
    auto* instance = reinterpret_cast<FaceInstance*>(handle);
    if (!TTF_GetStringSize(instance->font, text.data(), text.size(), &w, &h)) w = 0;
    width = static_cast<float>(w);
    if (impl_->widths.size() > 65536) impl_->widths.clear();
    impl_->widths.emplace(std::move(key), width);
  }
  return width + letter_spacing * static_cast<float>(Utf8Length(text));
}

FontMetrics FontEngine::GetMetrics(FontFaceHandle handle) {
  if (handle == 0) return {};
  return reinterpret_cast<FaceInstance*>(handle)->metrics;
}

bool FontEngine::HasGlyph(FontFaceHandle handle, std::uint32_t codepoint) {
  if (handle == 0) return false;
  const auto* instance = reinterpret_cast<FaceInstance*>(handle);
  if (TTF_FontHasGlyph(instance->font, codepoint)) return true;
  return std::any_of(instance->fallbacks.begin(), instance->fallbacks.end(),
                     [&](TTF_Font* fallback) { return TTF_FontHasGlyph(fallback, codepoint); });
}

TTF_Font* FontEngine::GetFont(FontFaceHandle handle) {
  return handle == 0 ? nullptr : reinterpret_cast<FaceInstance*>(handle)->font;
}

bool FontEngine::HasFace(const String& family_in, Style::FontStyle style) const {
  const String family = ToLower(Trim(Unquote(family_in)));
  const bool italic = style == Style::FontStyle::Italic;
  return std::any_of(impl_->faces.begin(), impl_->faces.end(),
                     [&](const Face& face) { return face.family == family && face.italic == italic; });
}

int FontEngine::GetNumFaces() const { return static_cast<int>(impl_->faces.size()); }

void FontEngine::Reset() {
  impl_->CloseAll();
  impl_->faces.clear();
  impl_->reported_families.clear();
  if (impl_->ttf_started) {
    TTF_Quit();
    impl_->ttf_started = false;
  }
}

}  // namespace Rml::Internal
