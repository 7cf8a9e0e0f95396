#include "Data/Loading/LoadData.h"

#include <cstring>

#include <spdlog/spdlog.h>

#include "Core/Platform/Dialogs.h"
#include "Core/Platform/ErrorReport.h"
#include "Core/Platform/TextConversion.h"
#include "Core/Utilities/Log/Log.h"
#include "Data/Content/Content.h"
#include "Render/Models/ModelTable.h"
#include "Render/Models/ZzzBMD.h"
#include "Render/Textures/BitmapRecord.h"
#include "Render/Textures/GlobalBitmap.h"

CLoadData gLoadData;

namespace {

constexpr std::int32_t kNoTexture = 30000;
constexpr std::int32_t kHiddenTexture = 30566;
constexpr std::uint32_t kNearest = 9728;
constexpr std::uint32_t kClampToEdge = 33071;

bool IsFatalModel(std::wstring_view name)
{
    return name == L"Monster" || name == L"Player" || name == L"PlayerTest" || name == L"Angel";
}

BMD* Slot(std::int32_t slot)
{
    return (Models != nullptr && slot >= 0 && slot < kModelSlotCount) ? &Models[slot] : nullptr;
}

std::string ContentPath(const std::wstring& legacy)
{
    std::string path = Core::Platform::WideToUtf8(legacy);
    for (char& c : path)
        if (c == '\\')
            c = '/';
    return path;
}

wchar_t LowerAscii(wchar_t c)
{
    return (c >= L'A' && c <= L'Z') ? static_cast<wchar_t>(c - L'A' + L'a') : c;
}

bool StartsWithIgnoringCase(std::wstring_view text, std::wstring_view prefix)
{
    if (text.size() < prefix.size())
        return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (LowerAscii(text[i]) != LowerAscii(prefix[i]))
            return false;
    return true;
}

// The first character of the extension after the last dot of the last path
// component, lower-cased; 0 when there is none.
wchar_t ExtensionLetter(std::wstring_view name)
{
    const std::size_t separator = name.find_last_of(L"/\\");
    const std::size_t dot = name.find_last_of(L'.');
    if (dot == std::wstring_view::npos || (separator != std::wstring_view::npos && dot < separator) ||
        dot + 1 >= name.size())
        return 0;
    return LowerAscii(name[dot + 1]);
}

bool LoadableExtension(std::wstring_view name)
{
    const std::size_t dot = name.find_last_of(L'.');
    if (dot == std::wstring_view::npos)
        return false;
    std::wstring extension(name.substr(dot));
    for (wchar_t& c : extension)
        c = LowerAscii(c);
    return extension == L".jpg" || extension == L".tga";
}

}  // namespace

std::wstring CLoadData::ModelFileName(std::wstring_view name, std::int32_t number)
{
    std::wstring file(name);
    if (number >= 10)
        file += std::to_wstring(number);
    else if (number != -1)
        file += L"0" + std::to_wstring(number);
    return file + L".bmd";
}

bool CLoadData::AccessModel(std::int32_t slot, const wchar_t* folder, const wchar_t* name, std::int32_t number,
                            bool optional)
{
    BMD* model = Slot(slot);
    if (model == nullptr || folder == nullptr || name == nullptr)
        return false;
    const std::wstring file = ModelFileName(name, number);
    model->SlotIndex = slot;
    const bool ok = model->Open2(folder, file.c_str(), true);
    RememberModelFile(slot, ok ? std::wstring(folder) + file : std::wstring());
    if (ok)
        return true;
    if (optional && Content::Probe(ContentPath(std::wstring(folder) + file)) != 1)
        return false;
    SPDLOG_LOGGER_ERROR(vaar::log::Get("data"), "AccessModel failed: {}{} (Type={})", Core::Platform::WideToUtf8(folder),
                        Core::Platform::WideToUtf8(file), slot);
    if (IsFatalModel(name))
        Core::Platform::ShowFatalError(L"Error", (file + L" file does not exist.").c_str());
    return false;
}

void CLoadData::RememberModelFile(std::int32_t slot, const std::wstring& path)
{
    if (slot < 0)
        return;
    if (m_modelFiles.size() <= static_cast<std::size_t>(slot))
        m_modelFiles.resize(static_cast<std::size_t>(slot) + 1);
    m_modelFiles[static_cast<std::size_t>(slot)] = path;
}

