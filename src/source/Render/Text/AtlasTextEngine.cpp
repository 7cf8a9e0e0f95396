#include "Render/Text/AtlasTextEngine.h"

#include <algorithm>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include <SDL3/SDL.h>
#include <SDL3_ttf/SDL_textengine.h>
#include <SDL3_ttf/SDL_ttf.h>

namespace Render::Text {
namespace {

struct AtlasPage {
    int texture = 0;
    std::uint64_t serial = 0;
    GlyphShelfPacker packer;
    std::int64_t references = 0;
};

struct AtlasGlyph {
    AtlasPage* page = nullptr;  // null for a glyph without pixels
    GlyphRect rectangle;
    int imageType = 0;
    std::int64_t references = 0;
};

struct GlyphKey {
    const TTF_Font* font;
    std::uint32_t generation;
    std::uint32_t index;
    bool operator==(const GlyphKey&) const = default;
};

struct GlyphKeyHash {
    std::size_t operator()(const GlyphKey& key) const noexcept
    {
        std::size_t hash = std::hash<const void*>{}(key.font);
        hash ^= (static_cast<std::size_t>(key.generation) + 0x9E3779B97F4A7C15ull + (hash << 6) + (hash >> 2));
        hash ^= (static_cast<std::size_t>(key.index) + 0x9E3779B97F4A7C15ull + (hash << 6) + (hash >> 2));
        return hash;
    }
};

/// One draw sequence, laid out as SDL_ttf's and owning its arrays.
struct DrawSequence {
    TTF_GPUAtlasDrawSequence head{};
    std::vector<SDL_FPoint> positions;
    std::vector<SDL_FPoint> textureCoordinates;
    std::vector<int> indices;
};

struct EngineData {
    AtlasTextBackend backend;
    int pageSize = 0;
    std::vector<std::unique_ptr<AtlasPage>> pages;  // in creation order
    std::uint64_t nextSerial = 0;
    std::unordered_map<GlyphKey, AtlasGlyph*, GlyphKeyHash> glyphMap;
    std::unordered_map<AtlasGlyph*, std::unique_ptr<AtlasGlyph>> glyphs;  // every live glyph
    std::unordered_map<const TTF_Font*, std::uint32_t> fontGenerations;
    std::uint64_t generation = 0;
    std::uint64_t uploadedTotal = 0;
    std::vector<std::uint8_t> scratch;
};

struct TextData {
    std::vector<std::unique_ptr<DrawSequence>> sequences;
    std::vector<AtlasGlyph*> glyphs;  // one entry per placed glyph
    std::uint64_t generation = 0;
};

/// The engine record; the interface's user data points at it.
struct AtlasEngine {
    TTF_TextEngine interface{};
    EngineData data;
};

bool SDLCALL CreateText(void* userdata, TTF_Text* text);
void SDLCALL DestroyText(void* userdata, TTF_Text* text);

void ReleasePage(EngineData& engine, AtlasPage* page)
{
    if (--page->references > 0)
        return;
    const auto found = std::find_if(engine.pages.begin(), engine.pages.end(),
                                    [page](const std::unique_ptr<AtlasPage>& candidate) { return candidate.get() == page; });
    if (found == engine.pages.end())
        return;
    const int texture = page->texture;
    engine.pages.erase(found);
    if (engine.backend.releasePage)
        engine.backend.releasePage(texture);
}

void ReleaseGlyph(EngineData& engine, AtlasGlyph* glyph)
{
    if (--glyph->references > 0)
        return;
    AtlasPage* page = glyph->page;
    engine.glyphs.erase(glyph);
    if (page != nullptr)
        ReleasePage(engine, page);
}

void ForgetEverything(EngineData& engine)
{
    engine.glyphMap.clear();
    engine.glyphs.clear();
    engine.fontGenerations.clear();
    for (const std::unique_ptr<AtlasPage>& page : engine.pages) {
        if (engine.backend.releasePage)
            engine.backend.releasePage(page->texture);
    }
    engine.pages.clear();
    ++engine.generation;
}

/// Notes the font's generation; a changed one drops the map's glyphs of
/// the font's older generations.
void TrackFontGeneration(EngineData& engine, const TTF_Font* font, std::uint32_t generation)
{
    const auto [known, inserted] = engine.fontGenerations.try_emplace(font, generation);
    if (inserted || known->second == generation)
        return;
    known->second = generation;
    for (auto entry = engine.glyphMap.begin(); entry != engine.glyphMap.end();) {
        if (entry->first.font == font && entry->first.generation != generation) {
            AtlasGlyph* glyph = entry->second;
            entry = engine.glyphMap.erase(entry);
            ReleaseGlyph(engine, glyph);
        } else {
            ++entry;
        }
    }
}

/// Places a glyph of that size on a page, making a page when none has room.
bool PlaceOnPage(EngineData& engine, int width, int height, AtlasGlyph& glyph)
{
    for (const std::unique_ptr<AtlasPage>& page : engine.pages) {
        const GlyphShelfPacker::Placement placement = page->packer.Pack(width, height);
        if (placement.placed) {
            glyph.page = page.get();
            glyph.rectangle = {placement.x, placement.y, placement.width, placement.height};
            return true;
        }
    }
    if (!engine.backend.createPage)
        return false;
    const int texture = engine.backend.createPage(engine.pageSize);
    if (texture == 0) {
        SDL_SetError("atlas text engine: no texture for a new %dx%d page", engine.pageSize, engine.pageSize);
        return false;
    }
    auto page = std::make_unique<AtlasPage>(AtlasPage{texture, engine.nextSerial++, GlyphShelfPacker(engine.pageSize), 0});
    const GlyphShelfPacker::Placement placement = page->packer.Pack(width, height);
    if (!placement.placed) {
        if (engine.backend.releasePage)
            engine.backend.releasePage(texture);
        SDL_SetError("atlas text engine: glyph %dx%d does not fit a new %dx%d page", width, height, engine.pageSize,
                     engine.pageSize);
        return false;
    }
    glyph.page = page.get();
    glyph.rectangle = {placement.x, placement.y, placement.width, placement.height};
    engine.pages.push_back(std::move(page));
    return true;
}

/// The glyph of the key, rasterised, packed and uploaded on a miss; null
/// (with SDL's error set where there is a reason) when that fails.
AtlasGlyph* FindOrMakeGlyph(EngineData& engine, TTF_Font* font, const GlyphKey& key, std::int64_t& uploads)
{
    if (const auto found = engine.glyphMap.find(key); found != engine.glyphMap.end())
        return found->second;
    TTF_ImageType imageType = TTF_IMAGE_INVALID;
    SDL_Surface* image = TTF_GetGlyphImageForIndex(font, key.index, &imageType);
    if (image == nullptr)
        return nullptr;
    auto glyph = std::make_unique<AtlasGlyph>();
    glyph->references = 1;
    glyph->imageType = static_cast<int>(imageType);
    const int sizeClass = ClassifyGlyphSize(image->w, image->h, engine.pageSize);
    if (sizeClass == kGlyphTooLarge) {
        SDL_SetError("atlas text engine: glyph %dx%d larger than a %dx%d page", image->w, image->h, engine.pageSize,
                     engine.pageSize);
        SDL_DestroySurface(image);
        return nullptr;
    }
    if (sizeClass == kGlyphFits) {
        if (!PlaceOnPage(engine, image->w, image->h, *glyph)) {
            SDL_DestroySurface(image);
            return nullptr;
        }
        SDL_Surface* argb = image->format == SDL_PIXELFORMAT_ARGB8888 ? image
                                                                      : SDL_ConvertSurface(image, SDL_PIXELFORMAT_ARGB8888);
        if (argb != nullptr && SDL_LockSurface(argb)) {
            ConvertArgb8888ToRgba8(static_cast<const std::uint8_t*>(argb->pixels), argb->pitch, argb->w, argb->h,
                                   engine.scratch);
            SDL_UnlockSurface(argb);
        } else {
            // The glyph keeps its place; it shows blank rather than garbage.
            engine.scratch.assign(static_cast<std::size_t>(image->w) * static_cast<std::size_t>(image->h) * 4, 0);
        }
        if (argb != nullptr && argb != image)
            SDL_DestroySurface(argb);
        if (engine.backend.uploadGlyph)
            engine.backend.uploadGlyph(glyph->page->texture, glyph->rectangle, engine.scratch.data());
        ++engine.uploadedTotal;
        ++glyph->page->references;
        ++uploads;
    }
    SDL_DestroySurface(image);
    AtlasGlyph* raw = glyph.get();
    engine.glyphs.emplace(raw, std::move(glyph));
    engine.glyphMap.emplace(key, raw);
    return raw;
}

/// A sequence's atlas pointer: the page itself (see AtlasTextPageTexture).
SDL_GPUTexture* AtlasPointer(AtlasPage* page)
{
    return static_cast<SDL_GPUTexture*>(static_cast<void*>(page));
}

struct Placed {
    AtlasGlyph* glyph;
    GlyphRect destination;
};

bool SDLCALL CreateText(void* userdata, TTF_Text* text)
{
    EngineData& engine = static_cast<AtlasEngine*>(userdata)->data;
    const TTF_TextData& data = *text->internal;
    std::vector<Placed> placed;
    std::int64_t uploads = 0;
    for (int i = 0; i < data.num_ops; ++i) {
        const TTF_DrawOperation& operation = data.ops[i];
        if (operation.cmd != TTF_DRAW_COMMAND_COPY)
            continue;
        TTF_Font* font = operation.copy.glyph_font;
        const std::uint32_t generation = TTF_GetFontGeneration(font);
        TrackFontGeneration(engine, font, generation);
        AtlasGlyph* glyph = FindOrMakeGlyph(engine, font, {font, generation, operation.copy.glyph_index}, uploads);
        if (glyph == nullptr)
            return false;
        if (glyph->page != nullptr) {
            const SDL_Rect& d = operation.copy.dst;
            placed.push_back({glyph, {d.x, d.y, d.w, d.h}});
        }
    }
    std::stable_sort(placed.begin(), placed.end(),
                     [](const Placed& a, const Placed& b) { return a.glyph->page->serial < b.glyph->page->serial; });

    auto textData = std::make_unique<TextData>();
    textData->generation = engine.generation;
    DrawSequence* current = nullptr;
    for (const Placed& entry : placed) {
        AtlasPage* page = entry.glyph->page;
        const auto imageType = static_cast<TTF_ImageType>(entry.glyph->imageType);
        if (current == nullptr || current->head.atlas_texture != AtlasPointer(page) ||
            current->head.image_type != imageType) {
            textData->sequences.push_back(std::make_unique<DrawSequence>());
            current = textData->sequences.back().get();
            current->head.atlas_texture = AtlasPointer(page);
            current->head.image_type = imageType;
        }
        ++entry.glyph->references;
        textData->glyphs.push_back(entry.glyph);
        AppendGlyphQuad(entry.destination, entry.glyph->rectangle, engine.pageSize, current->positions,
                        current->textureCoordinates, current->indices);
    }
    for (std::size_t i = 0; i < textData->sequences.size(); ++i) {
        DrawSequence& sequence = *textData->sequences[i];
        sequence.head.xy = sequence.positions.data();
        sequence.head.uv = sequence.textureCoordinates.data();
        sequence.head.num_vertices = static_cast<int>(sequence.positions.size());
        sequence.head.indices = sequence.indices.data();
        sequence.head.num_indices = static_cast<int>(sequence.indices.size());
        sequence.head.next = i + 1 < textData->sequences.size() ? &textData->sequences[i + 1]->head : nullptr;
    }
    text->internal->engine_text = textData.release();
    SDL_SetNumberProperty(TTF_GetTextProperties(text), kUploadedGlyphCountProperty, uploads);
    return true;
}

void SDLCALL DestroyText(void* userdata, TTF_Text* text)
{
    EngineData& engine = static_cast<AtlasEngine*>(userdata)->data;
    std::unique_ptr<TextData> data(static_cast<TextData*>(text->internal->engine_text));
    text->internal->engine_text = nullptr;
    if (data == nullptr || data->generation != engine.generation)
        return;  // a forget already freed its glyphs
    for (AtlasGlyph* glyph : data->glyphs)
        ReleaseGlyph(engine, glyph);
}

EngineData* DataOf(const TTF_TextEngine* engine)
{
    return IsAtlasTextEngine(engine) ? &static_cast<AtlasEngine*>(engine->userdata)->data : nullptr;
}

}  // namespace

TTF_TextEngine* CreateAtlasTextEngine(AtlasTextBackend backend, int pageSize)
{
    if (pageSize < 2) {
        SDL_SetError("atlas text engine: invalid page size %d", pageSize);
        return nullptr;
    }
    auto engine = std::make_unique<AtlasEngine>();
    SDL_INIT_INTERFACE(&engine->interface);
    engine->interface.userdata = engine.get();
    engine->interface.CreateText = &CreateText;
    engine->interface.DestroyText = &DestroyText;
    engine->data.backend = std::move(backend);
    engine->data.pageSize = pageSize;
    return &engine.release()->interface;
}

void DestroyAtlasTextEngine(TTF_TextEngine* engine)
{
    if (!IsAtlasTextEngine(engine))
        return;
    std::unique_ptr<AtlasEngine> owner(static_cast<AtlasEngine*>(engine->userdata));
    ForgetEverything(owner->data);
}

bool IsAtlasTextEngine(const TTF_TextEngine* engine)
{
    return engine != nullptr && engine->CreateText == &CreateText;
}

TTF_GPUAtlasDrawSequence* GetAtlasTextDrawData(TTF_Text* text)
{
    if (text == nullptr || !IsAtlasTextEngine(TTF_GetTextEngine(text)) || !TTF_UpdateText(text))
        return nullptr;
    const auto* data = static_cast<const TextData*>(text->internal->engine_text);
    if (data == nullptr || data->sequences.empty())
        return nullptr;
    return &data->sequences.front()->head;
}

TTF_GPUAtlasDrawSequence* GetTextDrawData(TTF_Text* text)
{
    if (text != nullptr && IsAtlasTextEngine(TTF_GetTextEngine(text)))
        return GetAtlasTextDrawData(text);
    return TTF_GetGPUTextDrawData(text);
}

int AtlasTextPageTexture(const void* atlas)
{
    return atlas != nullptr ? static_cast<const AtlasPage*>(atlas)->texture : 0;
}

void ForgetAtlasTextGlyphs(TTF_TextEngine* engine)
{
    if (EngineData* data = DataOf(engine))
        ForgetEverything(*data);
}

AtlasTextEngineStats GetAtlasTextEngineStats(const TTF_TextEngine* engine)
{
    const EngineData* data = DataOf(engine);
    if (data == nullptr)
        return {};
    return {static_cast<int>(data->pages.size()), static_cast<int>(data->glyphMap.size()), data->uploadedTotal};
}

}  // namespace Render::Text
