// The table itself: records by index, look-ups through the cache, the index
// generator and unloading.
#include "Render/Textures/GlobalBitmap.h"

#include <algorithm>

#include <SDL3/SDL_gpu.h>

#include "Platform/Assets/AssetHooks.h"
#include "Render/Renderer/BitmapGpuResources.h"
#include "Render/Renderer/IVaarRenderer.h"
#include "Render/Renderer/RendererAccess.h"
#include "Render/Renderer/SamplerRegistry.h"
#include "Render/Renderer/TextureRegistry.h"
#include "Render/Textures/AssetPath.h"
#include "Render/Textures/PendingTextureLoads.h"
#include "Render/Textures/TexturePack.h"

CGlobalBitmap Bitmaps;

void BITMAP_t::SetFileName(std::wstring_view name)
{
    const std::size_t length = std::min(name.size(), kFileNameChars - 1);
    std::copy_n(name.data(), length, FileName);
    FileName[length] = L'\0';
}

std::wstring_view BITMAP_t::FileNameView() const
{
    return {FileName, std::char_traits<wchar_t>::length(FileName)};
}

CGlobalBitmap::CGlobalBitmap() : m_pack(std::make_shared<const Render::Textures::TexturePackFiles>())
{
    Init();
    m_cache.Create();
}

CGlobalBitmap::~CGlobalBitmap()
{
    UnloadAllImages();
    m_pending.reset();
}

void CGlobalBitmap::Init()
{
    m_usedTextureMemory = 0;
    m_indexWrapCount = 0;
    m_lastGeneratedIndex = kGeneratorStart;
}

BITMAP_t* CGlobalBitmap::FindTexture(std::uint32_t index)
{
    if (m_pending)
        FlushPending(index);
    BITMAP_t* record = nullptr;
    if (m_cache.Find(index, record))
        return record;
    const auto found = m_table.find(index);
    record = found != m_table.end() ? found->second.get() : nullptr;
    m_cache.Add(index, record);
    return record;
}

BITMAP_t* CGlobalBitmap::GetTexture(std::uint32_t index)
{
    if (BITMAP_t* record = FindTexture(index))
        return record;
    static BITMAP_t s_Error;
    s_Error.SetFileName(L"CGlobalBitmap::GetTexture Error!!!");
    return &s_Error;
}

BITMAP_t* CGlobalBitmap::FindTexture(std::wstring_view fileName)
{
    FlushPending(fileName);
    for (const auto& [index, record] : m_table) {
        if (Render::Textures::AssetPath::EqualsIgnoreCase(record->FileNameView(), fileName))
            return record.get();
    }
    return nullptr;
}

BITMAP_t* CGlobalBitmap::FindTextureByName(std::wstring_view name)
{
    FlushAllPending();
    std::wstring part;
    for (const auto& [index, record] : m_table) {
        SplitFileName(record->FileNameView(), part, true);
        if (Render::Textures::AssetPath::EqualsIgnoreCase(part, name))
            return record.get();
    }
    return nullptr;
}

std::vector<std::uint32_t> CGlobalBitmap::LoadedIndices() const
{
    std::vector<std::uint32_t> indices;
    indices.reserve(m_table.size());
    for (const auto& entry : m_table)
        indices.push_back(entry.first);
    return indices;
}

void CGlobalBitmap::ForEachLoadedBitmap(const std::function<void(const BITMAP_t&)>& visit) const
{
    for (const auto& entry : m_table)
        visit(*entry.second);
}

void CGlobalBitmap::Manage()
{
    m_cache.Update();
}

std::uint32_t CGlobalBitmap::FindAvailableTextureIndex(std::uint32_t after) const
{
    if (m_indexWrapCount == 0)
        return after + 1;
    std::uint32_t candidate = after + 1;
    while (std::find(m_generatedIndices.begin(), m_generatedIndices.end(), candidate) != m_generatedIndices.end())
        ++candidate;
    return candidate;
}

std::uint32_t CGlobalBitmap::GenerateTextureIndex()
{
    std::uint32_t index = FindAvailableTextureIndex(m_lastGeneratedIndex);
    if (index >= kGeneratorEnd) {
        ++m_indexWrapCount;
        m_lastGeneratedIndex = kGeneratorStart;
        index = FindAvailableTextureIndex(kGeneratorStart);
    }
    m_lastGeneratedIndex = index;
    return index;
}

void CGlobalBitmap::RemoveGeneratedIndex(std::uint32_t index)
{
    m_generatedIndices.erase(std::remove(m_generatedIndices.begin(), m_generatedIndices.end(), index),
                             m_generatedIndices.end());
}

void CGlobalBitmap::ReleaseGpu(BITMAP_t& bitmap)
{
    vaar::UnregisterTexture(bitmap.Index);
    vaar::UnregisterSampler(bitmap.Index);
    vaar::IVaarRenderer& renderer = vaar::GetRenderer();
    if (renderer.UploadsBitmapsThroughRegistry())
        renderer.ReleaseTexture(bitmap.Index);
    if (SDL_GPUDevice* device = renderer.GetDevice()) {
        bitmap.GpuSampler = nullptr;
        if (bitmap.GpuTexture != nullptr) {
            vaar::ReleaseBitmapTexture(device, bitmap.GpuTexture);
            bitmap.GpuTexture = nullptr;
        }
    }
}

void CGlobalBitmap::UnloadImage(std::uint32_t index, bool force)
{
    if (vaar::assets::IsAssetCensusActive())
        return;
    FlushPending(index);
    const auto found = m_table.find(index);
    if (found == m_table.end())
        return;
    BITMAP_t& bitmap = *found->second;
    const std::uint8_t before = bitmap.RefCount;
    bitmap.RefCount = static_cast<std::uint8_t>(before - 1);
    if (before != 1 && !force)
        return;
    ReleaseGpu(bitmap);
    m_usedTextureMemory -= static_cast<std::uint32_t>(bitmap.GpuBytes);
    m_table.erase(found);
    if (index > kGeneratorStart && index < kGeneratorEnd)
        RemoveGeneratedIndex(index);
    m_cache.Remove(index);
}

void CGlobalBitmap::UnloadAllImages()
{
    FlushAllPending();
    if (!m_table.empty()) {
        vaar::IVaarRenderer& renderer = vaar::GetRenderer();
        if (SDL_GPUDevice* device = renderer.GetDevice()) {
            for (auto& [index, record] : m_table) {
                vaar::UnregisterTexture(index);
                vaar::UnregisterSampler(index);
                record->GpuSampler = nullptr;
                vaar::ReleaseBitmapTexture(device, record->GpuTexture);
                record->GpuTexture = nullptr;
            }
        } else {
            vaar::ClearTextureRegistry();
            vaar::ClearSamplerRegistry();
        }
    }
    ReleaseFilteredSamplers();
    m_filtering.mipChainRequests.clear();
    m_table.clear();
    m_generatedIndices.clear();
    m_cache.RemoveAll();
    Init();
}

std::size_t CGlobalBitmap::PendingLoadCount() const
{
    return m_pending ? m_pending->loads.size() : 0;
}
