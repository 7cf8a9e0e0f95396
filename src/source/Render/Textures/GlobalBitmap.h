#pragma once
// The bitmap table: every texture the game draws, filed under a numeric slot
// (the bitmap index), and the global instance Bitmaps.
//
// Loads: legacy code loads a file into a fixed slot (LoadImage with an
// index, or LoadBitmap in ZzzTexture.h); newer code takes a fresh generated
// index (LoadImage by name, LoadImageExclusive, LoadImagePixels). A name
// ending in .jpg reads the .OZJ wrapper beside it, .tga the .OZT. Outside a
// load batch the file is decoded and committed at once. Inside one
// (BeginLoadBatch ... EndLoadBatch, around the start-up data load and each
// world load) it is queued to the decode pool's workers and committed on
// the main thread in queue order: when the queue runs ahead of the workers,
// when a look-up touches a pending slot, and at the batch's end. No caller
// ever sees a half-loaded texture.
//
// Commit: the record is uploaded through the renderer's bitmap uploader,
// filed here, and registered under its index with the renderer's texture and
// sampler registries, which is how draws by bitmap index find it.
//
// Filtering: SetTextureFiltering asks for the Classic or Enhanced mode, which
// UpdateTextureFiltering (once per frame) applies; in the Enhanced mode world
// textures draw through mip chains and the filtered samplers, chains being
// built on demand within a per-frame budget.
//
// Everything here runs on the main thread; only DecodeTextureFile runs on
// the workers, on copies of the requests.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Render/Textures/BitmapCache.h"
#include "Render/Textures/BitmapRecord.h"
#include "Render/Textures/TextureDecode.h"
#include "Render/Textures/TextureFiltering.h"

namespace Render::Sprites {
class PendingTextureLoads;
}
namespace Render::Textures {
class TexturePackFiles;
}

/// Seconds spent, reported by the filtering summary.
struct TextureTimings {
    double loading = 0.0;
    double mipChains = 0.0;
    double fileReads = 0.0;
    double uploads = 0.0;
};

class CGlobalBitmap {
public:
    static constexpr std::uint32_t kFailedIndex = 30000;
    static constexpr std::uint32_t kGeneratorStart = 33001;
    static constexpr std::uint32_t kGeneratorEnd = 2147483647;

    CGlobalBitmap();
    virtual ~CGlobalBitmap();
    CGlobalBitmap(const CGlobalBitmap&) = delete;
    CGlobalBitmap& operator=(const CGlobalBitmap&) = delete;

    void Init();

    // Look-ups. By index they finish a pending load of the slot first.
    /// The record of the slot, or a placeholder (never null).
    [[nodiscard]] BITMAP_t* GetTexture(std::uint32_t index);
    [[nodiscard]] BITMAP_t* FindTexture(std::uint32_t index);
    /// The first record (ascending index) whose FileName equals `fileName`
    /// ignoring case.
    [[nodiscard]] BITMAP_t* FindTexture(std::wstring_view fileName);
    /// The first record whose file name part (with extension) equals `name`.
    [[nodiscard]] BITMAP_t* FindTextureByName(std::wstring_view name);
    [[nodiscard]] std::vector<std::uint32_t> LoadedIndices() const;
    void ForEachLoadedBitmap(const std::function<void(const BITMAP_t&)>& visit) const;
    [[nodiscard]] std::uint32_t GetUsedTextureMemory() const { return m_usedTextureMemory; }
    [[nodiscard]] std::size_t GetNumberOfTexture() const { return m_table.size(); }
    /// Per-frame upkeep: ages the cache.
    void Manage();
    [[nodiscard]] std::uint32_t GenerateTextureIndex();
    [[nodiscard]] std::uint32_t FindAvailableTextureIndex(std::uint32_t after) const;

    // Loads.
    /// Loads `name` into `index`: true when loaded or queued. `onFailure` is
    /// called with the name when a load that ran at once fails, or a queued
    /// one fails to commit.
    bool LoadImage(std::uint32_t index, const std::wstring& name, std::uint32_t filter, std::uint32_t wrap,
                   bool keepPadding = true, bool premultiplyAlpha = false, bool keepPixels = false,
                   Render::Sprites::TextureLoadFailure onFailure = {});
    /// The slot holding `name` (one more reference) or a new generated one;
    /// 30000 on failure.
    [[nodiscard]] std::uint32_t LoadImage(const std::wstring& name, std::uint32_t filter, std::uint32_t wrap);
    [[nodiscard]] std::uint32_t LoadImageExclusive(const std::wstring& name, std::uint32_t filter, std::uint32_t wrap,
                                                   bool keepPadding, bool premultiplyAlpha);
    /// A bitmap of width x height RGBA pixels (keeping alpha or not), in a
    /// generated slot; 30000 on failure.
    [[nodiscard]] std::uint32_t LoadImagePixels(const std::wstring& name, std::span<const std::uint8_t> rgba,
                                                int width, int height, bool keepAlpha, std::uint32_t filter,
                                                std::uint32_t wrap);