std::wstring CLoadData::GetModelFile(std::int32_t slot) const
{
    if (slot >= 0 && static_cast<std::size_t>(slot) < m_modelFiles.size() &&
        !m_modelFiles[static_cast<std::size_t>(slot)].empty())
        return m_modelFiles[static_cast<std::size_t>(slot)];
    const BMD* model = Slot(slot);
    if (model == nullptr)
        return {};
    return Core::Platform::Utf8ToWide(std::string(model->Name, strnlen(model->Name, 32)));
}

void CLoadData::ShareModel(std::int32_t slot, std::int32_t source)
{
    BMD* target = Slot(slot);
    BMD* from = Slot(source);
    if (target == nullptr || from == nullptr)
        return;
    target->SlotIndex = slot;
    target->ShareFrom(*from);
}

void CLoadData::SwapModels(std::int32_t a, std::int32_t b)
{
    BMD* first = Slot(a);
    BMD* second = Slot(b);
    if (first == nullptr || second == nullptr)
        return;
    first->SlotIndex = a;
    second->SlotIndex = b;
    first->SwapData(*second);
    const std::wstring fileA = GetModelFile(a);
    const std::wstring fileB = GetModelFile(b);
    RememberModelFile(a, fileB);
    RememberModelFile(b, fileA);
}

void CLoadData::OpenTexture(std::int32_t slot, const wchar_t* folder, std::uint32_t wrap, std::uint32_t filter, bool)
{
    if (folder == nullptr)
        return;
    const std::wstring folders[1] = {folder};
    OpenModelTextures(slot, folders, wrap, filter, nullptr);
}

void CLoadData::OpenModelTextures(std::int32_t slot, std::span<const std::wstring> folders, std::uint32_t wrap,
                                  std::uint32_t filter, std::vector<TextureProblem>* problems)
{
    BMD* model = Slot(slot);
    if (folders.empty() || model == nullptr || model->Meshes == nullptr || model->TextureBitmaps == nullptr)
        return;
    for (int m = 0; m < model->NumMeshes; ++m) {
        const std::string name(model->Textures[m], strnlen(model->Textures[m], 32));
        const std::wstring wide = Core::Platform::Utf8ToWide(name);
        std::int32_t& bitmap = model->TextureBitmaps[m];
        if (name.rfind("hid", 0) == 0) {
            bitmap = kHiddenTexture;
            continue;
        }
        if (problems != nullptr && !LoadableExtension(wide)) {
            problems->push_back({m, wide, {}, true});
            continue;
        }
        const wchar_t letter = ExtensionLetter(wide);
        if (letter == L't' || letter == L'j') {
            bitmap = kNoTexture;
            for (const std::wstring& folder : folders) {
                const std::uint32_t loaded =
                    Bitmaps.LoadImage(L"Data\\" + folder + wide, letter == L't' ? kNearest : filter, wrap);
                if (loaded != CGlobalBitmap::kFailedIndex) {
                    bitmap = static_cast<std::int32_t>(loaded);
                    break;
                }
            }
        }
        BITMAP_t* texture = bitmap != kNoTexture ? Bitmaps.FindTexture(static_cast<std::uint32_t>(bitmap))
                                                 : Bitmaps.FindTextureByName(wide);
        if (texture != nullptr) {
            if (name.rfind("ski", 0) == 0 || StartsWithIgnoringCase(wide, L"level")) {
                texture->SkinMark = true;
                texture->HairMark = false;
            } else if (name.rfind("hair", 0) == 0) {
                texture->SkinMark = false;
                texture->HairMark = true;
            }
        }
        if (bitmap != kNoTexture)
            continue;
        if (BITMAP_t* other = Bitmaps.FindTextureByName(wide)) {
            const std::uint32_t index = other->Index;
            const std::wstring file(other->FileNameView());
            Bitmaps.LoadImage(index, file, kNearest, kClampToEdge);
            bitmap = static_cast<std::int32_t>(index);
            if (problems != nullptr)
                problems->push_back({m, wide, file, false});
            continue;
        }
        if (problems != nullptr) {
            problems->push_back({m, wide, {}, false});
            continue;
        }
        std::wstring text = L"OpenTexture Failed: Data\\" + folders[0] + wide;
        if (folders.size() > 1) {
            text += L" (also searched ";
            for (std::size_t f = 1; f < folders.size(); ++f)
                text += (f > 1 ? L", " : L"") + (L"Data\\" + folders[f] + wide);
            text += L")";
        }
        text += L" of " + GetModelFile(slot);
        g_ErrorReport.Write(L"%ls (Model=%d)\r\n", text.c_str(), slot);
    }
}
