#include "Render/RmlUi/Runtime/RmlUiRenderInterface.h"

#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

SDL_GPUTexture* FakeTexture(std::uintptr_t id)
{
    return reinterpret_cast<SDL_GPUTexture*>(0x10000 + id * 16);
}

// A bitmap table of its own: every load takes a new slot from 40 on; a
// path containing "missing" fails, one containing "blank" loads without a
// GPU texture.
struct FakeBitmaps {
    std::vector<std::wstring> loads;
    std::vector<std::uint32_t> unloads;
    std::map<std::uint32_t, std::wstring> live;
    std::uint32_t next = 40;

    UiBitmapLoader Loader()
    {
        UiBitmapLoader loader;
        loader.load = [this](const std::wstring& path) -> std::uint32_t {
            loads.push_back(path);
            if (path.find(L"missing") != std::wstring::npos)
                return RmlUiRenderInterface::kFailedSlot;
            live[next] = path;
            return next++;
        };
        loader.texture = [this](std::uint32_t slot, SDL_GPUTexture*& texture, int& width, int& height) {
            if (live.count(slot) == 0 || live[slot].find(L"blank") != std::wstring::npos)
                return false;
            texture = FakeTexture(slot);
            width = 24;
            height = 12;
            return true;
        };
        loader.unload = [this](std::uint32_t slot) {
            unloads.push_back(slot);
            live.erase(slot);
        };
        return loader;
    }
};

class RmlUiRenderInterfaceTest : public ::testing::Test {
protected:
    FakeBitmaps m_bitmaps;
    // No device: the texture paths of the subclass need none.
    RmlUiRenderInterface m_render{nullptr, nullptr, m_bitmaps.Loader()};
};

TEST_F(RmlUiRenderInterfaceTest, EveryFileLoadTakesANewSlotAndItsReleaseUnloadsExactlyThatSlot)
{
    m_render.resolveTexturePath = [](const std::string& source) { return "Data/Interface/" + source; };
    Rml::Vector2i first;
    Rml::Vector2i second;
    const Rml::TextureHandle a = m_render.LoadTexture(first, "icons/coin.png");
    const Rml::TextureHandle b = m_render.LoadTexture(second, "icons/coin.png");
    ASSERT_NE(a, 0U);
    ASSERT_NE(b, 0U);
    EXPECT_NE(a, b);
    EXPECT_EQ(first, (Rml::Vector2i{24, 12}));
    ASSERT_EQ(m_bitmaps.loads.size(), 2U);
    EXPECT_EQ(m_bitmaps.loads[0], L"Data\\Interface\\icons\\coin.png");
    EXPECT_EQ(m_render.BitmapTextureCount(), 2U);

    m_render.ReleaseTexture(b);
    EXPECT_EQ(m_bitmaps.unloads, (std::vector<std::uint32_t>{41}));
    m_render.ReleaseTexture(a);
    EXPECT_EQ(m_bitmaps.unloads, (std::vector<std::uint32_t>{41, 40}));
    EXPECT_EQ(m_render.BitmapTextureCount(), 0U);
    EXPECT_EQ(m_render.Balance().textures, 0);
}

TEST_F(RmlUiRenderInterfaceTest, ResolvedSourcesNeverReachTheBitmapTable)
{
    m_render.resolveImageSource = [](const std::string& source, void*& texture, int& width, int& height) {
        if (source.rfind("gen:", 0) != 0)
            return false;
        texture = source == "gen:none" ? nullptr : FakeTexture(900);
        width = 7;
        height = 5;
        return true;
    };
    Rml::Vector2i size{1, 1};
    const Rml::TextureHandle handle = m_render.LoadTexture(size, "gen:qr");
    EXPECT_EQ(handle, reinterpret_cast<Rml::TextureHandle>(FakeTexture(900)));
    EXPECT_EQ(size, (Rml::Vector2i{7, 5}));
    Rml::Vector2i untouched{1, 1};
    EXPECT_EQ(m_render.LoadTexture(untouched, "gen:none"), 0U);
    EXPECT_EQ(untouched, (Rml::Vector2i{1, 1}));
    EXPECT_TRUE(m_bitmaps.loads.empty());

    m_render.ReleaseTexture(handle);
    EXPECT_TRUE(m_bitmaps.unloads.empty());
    EXPECT_EQ(m_render.ExternalTextureCount(), 0U);
    EXPECT_EQ(m_render.Balance().textures, 0);  // the maker's texture, not the back end's
}

TEST_F(RmlUiRenderInterfaceTest, FailedLoadsGiveNoneAndKeepNoSlot)
{
    struct Case {
        const char* name;
        std::string source;
        std::size_t loads;
        std::size_t unloads;
    };
    const Case cases[] = {
        {"EmptyPath", "", 0, 0},
        {"BrokenUtf8", std::string("icons/\xff\xfe.png"), 0, 0},
        {"LoaderFails", "missing.png", 1, 0},
        {"NoGpuTexture", "blank.png", 1, 1},
    };
    for (const Case& c : cases) {
        m_bitmaps.loads.clear();
        m_bitmaps.unloads.clear();
        Rml::Vector2i size;
        EXPECT_EQ(m_render.LoadTexture(size, c.source), 0U) << c.name;
        EXPECT_EQ(m_bitmaps.loads.size(), c.loads) << c.name;
        EXPECT_EQ(m_bitmaps.unloads.size(), c.unloads) << c.name;
    }
    EXPECT_TRUE(m_bitmaps.live.empty());
    EXPECT_EQ(m_render.BitmapTextureCount(), 0U);
}

TEST_F(RmlUiRenderInterfaceTest, OtherHandlesGoBackToTheBackEnd)
{
    m_render.ReleaseTexture(reinterpret_cast<Rml::TextureHandle>(FakeTexture(3)));
    EXPECT_EQ(m_render.Balance().textures, -1);
    m_render.ReleaseTexture(0);
    EXPECT_EQ(m_render.Balance().textures, -1);
    EXPECT_TRUE(m_bitmaps.unloads.empty());
}

}  // namespace
