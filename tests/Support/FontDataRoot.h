#pragma once
// A data root whose fonts/ holds the system's DejaVu fonts, mounted as the
// content store while it lives: DejaVu Sans under its own names and DejaVu
// Sans Mono standing in for the fixed family's file. Header only: the test
// programs that use it link Data::Content.

#include <filesystem>

#include "Data/Content/Content.h"
#include "Support/TempFolder.h"

namespace vaar::test {

class FontDataRoot {
public:
    static inline const std::filesystem::path kSystemFonts = "/usr/share/fonts/truetype/dejavu";

    /// False when the fonts are not installed (the caller skips).
    [[nodiscard]] static bool Available()
    {
        return std::filesystem::exists(kSystemFonts / "DejaVuSans.ttf") &&
               std::filesystem::exists(kSystemFonts / "DejaVuSans-Bold.ttf") &&
               std::filesystem::exists(kSystemFonts / "DejaVuSansMono.ttf");
    }

    FontDataRoot()
    {
        const std::filesystem::path fonts = m_root.Path() / "fonts";
        std::filesystem::create_directories(fonts);
        if (Available()) {
            std::filesystem::copy_file(kSystemFonts / "DejaVuSans.ttf", fonts / "DejaVuSans.ttf");
            std::filesystem::copy_file(kSystemFonts / "DejaVuSans-Bold.ttf", fonts / "DejaVuSans-Bold.ttf");
            std::filesystem::copy_file(kSystemFonts / "DejaVuSansMono.ttf", fonts / "Cousine-Regular.ttf");
        }
        Content::Mount(m_root.Path());
    }
    ~FontDataRoot() { Content::Unmount(); }
    FontDataRoot(const FontDataRoot&) = delete;
    FontDataRoot& operator=(const FontDataRoot&) = delete;

private:
    TempFolder m_root{"vaar-fonts"};
};

}  // namespace vaar::test
