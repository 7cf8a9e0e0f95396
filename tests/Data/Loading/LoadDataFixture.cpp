#include "LoadDataFixture.h"

#include "Core/Platform/Quit.h"
#include "Data/Content/Content.h"
#include "Data/Loading/LoadData.h"
#include "Render/Models/ModelTable.h"
#include "Render/Models/ModelFixture.h"
#include "Render/Textures/BitmapUploadPaths.h"
#include "Render/Textures/GlobalBitmap.h"
#include "Render/Textures/TextureBytes.h"

namespace vaar::test {

LoadDataFixture::LoadDataFixture()
{
    m_previousFolder = std::filesystem::current_path();
    std::filesystem::current_path(m_root.Path());
    Content::Mount(m_root.Path());
    Render::Sprites::SetGpuUploadsSkipped(true);
    Core::Platform::ResetQuitRequestForTests();
    Core::Platform::ResetDialogsForTests();
    Core::Platform::SetDialogPresenter([this](const Core::Platform::ErrorDialogRequest& request) {
        m_dialogs.push_back(request);
        return Core::Platform::ErrorDialogChoice::Quit;
    });
    gLoadData.ResetForTests();
    AllocateModelSlots();
}

LoadDataFixture::~LoadDataFixture()
{
    DestroyModelSlots();
    gLoadData.ResetForTests();
    Bitmaps.UnloadAllImages();
    Core::Platform::SetDialogPresenter(nullptr);
    Core::Platform::ResetDialogsForTests();
    Core::Platform::ResetQuitRequestForTests();
    Render::Sprites::SetGpuUploadsSkipped(false);
    Content::Unmount();
    std::filesystem::current_path(m_previousFolder);
}

void LoadDataFixture::WriteModel(const std::string& relative, const std::vector<std::string>& textures,
                                 int actions) const
{
    ModelRecipe recipe = SmallModel();
    const MeshSpec mesh = recipe.meshes.front();
    recipe.meshes.clear();
    for (const std::string& texture : textures) {
        recipe.meshes.push_back(mesh);
        recipe.meshes.back().texture = texture;
    }
    while (static_cast<int>(recipe.actions.size()) < actions) {
        recipe.actions.push_back(recipe.actions.front());
        for (BoneSpec& bone : recipe.bones)
            if (!bone.dummy)
                bone.keys.push_back(bone.keys.front());
    }
    const auto bytes = Version10File(recipe);
    m_root.Write(relative, std::string(bytes.begin(), bytes.end()));
    Content::Refresh();
}

void LoadDataFixture::WriteTexture(const std::string& relative) const
{
    const std::size_t dot = relative.find_last_of('.');
    const bool tga = relative[dot + 1] == 't' || relative[dot + 1] == 'T';
    const std::string wrapper = relative.substr(0, dot) + (tga ? ".OZT" : ".OZJ");
    const Bytes bytes = tga ? Ozt(SolidRgba(2, 2, {1, 2, 3, 4}), 2, 2) : Ozj(SolidRgb(2, 2, {1, 2, 3}), 2, 2);
    m_root.Write(wrapper, std::string(bytes.begin(), bytes.end()));
    Content::Refresh();
}

}  // namespace vaar::test
