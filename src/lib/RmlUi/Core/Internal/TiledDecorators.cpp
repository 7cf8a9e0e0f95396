#include "RmlUi/Core/Internal/TiledDecorators.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>

#include "RmlUi/Core/Decorator.h"
#include "RmlUi/Core/Element.h"
#include "RmlUi/Core/Geometry.h"
#include "RmlUi/Core/Internal/BuiltinDecorators.h"
#include "RmlUi/Core/Internal/StringUtilities.h"
#include "RmlUi/Core/Log.h"
#include "RmlUi/Core/StyleSheet.h"

namespace Rml::Internal {
namespace {

// One cell of the 3x3 grid: the part of a texture it shows.
struct Tile {
  int texture = -1;  // index into the decorator's textures; -1: nothing drawn
  Rectanglef source;
};
using Grid = std::array<Tile, 9>;  // rows top to bottom, columns left to right

struct Drawn {
  std::vector<std::pair<Geometry, int>> pieces;  // geometry and texture index
};

class TiledDecorator final : public Decorator {
 public:
  // `textures` are added in order; tiles refer to them by index.
  TiledDecorator(std::vector<Texture> textures, const Grid& grid)
      : grid_(grid), texture_count_(textures.size()) {
    for (Texture& texture : textures) AddTexture(std::move(texture));
  }

  DecoratorDataHandle GenerateElementData(Element* element, BoxArea paint_area) const override {
    RenderManager* manager = element->GetRenderManager();
    if (manager == nullptr) return 0;
    const BoxArea area = paint_area == BoxArea::Auto ? BoxArea::Padding : paint_area;
    const Vector2f origin = element->GetBox().GetPosition(area);
    const Vector2f size = element->GetBox().GetSize(area);
    if (size.x <= 0 || size.y <= 0) return 0;

    // Column widths and row heights: outer ones from their sprites, shrunk
    // together when they do not fit; the middle takes the rest.
    const auto extent = [&](std::initializer_list<int> cells, bool width) {
      float most = 0.0f;
      for (int cell : cells) {
        const Tile& tile = grid_[static_cast<std::size_t>(cell)];
        if (tile.texture >= 0) most = std::max(most, width ? tile.source.size.x : tile.source.size.y);
      }
      return most;
    };
    float left = extent({0, 3, 6}, true), right = extent({2, 5, 8}, true);
    float top = extent({0, 1, 2}, false), bottom = extent({6, 7, 8}, false);
    if (left + right > size.x) {
      const float scale = size.x / (left + right);
      left *= scale;
      right *= scale;
    }
    if (top + bottom > size.y) {
      const float scale = size.y / (top + bottom);
      top *= scale;
      bottom *= scale;
    }
    const float xs[4] = {origin.x, origin.x + left, origin.x + size.x - right, origin.x + size.x};
    const float ys[4] = {origin.y, origin.y + top, origin.y + size.y - bottom, origin.y + size.y};

    const Colourb colour = MeshUtilities::Premultiply(
        Colourb{255, 255, 255, static_cast<std::uint8_t>(std::lround(255 * std::clamp(CumulativeOpacity(*element), 0.0f, 1.0f)))});
    std::vector<Mesh> meshes(texture_count_);
    for (std::size_t cell = 0; cell < grid_.size(); ++cell) {
      const Tile& tile = grid_[cell];
      if (tile.texture < 0) continue;
      const std::size_t column = cell % 3, row = cell / 3;
      const Vector2f at{xs[column], ys[row]};
      const Vector2f extent_of_cell{xs[column + 1] - xs[column], ys[row + 1] - ys[row]};
      if (extent_of_cell.x <= 0 || extent_of_cell.y <= 0) continue;
      const Vector2i dimensions = GetTexture(tile.texture).GetDimensions();
      if (dimensions.x <= 0 || dimensions.y <= 0) continue;
      const Vector2f texture_size{static_cast<float>(dimensions.x), static_cast<float>(dimensions.y)};
      const Rectanglef source = tile.source.size.x > 0 ? tile.source : Rectanglef{{0, 0}, texture_size};
      const Vector2f uv0{source.position.x / texture_size.x, source.position.y / texture_size.y};
      const Vector2f uv1{(source.position.x + source.size.x) / texture_size.x,
                         (source.position.y + source.size.y) / texture_size.y};
      MeshUtilities::GenerateQuad(meshes[static_cast<std::size_t>(tile.texture)], at, extent_of_cell, colour, uv0, uv1);
    }
    auto drawn = std::make_unique<Drawn>();
    for (std::size_t i = 0; i < meshes.size(); ++i) {
      if (meshes[i].vertices.empty()) continue;
      if (Geometry geometry = manager->MakeGeometry(std::move(meshes[i]))) {
        drawn->pieces.emplace_back(std::move(geometry), static_cast<int>(i));
      }
    }
    if (drawn->pieces.empty()) return 0;
    return reinterpret_cast<DecoratorDataHandle>(drawn.release());
  }

  void ReleaseElementData(DecoratorDataHandle data) const override { delete reinterpret_cast<Drawn*>(data); }

  void RenderElement(Element* element, DecoratorDataHandle data) const override {
    if (data == 0) return;
    const Vector2f offset = element->GetAbsoluteOffset(BoxArea::Border);
    for (const auto& [geometry, texture] : reinterpret_cast<const Drawn*>(data)->pieces) {
      geometry.Render(offset, GetTexture(texture));
    }
  }

