// The legacy texture entry points and the load-failure dialog.
#include "Render/Textures/ZzzTexture.h"

#include <spdlog/spdlog.h>

#include "Core/Platform/Dialogs.h"
#include "Core/Platform/ErrorReport.h"
#include "Core/Platform/Quit.h"
#include "Core/Platform/TextConversion.h"
#include "Core/Utilities/Log/Log.h"
#include "Platform/Assets/AssetHooks.h"
#include "Render/Textures/GlobalBitmap.h"
#include "Text/Utf8.h"

namespace {

constexpr std::size_t kMostPathChars = 255;

void ReportBitmapLoadFailure(const std::wstring& name)
{
    const std::wstring line = L"LoadBitmap Failed: " + name.substr(0, kMostPathChars - 19);
    g_ErrorReport.Write(L"%ls\r\n", line.c_str());
}

/// The dialog routine of a loading error: whether the game goes on.
bool ShowTextureError(const std::string& title, const std::string& message, bool fatal)
{
    if (Core::Platform::QuitRequested())
        return false;
    // The dialog notes the exit reason itself when Quit is chosen.
    return !Core::Platform::ErrorDialog::Show(title, message, !fatal);
}

}  // namespace

bool LoadBitmap(const wchar_t* name, std::uint32_t index, std::uint32_t filter, std::uint32_t wrap,
                bool reportFailure, bool fullPath)
{
    if (name == nullptr)
        return false;
    const std::wstring copy = name;
    if (vaar::assets::DeferLoad([copy, index, filter, wrap, reportFailure, fullPath] {
            LoadBitmap(copy.c_str(), index, filter, wrap, reportFailure, fullPath);
        }))
        return true;
    const std::wstring path = fullPath ? copy : L"Data\\" + copy;
    Render::Sprites::TextureLoadFailure onFailure;
    if (reportFailure)
        onFailure = &ReportBitmapLoadFailure;
    // LoadImage refuses a path over 255 characters through onFailure.
    return Bitmaps.LoadImage(index, path, filter, wrap, true, false, false, onFailure);
}

bool LoadCanvasBitmap(const wchar_t* name, std::uint32_t index, std::uint32_t filter, std::uint32_t wrap)
{
    if (name == nullptr)
        return false;
    return Bitmaps.LoadImage(index, L"Data\\" + std::wstring(name), filter, wrap, true, false, true,
                             &ReportBitmapLoadFailure);
}

void DeleteBitmap(std::uint32_t index, bool force)
{
    Bitmaps.UnloadImage(index, force);
}

void PopUpErrorCheckMsgBox(const char* title, const char* message, bool mayContinue)
{
    const std::string text = message != nullptr ? message : "";
    if (const auto collector = Render::Textures::GetTextureErrorCollector()) {
        collector(text);
        return;
    }
    Render::Textures::TextureErrorActions actions;
    actions.show = &ShowTextureError;
    actions.quit = &Core::Platform::RequestQuit;
    Render::Textures::DispatchTextureError(title != nullptr ? title : "", text, !mayContinue, actions);
}

void PopUpErrorCheckMsgBox(const wchar_t* message, bool fatal)
{
    const std::string text = Core::Text::ToUtf8(message);
    PopUpErrorCheckMsgBox("Error", text.c_str(), !fatal);
}
