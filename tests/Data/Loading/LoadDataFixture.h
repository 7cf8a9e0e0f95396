#pragma once
// A data root with its model table for the model slot and player model
// tests: a mounted temporary folder (also the working folder), the model
// table created, the bitmap table without uploads, dialogs captured and the
// quit request cleared, and everything put back after the case.

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Core/Platform/Dialogs.h"
#include "Render/Models/ZzzBMD.h"
#include "Support/TempFolder.h"

namespace vaar::test {

class LoadDataFixture : public testing::Test {
protected:
    LoadDataFixture();
    ~LoadDataFixture() override;

    /// Writes a version 10 model file with one mesh per texture name.
    void WriteModel(const std::string& relative, const std::vector<std::string>& textures, int actions = 2) const;
    /// Writes a 2x2 texture of a .jpg or .tga name (its .OZJ/.OZT wrapper).
    void WriteTexture(const std::string& relative) const;

    TempFolder m_root{"vaar-load-data"};
    std::vector<Core::Platform::ErrorDialogRequest> m_dialogs;

private:
    std::filesystem::path m_previousFolder;
};

}  // namespace vaar::test