 private:
  Grid grid_;
  std::size_t texture_count_;
};

enum class Kind : std::uint8_t { Horizontal, Vertical, Box, NinePatch };

class TiledInstancer final : public DecoratorInstancer {
 public:
  explicit TiledInstancer(Kind kind) : kind_(kind) {
    sprites_ = RegisterProperty("sprites", "").AddParser("string").GetId();
  }

  std::shared_ptr<Decorator> InstanceDecorator(const String& name, const PropertyDictionary& properties,
                                               const DecoratorInstancerInterface& instancer) override {
    const Property* value = properties.GetProperty(sprites_);
    std::vector<String> names;
    if (value != nullptr) {
      for (std::string_view part : SplitList(value->text, ',')) names.emplace_back(Unquote(Trim(part)));
    }
    const std::size_t wanted = kind_ == Kind::Box ? 9 : kind_ == Kind::NinePatch ? 2 : 3;
    if (names.size() != wanted) {
      Log::Message(Log::Type::Warning, "%s decorator needs %zu sprites, got %zu; not drawn", name.c_str(), wanted,
                   names.size());
      return nullptr;
    }
    std::vector<Texture> textures;
    std::vector<String> sources;  // texture identity by its image
    // Resolves one sprite (or image) into a tile; false when it cannot load.
    const auto resolve = [&](const String& sprite_name, Tile& tile) {
      if (sprite_name.empty() || sprite_name == "none") return true;
      const Sprite* sprite = instancer.GetSprite(sprite_name);
      const String source = sprite != nullptr ? sprite->sheet_url + "|" + sprite->image_source : sprite_name;
      auto known = std::find(sources.begin(), sources.end(), source);
      if (known == sources.end()) {
        Texture texture = instancer.GetTexture(sprite_name);
        if (!texture) {
          Log::Message(Log::Type::Warning, "%s decorator: sprite or image '%s' cannot be loaded; not drawn",
                       name.c_str(), sprite_name.c_str());
          return false;
        }
        textures.push_back(std::move(texture));
        sources.push_back(source);
        known = sources.end() - 1;
      }
      tile.texture = static_cast<int>(known - sources.begin());
      if (sprite != nullptr) tile.source = sprite->rectangle;
      return true;
    };

    Grid grid;
    static constexpr int kHorizontal[3] = {3, 4, 5};
    static constexpr int kVertical[3] = {1, 4, 7};
    if (kind_ == Kind::NinePatch) {
      Tile outer;
      Tile inner;
      if (!resolve(names[0], outer) || !resolve(names[1], inner)) return nullptr;
      if (!Split(outer, inner, grid)) {
        Log::Message(Log::Type::Warning, "ninepatch decorator: '%s' does not lie inside '%s'; not drawn",
                     names[1].c_str(), names[0].c_str());
        return nullptr;
      }
    } else {
      for (std::size_t i = 0; i < names.size(); ++i) {
        const std::size_t cell = kind_ == Kind::Box ? i
                                 : kind_ == Kind::Horizontal ? static_cast<std::size_t>(kHorizontal[i])
                                                             : static_cast<std::size_t>(kVertical[i]);
        if (!resolve(names[i], grid[cell])) return nullptr;
      }
    }
    return std::make_shared<TiledDecorator>(std::move(textures), grid);
  }

 private:
  // Cuts the outer sprite into nine tiles along the inner sprite's edges.
  static bool Split(const Tile& outer, const Tile& inner, Grid& grid) {
    const Rectanglef& o = outer.source;
    const Rectanglef& i = inner.source;
    if (outer.texture != inner.texture || o.size.x <= 0 || i.size.x <= 0 || i.position.x < o.position.x ||
        i.position.y < o.position.y || i.position.x + i.size.x > o.position.x + o.size.x ||
        i.position.y + i.size.y > o.position.y + o.size.y) {
      return false;
    }
    const float xs[4] = {o.position.x, i.position.x, i.position.x + i.size.x, o.position.x + o.size.x};
    const float ys[4] = {o.position.y, i.position.y, i.position.y + i.size.y, o.position.y + o.size.y};
    for (std::size_t cell = 0; cell < grid.size(); ++cell) {
      const std::size_t column = cell % 3, row = cell / 3;
      const Rectanglef part{{xs[column], ys[row]}, {xs[column + 1] - xs[column], ys[row + 1] - ys[row]}};
      if (part.size.x <= 0 || part.size.y <= 0) continue;  // an empty edge draws nothing
      grid[cell] = Tile{outer.texture, part};
    }
    return true;
  }

  Kind kind_;
  Rml::PropertyId sprites_;
};

}  // namespace

DecoratorInstancer* TiledDecoratorInstancer(const String& name) {
  static TiledInstancer horizontal(Kind::Horizontal);
  static TiledInstancer vertical(Kind::Vertical);
  static TiledInstancer box(Kind::Box);
  static TiledInstancer ninepatch(Kind::NinePatch);
  if (name == "tiled-horizontal") return &horizontal;
  if (name == "tiled-vertical") return &vertical;
  if (name == "tiled-box") return &box;
  if (name == "ninepatch") return &ninepatch;
  return nullptr;
}

}  // namespace Rml::Internal
