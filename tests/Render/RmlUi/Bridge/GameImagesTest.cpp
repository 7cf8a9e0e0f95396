// Generated textures and render targets over a fake renderer: names, the
// three-collection retirement, the resize rules, drawing passes and the
// image resolver's answers.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Render/Renderer/IVaarRenderer.h"
#include "Support/NullRenderer.h"
#include "Render/Renderer/RendererAccess.h"
#include "Render/RmlUi/Bridge/Images/GameImages.h"
#include "Render/RmlUi/Bridge/Images/GeneratedTexture.h"
#include "Render/RmlUi/Bridge/Images/RenderTarget.h"
#include "Render/RmlUi/Bridge/RmlRuntimeHooks.h"
#include "Render/RmlUi/Runtime/RmlUiRuntime.h"

namespace {

namespace Bridge = UI::RmlBridge;

/// Hands out texture and target ids, answers GetRawTexture with a fake
/// pointer per live id, and records what the images ask of it.
class ImageRenderer final : public vaar::test::NullRenderer {
public:

    std::uint32_t CreateTexture(std::uint32_t width, std::uint32_t height, const std::uint8_t* rgba) override
    {
        if (failCreate)
            return 0;
        uploads.emplace_back(rgba, rgba + static_cast<std::size_t>(width) * height * 4);
        return Make();
    }
    void ReleaseTexture(std::uint32_t id) override { Drop(id, "texture"); }
    std::uint32_t CreateRenderTarget(std::uint32_t width, std::uint32_t height) override
    {
        if (failCreate)
            return 0;
        calls.push_back("create " + std::to_string(width) + "x" + std::to_string(height));
        return Make();
    }
    void ReleaseRenderTarget(std::uint32_t id) override { Drop(id, "target"); }
    SDL_GPUTexture* GetRawTexture(std::uint32_t id) override
    {
        for (std::uint32_t live : liveIds)
            if (live == id)
                return reinterpret_cast<SDL_GPUTexture*>(static_cast<std::uintptr_t>(0x10000 + id));
        return nullptr;
    }
    std::uint32_t BeginOffscreenCapture(std::uint32_t id, std::uint32_t width, std::uint32_t height) override
    {
        if (failCapture)
            return 0;
        calls.push_back("capture " + std::to_string(id) + " " + std::to_string(width) + "x" + std::to_string(height));
        return id;
    }
    void EndOffscreenCapture() override { calls.push_back("end capture"); }
    void BeginScreenSpaceSampling() override { calls.push_back("sampling"); }
    void EndScreenSpaceSampling() override { calls.push_back("end sampling"); }

    static void* Raw(std::uint32_t id) { return reinterpret_cast<void*>(static_cast<std::uintptr_t>(0x10000 + id)); }

    std::vector<std::string> calls;
    std::vector<std::vector<std::uint8_t>> uploads;
    std::vector<std::uint32_t> liveIds;
    bool failCreate = false;
    bool failCapture = false;

private:
    std::uint32_t Make()
    {
        liveIds.push_back(m_next);
        return m_next++;
    }
    void Drop(std::uint32_t id, const char* what)
    {
        calls.push_back(std::string("release ") + what + " " + std::to_string(id));
        std::erase(liveIds, id);
    }
    std::uint32_t m_next = 100;
};

/// The serial number at the end of a "gen:" or "rtt:" name.
std::uint64_t Serial(const std::string& name)
{
    return std::stoull(name.substr(4));
}

class GameImagesTest : public ::testing::Test {
protected:
    GameImagesTest()
    {
        (void)RmlUiRuntime::Instance();  // made before the override, as in the client
        vaar::SetRendererOverride(&m_renderer);
    }
    ~GameImagesTest() override
    {
        // Whatever a case left retired is collected while the fake still answers.
        for (int i = 0; i < 4; ++i) {
            Bridge::GeneratedTexture::CollectRetired();
            Bridge::RenderTarget::RenderAll();
        }
        vaar::SetRendererOverride(nullptr);
        Bridge::HookServices() = {};
    }

