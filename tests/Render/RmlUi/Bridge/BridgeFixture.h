#pragma once
// Shared set-up of the bridge tests: a data root of its own (mounted as
// the content store) with theme folders written by the test, the error
// report's lines captured, and, for tests that need documents, the UI
// runtime started on a hidden window without a render back end.

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "Support/LogCapture.h"
#include "Support/TempFolder.h"

struct SDL_GPUDevice;
struct SDL_Window;

namespace Rml {
class Context;
}

namespace vaar::test {
class RecordingRenderer;
}

namespace bridge_test {

class BridgeTest : public ::testing::Test {
protected:
    BridgeTest();
    ~BridgeTest() override;

    /// Writes a theme file: Theme("modern", "theme.ini", "...").
    void Theme(const std::string& theme, const std::string& file, std::string_view text) const;
    /// Writes any file below the data root.
    void File(const std::filesystem::path& relative, std::string_view text) const;
    /// Copies the shipped sample themes into the data root.
    void CopyShippedThemes() const;
    /// Makes `theme` active without reading the configuration.
    static void Activate(const std::string& theme);
    /// The "> [RmlTheme] ..." lines reported so far, without the prefix.
    [[nodiscard]] std::vector<std::string> ThemeLines() const;

    /// Starts the UI runtime (800x600); every document test needs it. With
    /// a device, the renderer hands that device out, and the factory set
    /// with RmlUiRuntime::SetRenderInterfaceFactory draws on it; without,
    /// the device is a stand-in that is never called.
    void StartRuntime(SDL_GPUDevice* device = nullptr);
    [[nodiscard]] Rml::Context* Main() const;

    vaar::test::TempFolder m_root{"vaar-bridge"};
    vaar::test::LogCapture m_core{"core"};

private:
    SDL_Window* m_window = nullptr;
    std::unique_ptr<vaar::test::RecordingRenderer> m_renderer;
};

/// A minimal document body linking the theme's sheets.
[[nodiscard]] std::string Document(std::string_view body, std::string_view bodyAttributes = "");

}  // namespace bridge_test
