// The bitmap table's filtering: the mode switch, filtered samplers per
// bitmap, mip chains built on demand, and the summary line.
#include <chrono>

#include <SDL3/SDL_error.h>
#include <SDL3/SDL_gpu.h>
#include <spdlog/spdlog.h>

#include "Core/Platform/TextConversion.h"
#include "Core/Utilities/Log/Log.h"
#include "Render/Renderer/BitmapGpuResources.h"
#include "Render/Renderer/FilteredSamplers.h"
#include "Render/Renderer/IVaarRenderer.h"
#include "Render/Renderer/RendererAccess.h"
#include "Render/Renderer/SamplerRegistry.h"
#include "Render/Renderer/TextureRegistry.h"
#include "Render/Textures/AssetPath.h"
#include "Render/Textures/GlobalBitmap.h"
#include "Render/Textures/Internal/TextureFileRead.h"
#include "Render/Textures/Internal/TurboJpeg.h"
#include "Render/Textures/MipChain.h"
#include "Render/Textures/OztReader.h"
#include "Render/Textures/PendingTextureLoads.h"

namespace {

double SecondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

namespace Render::Textures {

std::uint64_t SummaryGpuBytes(const BITMAP_t& bitmap)
{
    std::uint64_t w = static_cast<std::uint64_t>(bitmap.Width) * bitmap.UpscaleFactor;
    std::uint64_t h = static_cast<std::uint64_t>(bitmap.Height) * bitmap.UpscaleFactor;
    std::uint64_t bytes = 0;
    for (std::uint8_t level = 0; level < bitmap.MipLevelCount; ++level) {
        bytes += w * h * 4;
        w = w <= 3 ? 1 : w / 2;
        h = h <= 3 ? 1 : h / 2;
    }
    return bytes;
}

}  // namespace Render::Textures

void CGlobalBitmap::SetTextureFiltering(bool enhanced, int anisotropy)
{
    m_filtering.requestedEnhancedFiltering = enhanced;
    m_filtering.requestedAnisotropy = anisotropy;
    m_filtering.filteringSwitchPending = true;
}

void CGlobalBitmap::UpdateTextureFiltering()
{
    if (m_filtering.filteringSwitchPending)
        ApplyTextureFilteringSwitch();
    if (!m_filtering.enhancedFiltering)
        return;
    auto& requests = m_filtering.mipChainRequests;
    vaar::TakeFilteredSamplerRequests(requests);
    if (requests.empty())
        return;
    const auto start = std::chrono::steady_clock::now();
    std::size_t served = 0;
    while (served < requests.size()) {
        const std::uint32_t index = requests[served++];
        (void)BuildMipChain(index);
        const auto spent = std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now() - start);
        if (spent.count() > Render::Textures::kMipChainBudgetNanoseconds)
            break;
    }
    requests.erase(requests.begin(), requests.begin() + static_cast<std::ptrdiff_t>(served));
}

void CGlobalBitmap::ApplyTextureFilteringSwitch()
{
    FlushAllPending();
    m_filtering.filteringSwitchPending = false;
    const auto log = vaar::log::Get("render");
    const Render::Textures::ClampedAnisotropy clamped = Render::Textures::ClampAnisotropy(m_filtering.requestedAnisotropy);
    if (clamped.lowered && !m_filtering.anisotropyClampLogged) {
        SPDLOG_LOGGER_WARN(log, "Texture filtering: anisotropy {} is above the highest level the GPU supports; using {}",
                           m_filtering.requestedAnisotropy, clamped.level);
        m_filtering.anisotropyClampLogged = true;
    }
    if (clamped.level != m_filtering.appliedAnisotropy) {
        ReleaseFilteredSamplers();
        m_filtering.appliedAnisotropy = clamped.level;
        // The renderer's filtered samplers follow the level; samplers of the
        // old level stay valid until every texture is pointed at the new one.
        vaar::ApplyTextureAnisotropy(clamped.level);
        for (const auto& entry : m_table)
            RegisterFilteredSampler(*entry.second);
    }
    const bool wasEnhanced = m_filtering.enhancedFiltering;
    m_filtering.enhancedFiltering = m_filtering.requestedEnhancedFiltering;
    vaar::SetTextureFilteringEnabled(m_filtering.enhancedFiltering);
    m_filtering.mipChainRequests.clear();
    if (m_filtering.enhancedFiltering) {
        for (const auto& [index, record] : m_table) {
            if (record->IsWorldTexture && record->MipLevelCount < 2)
                vaar::MarkFilteredSamplerPending(index);
        }
    }
    if (wasEnhanced != m_filtering.enhancedFiltering)
        LogTextureFilteringSummary(m_filtering.enhancedFiltering ? "switched to Enhanced" : "switched to Classic");
}

