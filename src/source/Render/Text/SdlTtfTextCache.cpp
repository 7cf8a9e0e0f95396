#include "Render/Text/SdlTtfTextCache.h"

#include <utility>

#include <SDL3_ttf/SDL_ttf.h>

namespace Render::Text {

void TextDeleter::operator()(TTF_Text* text) const
{
    TTF_DestroyText(text);
}

SdlTtfTextCache::SdlTtfTextCache(TTF_TextEngine* engine, std::size_t capacity) : m_engine(engine), m_capacity(capacity)
{
}

SdlTtfTextCache::~SdlTtfTextCache() = default;
SdlTtfTextCache::SdlTtfTextCache(SdlTtfTextCache&&) noexcept = default;
SdlTtfTextCache& SdlTtfTextCache::operator=(SdlTtfTextCache&&) noexcept = default;

PreparedText SdlTtfTextCache::Prepare(TTF_Font* font, std::string_view utf8)
{
    if (font == nullptr || m_engine == nullptr)
        return {};
    for (const Entry& entry : m_entries) {
        if (entry.font == font && entry.text == utf8)
            return {entry.handle.get(), entry.width, entry.height, nullptr};
    }
    OwnedText text(TTF_CreateText(m_engine, font, utf8.data(), utf8.size()));
    if (text == nullptr)
        return {};
    int width = 0;
    int height = 0;
    if (!TTF_GetTextSize(text.get(), &width, &height))
        return {};
    if (m_capacity == 0) {
        TTF_Text* handle = text.get();
        return {handle, width, height, std::move(text)};
    }
    if (m_entries.size() >= m_capacity) {
        m_entries.clear();
        m_entries.reserve(m_capacity);
    }
    m_entries.push_back({font, std::string(utf8), std::move(text), width, height});
    return {m_entries.back().handle.get(), width, height, nullptr};
}

void SdlTtfTextCache::Clear()
{
    m_entries.clear();
}

void SdlTtfTextCache::Reset(TTF_TextEngine* engine)
{
    Clear();
    m_engine = engine;
}

}  // namespace Render::Text