    // Unloads.
    /// Drops one reference; removes the record at none left or with `force`.
    void UnloadImage(std::uint32_t index, bool force = false);
    void UnloadAllImages();

    // Load batches.
    /// Opens a batch or a nested level; 0 threads: the default count.
    void BeginLoadBatch(std::uint32_t threads = 0);
    /// Closes a level; the outermost close commits everything pending.
    void EndLoadBatch();
    [[nodiscard]] bool LoadBatchOpen() const { return m_pending != nullptr; }
    [[nodiscard]] std::size_t PendingLoadCount() const;
    void QueueLoad(Render::Sprites::TextureDecodeRequest request);
    void FlushPending(std::uint32_t index);
    void FlushPending(std::wstring_view name);
    void FlushAllPending();

    // Commit.
    bool CommitTexture(const Render::Sprites::TextureDecodeRequest& request,
                       Render::Sprites::TextureDecodeResult result);
    bool CommitBitmap(std::unique_ptr<BITMAP_t> bitmap, std::span<const std::uint8_t> pixels, int width, int height,
                      const Render::Sprites::MipLevels& mips, std::uint32_t filter, std::uint32_t wrap,
                      bool keepPixels);
    bool UploadBitmap(std::unique_ptr<BITMAP_t> bitmap, std::span<const std::uint8_t> rgba, std::uint32_t filter,
                      std::uint32_t wrap);

    // Names and files.
    static void SplitFileName(std::wstring_view path, std::wstring& out, bool withExtension);
    static void ExchangeExt(std::wstring_view path, std::wstring_view newExtension, std::wstring& out);
    static void SplitExt(std::wstring_view path, std::wstring& out, bool withDot);
    /// Writes the wrapper of a .jpg, .tga or .bmp file beside it.
    static bool Convert_Format(const std::wstring& path);
    /// Writes `target` as the first `prefixLength` bytes of `source` followed
    /// by the whole source.
    static bool Save_Image(const std::wstring& source, const std::wstring& target, int prefixLength);

    // Texture pack.
    /// Activates a pack by name (empty: none) for the loads that follow.
    void SetTexturePack(const std::wstring& name);
    [[nodiscard]] const Render::Textures::TexturePackFiles& TexturePack() const { return *m_pack; }

    // Filtering.
    void SetTextureFiltering(bool enhanced, int anisotropy);
    void UpdateTextureFiltering();
    void ApplyTextureFilteringSwitch();
    [[nodiscard]] SDL_GPUSampler* GetFilteredSampler(bool repeat);
    void ReleaseFilteredSamplers();
    void RegisterFilteredSampler(const BITMAP_t& bitmap);
    bool BuildMipChain(std::uint32_t index);
    bool ReadBitmapPixels(const BITMAP_t& bitmap, std::vector<std::uint8_t>& pixels);
    void LogTextureFilteringSummary(std::string_view reason);
    [[nodiscard]] const Render::Textures::TextureFilteringState& Filtering() const { return m_filtering; }

    [[nodiscard]] const TextureTimings& Timings() const { return m_timings; }

private:
    void RemoveGeneratedIndex(std::uint32_t index);
    /// Releases a record's GPU texture and registry entries.
    void ReleaseGpu(BITMAP_t& bitmap);

    std::map<std::uint32_t, std::unique_ptr<BITMAP_t>> m_table;
    std::vector<std::uint32_t> m_generatedIndices;
    std::uint32_t m_indexWrapCount = 0;
    std::uint32_t m_lastGeneratedIndex = kGeneratorStart;
    std::uint32_t m_usedTextureMemory = 0;
    CBitmapCache m_cache;
    Render::Textures::TextureFilteringState m_filtering;
    TextureTimings m_timings;
    /// Shared with the decode jobs, which read it while a batch runs.
    std::shared_ptr<const Render::Textures::TexturePackFiles> m_pack;
    std::unique_ptr<Render::Sprites::PendingTextureLoads> m_pending;
    std::int32_t m_loadBatchDepth = 0;
};

/// The one table of the game.
extern CGlobalBitmap Bitmaps;
