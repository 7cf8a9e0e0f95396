#include "Client/ConfigPreferenceStore.h"

#include "Data/Config/GameConfig.h"

namespace vaar::client {

bool ConfigPreferenceStore::VSync() const { return m_config.Values().vsync; }
void ConfigPreferenceStore::SetVSync(bool enabled) { m_config.SetVSyncEnabled(enabled); }
int ConfigPreferenceStore::Antialiasing() const { return m_config.Values().antialiasing; }
void ConfigPreferenceStore::SetAntialiasing(int samples) { m_config.SetAntialiasing(samples); }
int ConfigPreferenceStore::Anisotropy() const { return m_config.Values().anisotropy; }
void ConfigPreferenceStore::SetAnisotropy(int level) { m_config.SetAnisotropy(level); }
int ConfigPreferenceStore::RenderScale() const { return m_config.Values().renderScale; }
void ConfigPreferenceStore::SetRenderScale(int percent) { m_config.SetRenderScale(percent); }
int ConfigPreferenceStore::Sharpness() const { return m_config.Values().sharpness; }
void ConfigPreferenceStore::SetSharpness(int amount) { m_config.SetSharpness(amount); }
bool ConfigPreferenceStore::EdgeSmoothing() const { return m_config.Values().edgeSmoothing; }
void ConfigPreferenceStore::SetEdgeSmoothing(bool enabled) { m_config.SetEdgeSmoothing(enabled); }
bool ConfigPreferenceStore::Save() { return m_config.Save(); }

}  // namespace vaar::client
