// The window manager's four passes of one frame (mouse, key, update, draw)
// with every main-scene window registered and ten of them visible.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "UI/WindowCore/WindowManager.h"
#include "UI/WindowCore/WindowObject.h"

namespace {

constexpr int kMainSceneWindows = 148;
constexpr int kVisibleWindows = 10;

class IdleWindow final : public vaar::ui::window::CObject {
public:
    IdleWindow(float depth, float keyOrder) : m_depth(depth), m_keyOrder(keyOrder) {}
    void Render() override { benchmark::DoNotOptimize(m_depth); }
    bool UpdateMouseEvent() override { return true; }
    bool UpdateKeyEvent() override { return true; }
    float GetLayerDepth() override { return m_depth; }
    float GetKeyEventOrder() override { return m_keyOrder; }

private:
    float m_depth;
    float m_keyOrder;
};

void BM_WindowManagerFourPasses(benchmark::State& state)
{
    vaar::ui::window::CManager manager;
    std::vector<std::unique_ptr<IdleWindow>> windows;
    for (int i = 0; i < kMainSceneWindows; ++i) {
        // Depths and key orders spread like the game's: many equal values.
        auto window = std::make_unique<IdleWindow>(static_cast<float>(i % 12), i % 7 == 0 ? 1.0f : 3.0f);
        window->Show(i % (kMainSceneWindows / kVisibleWindows) == 0 && i / (kMainSceneWindows / kVisibleWindows) <
                                                                         kVisibleWindows);
        manager.AddUIObj(static_cast<unsigned>(i + 1), window.get());
        windows.push_back(std::move(window));
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(manager.UpdateMouseEvent());
        benchmark::DoNotOptimize(manager.UpdateKeyEvent());
        benchmark::DoNotOptimize(manager.Update());
        manager.Render();
    }
}
BENCHMARK(BM_WindowManagerFourPasses);

}  // namespace
