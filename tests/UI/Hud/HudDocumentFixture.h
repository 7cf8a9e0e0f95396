#pragma once
// The HUD documents' tests: the shipped themes in the test's data root, the
// UI runtime started without a render back end, and a theme chosen per
// test. Window entrance is off so documents show at rest.

#include <string>

#include "Render/RmlUi/Bridge/BridgeFixture.h"

namespace hud_test {

class HudDocumentTest : public bridge_test::BridgeTest {
protected:
    void SetUp() override;
    void TearDown() override;
    /// Activates `theme` and starts the runtime.
    void Start(const std::string& theme);
    /// Runs the main context's update so bindings reach the documents.
    void Update() const;

private:
    int m_scene = 0;
};

}  // namespace hud_test
