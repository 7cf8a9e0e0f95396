#include "TextureDataRoot.h"

#include "Data/Content/Content.h"
#include "Render/Textures/BitmapUploadPaths.h"
#include "Render/Textures/PredecodedImages.h"

namespace vaar::test {

void TextureDataRoot::SetUp()
{
    m_previousFolder = std::filesystem::current_path();
    std::filesystem::current_path(m_folder.Path());
    Content::Mount(m_folder.Path());
    Render::Sprites::SetGpuUploadsSkipped(true);
    m_table = std::make_unique<CGlobalBitmap>();
}

void TextureDataRoot::TearDown()
{
    m_table.reset();
    Render::Sprites::SetGpuUploadsSkipped(false);
    vaar::ForgetPredecodedImages();
    Content::Unmount();
    std::filesystem::current_path(m_previousFolder);
}

void TextureDataRoot::WriteFile(const std::filesystem::path& relative, const Bytes& bytes) const
{
    m_folder.Write(relative, std::string(bytes.begin(), bytes.end()));
    Content::Refresh();
}

}  // namespace vaar::test
