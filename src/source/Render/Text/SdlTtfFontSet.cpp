#include "Render/Text/SdlTtfFontSet.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <utility>

#include <SDL3/SDL.h>
#include <SDL3_ttf/SDL_ttf.h>
#include <spdlog/spdlog.h>

#include "Core/Utilities/Log/Log.h"
#include "Render/Text/BundledFonts.h"
#include "Render/Text/FontFileCache.h"

namespace Render::Text {
namespace {

constexpr const char* kRegularReference = "fonts/DejaVuSans.ttf";
constexpr const char* kBoldReference = "fonts/DejaVuSans-Bold.ttf";

bool UsesBoldFile(std::size_t role)
{
    return role == 1 || role == 2;
}

SdlTtfFontRole Role(std::size_t role)
{
    return static_cast<SdlTtfFontRole>(role);
}

/// How far the primary font's ascent reaches above DejaVu Sans's at the same
/// size; legacy text positions were tuned for DejaVu Sans.
std::int64_t MeasureLift(TTF_Font* font, const char* path, std::size_t role)
{
    const char* reference = UsesBoldFile(role) ? kBoldReference : kRegularReference;
    if (std::strcmp(path, reference) == 0)
        return 0;
    TTF_Font* measured = OpenCachedFont(reference, TTF_GetFontSize(font));
    if (measured == nullptr) {
        SPDLOG_LOGGER_WARN(vaar::log::Get("render"), "SDL_ttf -- layout reference '{}' failed: {}", reference,
                           SDL_GetError());
        return 0;
    }
    const std::int64_t lift = std::max(0, TTF_GetFontAscent(font) - TTF_GetFontAscent(measured));
    TTF_CloseFont(measured);
    return lift;
}

TTF_Font* OpenTtfFallbackRole(const BundledFont& family, std::size_t role, TTF_Font* primary)
{
    const char* path = UsesBoldFile(role) ? family.bold : family.regular;
    auto logger = vaar::log::Get("render");
    TTF_Font* font = OpenCachedFont(path, TTF_GetFontSize(primary));
    if (font == nullptr) {
        SPDLOG_LOGGER_ERROR(logger, "SDL_ttf -- bundled fallback family='{}' role='{}' path='{}' failed: {}",
                            family.family, FontRoleName(Role(role)), path, SDL_GetError());
        return nullptr;
    }
    // A family without a bold file serves the bold roles emboldened.
    if (UsesBoldFile(role) && std::strcmp(family.regular, family.bold) == 0)
        TTF_SetFontStyle(font, TTF_STYLE_BOLD);
    SPDLOG_LOGGER_INFO(logger, "SDL_ttf -- bundled fallback family='{}' role='{}' path='{}'", family.family,
                       FontRoleName(Role(role)), path);
    return font;
}

void CloseAll(std::array<TTF_Font*, kFontRoles>& fonts)
{
    for (TTF_Font*& font : fonts) {
        if (font != nullptr)
            TTF_CloseFont(font);
        font = nullptr;
    }
}

}  // namespace

const char* FontRoleName(SdlTtfFontRole role)
{
    switch (role) {
    case SdlTtfFontRole::Regular:
        return "normal";
    case SdlTtfFontRole::Bold:
        return "bold";
    case SdlTtfFontRole::Big:
        return "big-bold";
    case SdlTtfFontRole::Fixed:
        return "fixed";
    }
    return "unknown";
}

std::int64_t LayoutLift(TTF_Font* font)
{
    if (font == nullptr)
        return 0;
    return SDL_GetNumberProperty(TTF_GetFontProperties(font), kLayoutLiftProperty, 0);
}

SdlTtfFontSet::~SdlTtfFontSet()
{
    Close();
}

TTF_Font* SdlTtfFontSet::Get(SdlTtfFontRole role) const
{
    return m_primary[static_cast<std::size_t>(role)];
}

TTF_Font* SdlTtfFontSet::Fallback(std::size_t group, SdlTtfFontRole role) const
{
    return group < kFallbackGroups ? m_fallbacks[group][static_cast<std::size_t>(role)] : nullptr;
}

void SdlTtfFontSet::Close()
{
    CloseAll(m_primary);
    for (auto& group : m_fallbacks)
        CloseAll(group);
}

void SdlTtfFontSet::Swap(SdlTtfFontSet& other) noexcept
{
    std::swap(m_primary, other.m_primary);
    std::swap(m_fallbacks, other.m_fallbacks);
}

bool SdlTtfFontSet::Load(std::string_view family, float regular, float big, float fixed)
{
    SdlTtfFontSet fresh;
    if (!fresh.Open(family, {regular, regular, big, fixed}))
        return false;  // `fresh` closes what it opened
    Swap(fresh);
    return true;  // `fresh` now closes the old fonts
}

bool SdlTtfFontSet::Open(std::string_view family, const std::array<float, kFontRoles>& sizes)
{
    const BundledFont& row = ResolveBundledFamily(family);
    const std::array<const char*, kFontRoles> paths{row.regular, row.bold, row.bold, kFixedFontPath};
    auto logger = vaar::log::Get("render");
    for (std::size_t role = 0; role < kFontRoles; ++role) {
        const char* familyName = role == 3 ? kFixedFontFamily : row.family;
        const char* roleName = FontRoleName(Role(role));
        TTF_Font* font = OpenCachedFont(paths[role], sizes[role]);
        if (font == nullptr) {
            SPDLOG_LOGGER_ERROR(logger, "SDL_ttf -- bundled family='{}' role='{}' path='{}' failed: {}", familyName,
                                roleName, paths[role], SDL_GetError());
            return false;
        }
        SPDLOG_LOGGER_INFO(logger, "SDL_ttf -- bundled family='{}' role='{}' path='{}'", familyName, roleName,
                           paths[role]);
        m_primary[role] = font;
        const std::int64_t lift = MeasureLift(font, paths[role], role);
        SDL_SetNumberProperty(TTF_GetFontProperties(font), kLayoutLiftProperty, lift);
    }
    const auto fallbacks = BundledFallbackFonts();
    for (std::size_t group = 0; group < fallbacks.size() && group < kFallbackGroups; ++group) {
        if (!OpenFallbacks(fallbacks[group], paths, m_fallbacks[group]))
            return false;
    }
    return true;
}

bool SdlTtfFontSet::OpenFallbacks(const BundledFont& family, const std::array<const char*, kFontRoles>& paths,
                                  std::array<TTF_Font*, kFontRoles>& group)
{
    for (std::size_t role = 0; role < kFontRoles; ++role) {
        const char* path = UsesBoldFile(role) ? family.bold : family.regular;
        if (std::strcmp(path, paths[role]) == 0)
            continue;
        group[role] = OpenTtfFallbackRole(family, role, m_primary[role]);
        if (group[role] == nullptr)
            return false;
        if (!TTF_AddFallbackFont(m_primary[role], group[role])) {
            SPDLOG_LOGGER_ERROR(vaar::log::Get("render"), "SDL_ttf -- fallback attach failed for role='{}': {}",
                                FontRoleName(Role(role)), SDL_GetError());
            return false;
        }
    }
    return true;
}

}  // namespace Render::Text