SDL_GPUSampler* CGlobalBitmap::GetFilteredSampler(bool repeat)
{
    SDL_GPUSampler*& slot = m_filtering.filteredSamplers[repeat ? 1 : 0];
    if (slot != nullptr)
        return slot;
    if (vaar::GetRenderer().GetDevice() == nullptr)
        return nullptr;
    slot = vaar::FilteredWorldSampler(!repeat);
    if (slot == nullptr)
        SPDLOG_LOGGER_ERROR(vaar::log::Get("render"), "Texture filtering: creating the Enhanced sampler failed: {}",
                            SDL_GetError());
    return slot;
}

void CGlobalBitmap::ReleaseFilteredSamplers()
{
    // The samplers belong to the renderer's filtered sampler cache, which
    // keeps them while textures may still be registered with them and
    // releases them with the device: the table only lets go of them.
    m_filtering.filteredSamplers = {};
}

void CGlobalBitmap::RegisterFilteredSampler(const BITMAP_t& bitmap)
{
    if (!bitmap.IsWorldTexture && bitmap.UpscaleFactor < 2)
        return;
    if (bitmap.MipLevelCount < 2)
        return;
    SDL_GPUSampler* sampler = GetFilteredSampler(bitmap.RepeatWrap);
    if (sampler == nullptr)
        return;
    if (bitmap.IsWorldTexture)
        vaar::RegisterFilteredSampler(bitmap.Index, sampler);
    if (bitmap.UpscaleFactor > 1)
        vaar::RegisterSampler(bitmap.Index, sampler);
}

bool CGlobalBitmap::BuildMipChain(std::uint32_t index)
{
    const auto found = m_table.find(index);
    if (found == m_table.end())
        return false;
    SDL_GPUDevice* device = vaar::GetRenderer().GetDevice();
    if (device == nullptr)
        return false;
    BITMAP_t& bitmap = *found->second;
    if (!bitmap.IsWorldTexture || bitmap.MipLevelCount >= 2)
        return false;
    const auto width = static_cast<int>(bitmap.Width);
    const auto height = static_cast<int>(bitmap.Height);
    if (width < 1 || height < 1 || (bitmap.Components != 3 && bitmap.Components != 4))
        return false;

    const std::size_t texels = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    std::vector<std::uint8_t> pixels;
    if (bitmap.Pixels != nullptr && bitmap.PixelData.size() >= texels * bitmap.Components) {
        if (bitmap.Components == 4) {
            pixels.assign(bitmap.PixelData.begin(), bitmap.PixelData.begin() + static_cast<std::ptrdiff_t>(texels * 4));
        } else {
            pixels.resize(texels * 4);
            for (std::size_t i = 0; i < texels; ++i) {
                pixels[i * 4] = bitmap.PixelData[i * 3];
                pixels[i * 4 + 1] = bitmap.PixelData[i * 3 + 1];
                pixels[i * 4 + 2] = bitmap.PixelData[i * 3 + 2];
                pixels[i * 4 + 3] = 255;
            }
        }
    } else if (!ReadBitmapPixels(bitmap, pixels)) {
        return false;
    }

    Render::Sprites::MipLevels plan;
    if (bitmap.Components == 4) {
        const auto start = std::chrono::steady_clock::now();
        plan.levels = Render::Textures::BuildCoveragePreservingMipChain(
            pixels, static_cast<std::uint32_t>(width), static_cast<std::uint32_t>(height),
            Render::Textures::AlphaTest::FromReference(0.25f));
        m_timings.mipChains += SecondsSince(start);
    } else {
        plan.generateOnGpu = true;
    }
    const vaar::BitmapUploadResult uploaded = vaar::UploadBitmapPixels(
        pixels, width, height, SDL_GPU_FILTER_LINEAR,
        bitmap.RepeatWrap ? SDL_GPU_SAMPLERADDRESSMODE_REPEAT : SDL_GPU_SAMPLERADDRESSMODE_CLAMP_TO_EDGE, plan.levels,
        plan.generateOnGpu);
    if (uploaded.texture == nullptr) {
        SPDLOG_LOGGER_ERROR(vaar::log::Get("render"), "Texture filtering: creating the mipmapped texture {} failed at {}: {}",
                            Core::Platform::WideToUtf8(bitmap.FileNameView()), uploaded.stage, uploaded.message);
        return false;
    }
    SDL_GPUTexture* previous = bitmap.GpuTexture;
    bitmap.GpuTexture = uploaded.texture;
    bitmap.MipLevelCount = static_cast<std::uint8_t>(
        plan.generateOnGpu
            ? Render::Textures::CountMipLevels(static_cast<std::uint32_t>(width), static_cast<std::uint32_t>(height))
            : plan.levels.size() + 1);
    vaar::RegisterTexture(index, bitmap.GpuTexture);
    if (previous != nullptr)
        vaar::ReleaseBitmapTexture(device, previous);
    RegisterFilteredSampler(bitmap);
    return true;
}

