#pragma once
// The graphics preferences kept in config.ini.

#include "Core/GraphicsPreferences/GraphicsPreferences.h"

class GameConfig;

namespace vaar::client {

class ConfigPreferenceStore final : public Core::GraphicsPreferences::PreferenceStore {
public:
    explicit ConfigPreferenceStore(GameConfig& config) : m_config(config) {}

    [[nodiscard]] bool VSync() const override;
    void SetVSync(bool enabled) override;
    [[nodiscard]] int Antialiasing() const override;
    void SetAntialiasing(int samples) override;
    [[nodiscard]] int Anisotropy() const override;
    void SetAnisotropy(int level) override;
    [[nodiscard]] int RenderScale() const override;
    void SetRenderScale(int percent) override;
    [[nodiscard]] int Sharpness() const override;
    void SetSharpness(int amount) override;
    [[nodiscard]] bool EdgeSmoothing() const override;
    void SetEdgeSmoothing(bool enabled) override;
    bool Save() override;

private:
    GameConfig& m_config;
};

}  // namespace vaar::client
