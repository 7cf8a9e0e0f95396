// The texture half of CLoadData: loading the textures a slot's meshes name.

#include <cstring>
#include <map>
#include <string>

#include "Core/Platform/ErrorReport.h"
#include "Data/Loading/LoadData.h"
#include "Platform/Assets/AssetHooks.h"
#include "Render/Models/ModelLimits.h"
#include "Render/Models/ModelTable.h"
#include "Render/Models/ZzzBMD.h"
#include "Render/Textures/BitmapRecord.h"
#include "Render/Textures/GlobalBitmap.h"
#include "Text/Utf8.h"

namespace {

constexpr std::int32_t kNoTexture = 30000;
constexpr std::int32_t kHiddenTexture = 30566;
constexpr std::uint32_t kNearest = 9728;
constexpr std::uint32_t kClampToEdge = 33071;

BMD* Slot(std::int32_t slot)
{
    return (Models != nullptr && slot >= 0 && slot < kModelSlotCount) ? &Models[slot] : nullptr;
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

// A texture of a kind the game stores and loads: .jpg or .tga, any case.
bool LoadableExtension(std::string_view name)
{
    const std::size_t dot = name.find_last_of('.');
    if (dot == std::string_view::npos)
        return false;
    std::string extension(name.substr(dot));
    for (char& c : extension)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return extension == ".jpg" || extension == ".tga";
}

std::string MeshTextureName(const BMD& model, int mesh)
{
    return {model.Textures[mesh], strnlen(model.Textures[mesh], 32)};
}

void ShowMissingTexture(const std::wstring& modelFile, std::int32_t slot, std::span<const std::wstring> folders,
                        const std::wstring& texture)
{
    std::wstring text = L"OpenTexture Failed: Data\\" + folders[0] + texture;
    if (folders.size() > 1) {
        text += L" (also searched ";
        for (std::size_t f = 1; f < folders.size(); ++f)
            text += (f > 1 ? L", " : L"") + (L"Data\\" + folders[f] + texture);
        text += L")";
    }
    text += L" of " + modelFile;
    g_ErrorReport.Write(L"%ls (Model=%d)\r\n", text.c_str(), slot);
}

// The texture names of a model file, read once per run for the census.
bool ReadModelTextureNames(const std::string& file, std::vector<std::string>& names)
{
    static std::map<std::string, std::vector<std::string>> cache;
    if (const auto found = cache.find(file); found != cache.end()) {
        names = found->second;
        return true;
    }
    // The census path is UTF-8 (it may name non-ASCII folders), so it is
    // decoded, not widened byte by byte.
    BMD scratch;
    if (!scratch.Open2(L"", Core::Text::FromUtf8(file).c_str(), true))
        return false;
    std::vector<std::string> read;
    for (int m = 0; m < scratch.NumMeshes; ++m)
        read.push_back(MeshTextureName(scratch, m));
    names = read;
    cache.emplace(file, std::move(read));
    return true;
}

void RecordModelTexturesForCensus(std::int32_t slot, std::span<const std::wstring> folders)
{
    std::vector<std::string> names;
    if (const auto file = vaar::assets::AssetCensusModelFile(slot)) {
        if (!ReadModelTextureNames(*file, names)) {
            vaar::assets::RecordAssetCensusUnresolved();
            return;
        }
    } else if (const BMD* model = Slot(slot); model != nullptr && model->NumMeshes > 0 && model->Textures != nullptr) {
        for (int m = 0; m < model->NumMeshes; ++m)
            names.push_back(MeshTextureName(*model, m));
    } else {
        return;
    }
    for (const std::string& name : names) {
        if (name.rfind("hid", 0) == 0)
            continue;
        for (const std::wstring& folder : folders)
            vaar::assets::RecordAssetCensusBitmap("Data\\" + Text::Unicode::EncodeUtf8Replacing(folder) + name);
    }
}

}  // namespace

void CLoadData::OpenTexture(std::int32_t slot, const wchar_t* folder, std::int32_t wrap, std::int32_t filter,
                            bool /*check: every caller passes true; it changes nothing*/)
{
    if (folder == nullptr)
        return;
    const std::wstring folders[1] = {folder};
    OpenModelTextures(slot, folders, wrap, filter, nullptr);
}

void CLoadData::OpenTexture(std::int32_t slot, std::span<const std::wstring> folders, std::int32_t wrap,
                            std::int32_t filter)
{
    OpenModelTextures(slot, folders, wrap, filter, nullptr);
}

void CLoadData::OpenTexture(std::int32_t slot, std::span<const std::wstring> folders,
                            std::vector<TextureProblem>& problems, std::int32_t wrap, std::int32_t filter)
{
    OpenModelTextures(slot, folders, wrap, filter, &problems);
}

void CLoadData::OpenModelTextures(std::int32_t slot, std::span<const std::wstring> folders, std::int32_t wrap,
                                  std::int32_t filter, std::vector<TextureProblem>* problems)
{
    if (folders.empty())
        return;
    if (vaar::assets::IsAssetCensusActive()) {
        RecordModelTexturesForCensus(slot, folders);
        return;
    }
    const std::vector<std::wstring> kept(folders.begin(), folders.end());
    if (vaar::assets::DeferLoad([this, slot, kept, wrap, filter] { OpenModelTextures(slot, kept, wrap, filter, nullptr); }))
        return;

    BMD* model = Slot(slot);
    if (model == nullptr || model->Textures == nullptr || model->TextureBitmaps == nullptr)
        return;
    for (int m = 0; m < model->NumMeshes; ++m) {
        const std::string name = MeshTextureName(*model, m);
        const std::wstring wide = Core::Text::FromUtf8(name);
        std::int32_t& bitmap = model->TextureBitmaps[m];
        if (name.rfind("hid", 0) == 0) {
            bitmap = kHiddenTexture;
            continue;
        }
        if (problems != nullptr && !LoadableExtension(name)) {
            problems->push_back({m, wide, {}, true});
            continue;
        }
        const wchar_t letter = ExtensionLetter(wide);
        if (letter == L't' || letter == L'j') {
            bitmap = kNoTexture;
            for (const std::wstring& folder : folders) {
                // .tga-like textures are pixel art: never filtered.
                const std::uint32_t loaded = Bitmaps.LoadImage(
                    L"Data\\" + folder + wide, letter == L't' ? kNearest : static_cast<std::uint32_t>(filter),
                    static_cast<std::uint32_t>(wrap));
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
        ShowMissingTexture(GetModelFile(slot), slot, folders, wide);
    }
}
