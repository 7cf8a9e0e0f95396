#pragma once
// Fixture of the bitmap table tests: a temporary data root that is the
// working folder and the mounted content store for the case, a table of the
// case's own, and uploads switched off (no GPU here). Everything is put back
// after the case.

#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "Render/Textures/GlobalBitmap.h"
#include "Support/TempFolder.h"
#include "TextureBytes.h"

namespace vaar::test {

class TextureDataRoot : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    /// Writes a file below the data root ("Data/Effect/a.OZJ").
    void WriteFile(const std::filesystem::path& relative, const Bytes& bytes) const;
    [[nodiscard]] const std::filesystem::path& Root() const { return m_folder.Path(); }

    TempFolder m_folder{"vaar-textures"};
    std::unique_ptr<CGlobalBitmap> m_table;

private:
    std::filesystem::path m_previousFolder;
};

}  // namespace vaar::test