bool CGlobalBitmap::ReadBitmapPixels(const BITMAP_t& bitmap, std::vector<std::uint8_t>& pixels)
{
    namespace Internal = Render::Textures::Internal;
    namespace AssetPath = Render::Textures::AssetPath;
    std::wstring extension;
    SplitExt(bitmap.FileNameView(), extension, false);
    const bool isJpeg = AssetPath::EqualsIgnoreCase(extension, L"jpg");
    if (!isJpeg && !AssetPath::EqualsIgnoreCase(extension, L"tga"))
        return false;
    std::wstring fileName;
    ExchangeExt(bitmap.FileNameView(), isJpeg ? L"OZJ" : L"OZT", fileName);
    const auto file = bitmap.FromTexturePack
                          ? Internal::ReadPackCopy(*m_pack, fileName)
                          : Internal::ReadTextureFile(Core::Platform::WideToUtf8(fileName), fileName, false);
    if (!file)
        return false;
    const auto width = static_cast<int>(bitmap.Width);
    const auto height = static_cast<int>(bitmap.Height);
    if (width < 1 || height < 1)
        return false;
    const std::size_t texels = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    pixels.assign(texels * 4, 0);
    if (!isJpeg) {
        const auto header = Render::Textures::Ozt::ReadHeader(file->bytes, width, height);
        if (header.status != Render::Textures::Ozt::HeaderStatus::Readable)
            return false;
        Render::Textures::Ozt::CopyPixels(file->bytes, header, pixels, width);
        return true;
    }
    if (file->bytes.size() < 25)
        return false;
    Internal::JpegDecompressor decompressor;
    const auto jpeg = std::span<const std::uint8_t>(file->bytes).subspan(24);
    const auto size = decompressor.ReadHeader(jpeg);
    if (!size || size->width < 1 || size->height < 1 || size->width > width || size->height > height)
        return false;
    std::vector<std::uint8_t> rgb(texels * 3, 0);
    if (!decompressor.DecodeRgb(jpeg, *size, false, width * 3, rgb))
        return false;
    for (std::size_t i = 0; i < texels; ++i) {
        pixels[i * 4] = rgb[i * 3];
        pixels[i * 4 + 1] = rgb[i * 3 + 1];
        pixels[i * 4 + 2] = rgb[i * 3 + 2];
        pixels[i * 4 + 3] = 255;
    }
    return true;
}

void CGlobalBitmap::LogTextureFilteringSummary(std::string_view reason)
{
    std::size_t world = 0;
    std::size_t mipmapped = 0;
    std::size_t screen = 0;
    std::uint64_t bytes = 0;
    for (const auto& entry : m_table) {
        const BITMAP_t& bitmap = *entry.second;
        (bitmap.IsWorldTexture ? world : screen) += 1;
        mipmapped += bitmap.MipLevelCount >= 2 ? 1 : 0;
        bytes += Render::Textures::SummaryGpuBytes(bitmap);
    }
    SPDLOG_LOGGER_INFO(
        vaar::log::Get("render"),
        "Texture filtering ({}): {}, anisotropy {}; {} world textures ({} mipmapped), {} screen-space; {:.1f} MiB on "
        "the GPU; texture loading {:.0f} ms, of which file reads {:.0f} ms, mip chains {:.0f} ms, uploads {:.0f} ms "
        "(waiting for upload slots {:.0f} ms)",
        reason, m_filtering.enhancedFiltering ? "Enhanced" : "Classic", m_filtering.appliedAnisotropy, world, mipmapped,
        screen, static_cast<double>(bytes) / 1048576.0, m_timings.loading * 1000.0, m_timings.fileReads * 1000.0,
        m_timings.mipChains * 1000.0, m_timings.uploads * 1000.0, vaar::BitmapUploadFenceWaitSeconds() * 1000.0);
}