    static bool Resolves(const std::string& name)
    {
        int width = 0;
        int height = 0;
        return (Bridge::GeneratedTexture::IsSource(name) ? Bridge::GeneratedTexture::Resolve(name, width, height)
                                                         : Bridge::RenderTarget::Resolve(name, width, height)) !=
               nullptr;
    }

    ImageRenderer m_renderer;
};

TEST_F(GameImagesTest, NamesAreTestedByTheirFirstFourBytesOnly)
{
    struct Case {
        const char* name;
        bool generated;
        bool target;
    };
    const Case cases[] = {{"gen:1", true, false}, {"gen:", true, false},    {"gen", false, false},
                          {"GEN:1", false, false}, {"rtt:7", false, true},  {"rtt:x", false, true},
                          {"rt:1", false, false},  {"qr:1", false, false},  {"", false, false},
                          {"ui/gen:1", false, false}};
    for (const Case& c : cases) {
        EXPECT_EQ(Bridge::GeneratedTexture::IsSource(c.name), c.generated) << c.name;
        EXPECT_EQ(Bridge::RenderTarget::IsSource(c.name), c.target) << c.name;
    }
}

TEST_F(GameImagesTest, PublishUploadsPremultipliedPixelsUnderANewNameEachTime)
{
    Bridge::GeneratedTexture picture;
    const unsigned char pixels[8] = {200, 100, 50, 128, 10, 20, 30, 255};
    picture.Publish(pixels, 2, 1);
    const std::string first = picture.source;
    ASSERT_EQ(first.rfind("gen:", 0), 0u);
    ASSERT_EQ(m_renderer.uploads.size(), 1u);
    EXPECT_EQ(m_renderer.uploads[0], (std::vector<std::uint8_t>{100, 50, 25, 128, 10, 20, 30, 255}));
    int width = 0;
    int height = 0;
    EXPECT_EQ(Bridge::GeneratedTexture::Resolve(first, width, height), ImageRenderer::Raw(100));
    EXPECT_EQ(width, 2);
    EXPECT_EQ(height, 1);

    // A second publish in the same frame: a new name that resolves at once,
    // the first still resolving until its retirement is due.
    picture.Publish(pixels, 1, 1);
    EXPECT_EQ(Serial(picture.source), Serial(first) + 1);
    EXPECT_TRUE(Resolves(picture.source));
    EXPECT_TRUE(Resolves(first));

    // A failed upload still takes a serial and resolves to nothing.
    m_renderer.failCreate = true;
    picture.Publish(pixels, 1, 1);
    EXPECT_EQ(Serial(picture.source), Serial(first) + 2);
    width = height = -1;
    EXPECT_EQ(Bridge::GeneratedTexture::Resolve(picture.source, width, height), nullptr);
    EXPECT_EQ(width, -1) << "sizes untouched";
    m_renderer.failCreate = false;

    // Bad input retires the old name and publishes nothing.
    const struct {
        const char* name;
        const unsigned char* pixels;
        int width;
        int height;
    } bad[] = {{"null pixels", nullptr, 1, 1}, {"zero width", pixels, 0, 1}, {"negative height", pixels, 1, -2}};
    for (const auto& c : bad) {
        picture.Publish(pixels, 1, 1);
        const std::string before = picture.source;
        picture.Publish(c.pixels, c.width, c.height);
        EXPECT_EQ(picture.source, "") << c.name;
        EXPECT_TRUE(Resolves(before)) << c.name << ": retired, not yet freed";
    }
}

TEST_F(GameImagesTest, ARetiredNameIsFreedByTheThirdCollectionAfterIt)
{
    Bridge::GeneratedTexture picture;
    const unsigned char pixel[4] = {1, 2, 3, 255};
    picture.Publish(pixel, 1, 1);
    const std::string name = picture.source;
    const std::uint32_t id = m_renderer.liveIds.back();
    picture.Clear();
    EXPECT_EQ(picture.source, "");
    for (int collection = 1; collection <= 2; ++collection) {
        Bridge::GeneratedTexture::CollectRetired();
        EXPECT_TRUE(Resolves(name)) << "after collection " << collection;
    }
    m_renderer.calls.clear();
    Bridge::GeneratedTexture::CollectRetired();
    EXPECT_FALSE(Resolves(name));
    EXPECT_EQ(m_renderer.calls, (std::vector<std::string>{"release texture " + std::to_string(id)}));

    // Destruction retires too; a name whose texture failed frees no texture.
    m_renderer.failCreate = true;
    {
        Bridge::GeneratedTexture failed;
        failed.Publish(pixel, 1, 1);
    }
    m_renderer.calls.clear();
    for (int i = 0; i < 3; ++i)
        Bridge::GeneratedTexture::CollectRetired();
    EXPECT_TRUE(m_renderer.calls.empty());
}

TEST_F(GameImagesTest, ResizeKeepsThePublishedTargetUntilTheNewSizeIsDrawn)
{
    int draws = 0;
    Bridge::RenderTarget target([&](std::uint32_t, std::uint32_t) { ++draws; });
    target.active = true;
    target.Resize(0, 50);
    target.Resize(100, 0);
    EXPECT_TRUE(m_renderer.calls.empty()) << "a zero side changes nothing";

    target.Resize(100, 50);
    target.Resize(100, 50);
    EXPECT_EQ(m_renderer.calls, (std::vector<std::string>{"create 100x50"})) << "the same pending size is kept";
    EXPECT_EQ(target.source, "");
    Bridge::RenderTarget::RenderAll();
    ASSERT_EQ(draws, 1);
    const std::string first = target.source;
    ASSERT_EQ(first.rfind("rtt:", 0), 0u);
    const std::uint32_t firstId = target.publishedId;
    int width = 0;
    int height = 0;
    EXPECT_EQ(Bridge::RenderTarget::Resolve(first, width, height), ImageRenderer::Raw(firstId));
    EXPECT_EQ(width, 100);
    EXPECT_EQ(height, 50);

    // A pending 120 x 60, then back to the published size: the pending
    // target goes at once, the published one and its name stay.
    m_renderer.calls.clear();
    target.Resize(120, 60);
    const std::uint32_t pendingId = target.pendingId;
    target.Resize(100, 50);
    EXPECT_EQ(m_renderer.calls,
              (std::vector<std::string>{"create 120x60", "release target " + std::to_string(pendingId)}));
    EXPECT_EQ(target.pendingId, 0u);
    EXPECT_EQ(target.source, first);

    // The first draw at a new size happens even with nothing changed, then
    // switches names; the old name resolves until its retirement is due.
    target.redrawOnChange = true;
    target.Resize(120, 60);
    Bridge::RenderTarget::RenderAll();
    EXPECT_EQ(draws, 2);
    EXPECT_EQ(Serial(target.source), Serial(first) + 1);
    EXPECT_TRUE(Resolves(first));
    Bridge::RenderTarget::RenderAll();
    EXPECT_EQ(draws, 2) << "unchanged content is not redrawn";
    Bridge::RenderTarget::RenderAll();
    EXPECT_TRUE(Resolves(first)) << "two passes after its retirement";
    m_renderer.calls.clear();
    Bridge::RenderTarget::RenderAll();
    EXPECT_FALSE(Resolves(first)) << "freed by the third";
    EXPECT_EQ(m_renderer.calls, (std::vector<std::string>{"release target " + std::to_string(firstId)}));
    target.contentKey = 7;
    Bridge::RenderTarget::RenderAll();
    EXPECT_EQ(draws, 3) << "a changed key redraws";
    Bridge::RenderTarget::RedrawAll();
    Bridge::RenderTarget::RenderAll();
    EXPECT_EQ(draws, 4) << "RedrawAll forces a draw";
}

TEST_F(GameImagesTest, DrawBracketsTheCallbackAndSkipsWhatIsNotDue)
{
    std::vector<std::string> seen;
    Bridge::RenderTarget target([&](std::uint32_t width, std::uint32_t height) {
        seen.push_back(std::to_string(width) + "x" + std::to_string(height));
    });
    target.Resize(8, 4);
    Bridge::RenderTarget::RenderAll();
    EXPECT_TRUE(seen.empty()) << "an inactive target is not drawn";
    EXPECT_NE(target.pendingId, 0u) << "nor freed";

    target.active = true;
    m_renderer.failCapture = true;
    Bridge::RenderTarget::RenderAll();
    EXPECT_TRUE(seen.empty());
    EXPECT_EQ(target.source, "") << "a refused capture changes nothing";
    EXPECT_FALSE(target.drawn);

    m_renderer.failCapture = false;
    m_renderer.calls.clear();
    Bridge::RenderTarget::RenderAll();
    EXPECT_EQ(seen, (std::vector<std::string>{"8x4"}));
    EXPECT_EQ(m_renderer.calls, (std::vector<std::string>{"capture " + std::to_string(target.publishedId) + " 8x4",
                                                           "sampling", "end sampling", "end capture"}));
    EXPECT_TRUE(target.drawn);
    Bridge::RenderTarget::RenderAll();
    EXPECT_EQ(seen.size(), 2u) << "without redrawOnChange it draws every frame";
}

TEST_F(GameImagesTest, TargetsMadeOrDestroyedDuringAPassWaitForTheNext)
{
    std::vector<std::string> order;
    std::unique_ptr<Bridge::RenderTarget> second;
    std::unique_ptr<Bridge::RenderTarget> made;
    Bridge::RenderTarget first([&](std::uint32_t, std::uint32_t) {
        order.push_back("first");
        second.reset();
        if (!made) {
            made = std::make_unique<Bridge::RenderTarget>([&](std::uint32_t, std::uint32_t) { order.push_back("made"); });
            made->active = true;
            made->Resize(2, 2);
        }
    });
    second = std::make_unique<Bridge::RenderTarget>([&](std::uint32_t, std::uint32_t) { order.push_back("second"); });
    for (Bridge::RenderTarget* target : {&first, second.get()}) {
        target->active = true;
        target->Resize(4, 4);
    }
    Bridge::RenderTarget::RenderAll();
    EXPECT_EQ(order, (std::vector<std::string>{"first"}));
    order.clear();
    Bridge::RenderTarget::RenderAll();
    EXPECT_EQ(order, (std::vector<std::string>{"first", "made"}));

    // A destroyed target's name resolves until its retirement is due.
    const std::string name = made->source;
    made.reset();
    Bridge::RenderTarget::RenderAll();
    Bridge::RenderTarget::RenderAll();
    EXPECT_TRUE(Resolves(name));
    Bridge::RenderTarget::RenderAll();
    EXPECT_FALSE(Resolves(name));
}

TEST_F(GameImagesTest, TheResolverHookClaimsGameNamesAndNeverLooksForAFile)
{
    Bridge::InstallGameImages();
    Bridge::InstallRuntimeHooks();
    const auto resolve = RmlUiRuntime::Instance().hooks.resolveImageSource;
    ASSERT_TRUE(resolve);
    Bridge::GeneratedTexture picture;
    const unsigned char pixels[12] = {9, 9, 9, 255, 9, 9, 9, 255, 9, 9, 9, 255};
    picture.Publish(pixels, 3, 1);
    Bridge::RenderTarget target([](std::uint32_t, std::uint32_t) {});
    target.active = true;
    target.Resize(5, 2);
    Bridge::RenderTarget::RenderAll();

    struct Case {
        std::string name;
        bool claimed;
        void* texture;
        int width;
    };
    const Case cases[] = {
        {picture.source, true, ImageRenderer::Raw(m_renderer.liveIds.front()), 3},
        {target.source, true, ImageRenderer::Raw(target.publishedId), 5},
        {"gen:999999", true, nullptr, 0},
        {"rtt:999999", true, nullptr, 0},
        {"gen:", true, nullptr, 0},
        {"ui/icons/zud.png", false, nullptr, -1},
    };
    for (const Case& c : cases) {
        void* texture = nullptr;
        int width = -1;
        int height = -1;
        EXPECT_EQ(resolve(c.name, texture, width, height), c.claimed) << c.name;
        EXPECT_EQ(texture, c.texture) << c.name;
        EXPECT_EQ(width, c.width) << c.name;
    }
    RmlUiRuntime::Instance().hooks = {};
}

}  // namespace
