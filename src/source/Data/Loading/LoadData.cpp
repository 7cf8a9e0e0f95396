#include "Data/Loading/LoadData.h"

#include <cstring>
#include <map>

#include <spdlog/spdlog.h>

#include "Core/Platform/Dialogs.h"
#include "Core/Utilities/Log/Log.h"
#include "Data/Content/Content.h"
#include "Platform/Assets/AssetHooks.h"
#include "Render/Models/ModelLimits.h"
#include "Render/Models/ModelTable.h"
#include "Render/Models/ZzzBMD.h"
#include "Text/Utf8.h"

CLoadData gLoadData;

namespace {

bool IsFatalModel(std::wstring_view name)
{
    return name == L"Monster" || name == L"Player" || name == L"PlayerTest" || name == L"Angel";
}

bool InTable(std::int32_t slot)
{
    return slot >= 0 && slot < kModelSlotCount;
}

BMD* Slot(std::int32_t slot)
{
    return (Models != nullptr && InTable(slot)) ? &Models[slot] : nullptr;
}

std::string Utf8(std::wstring_view text)
{
    return Text::Unicode::EncodeUtf8Replacing(text);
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
    if (folder == nullptr || name == nullptr)
        return false;
    const std::wstring file = ModelFileName(name, number);
    const std::wstring path = folder + file;
    // Slots come from data files too, so a number outside the table is
    // refused here rather than trusted.
    if (!InTable(slot)) {
        SPDLOG_LOGGER_ERROR(vaar::log::Get("data"), "AccessModel refused {}: model slot {} is outside 0-{}",
                            Utf8(path), slot, kModelSlotCount - 1);
        return false;
    }
    if (vaar::assets::IsAssetCensusActive()) {
        vaar::assets::RecordAssetCensusModel(slot, Utf8(path));
        return true;
    }
    BMD* model = Slot(slot);
    if (model == nullptr) {
        SPDLOG_LOGGER_ERROR(vaar::log::Get("data"), "AccessModel failed: {} (Type={}): no model table", Utf8(path),
                            slot);
        return false;
    }
    model->SlotIndex = slot;
    const bool ok = model->Open2(folder, file.c_str(), true);
    RememberModelFile(slot, ok ? path : std::wstring());
    if (ok) {
        vaar::assets::NoteModelLoaded(slot);
        return true;
    }
    if (optional && Content::Probe(std::filesystem::path(Utf8(path))) != 1)
        return false;
    SPDLOG_LOGGER_ERROR(vaar::log::Get("data"), "AccessModel failed: {}{} (Type={})", Utf8(folder), Utf8(file), slot);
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
    return Core::Text::FromUtf8(std::string(model->Name, strnlen(model->Name, 32)));
}

void CLoadData::ShareModel(std::int32_t slot, std::int32_t source)
{
    BMD* target = Slot(slot);
    BMD* from = Slot(source);
    if (target == nullptr || from == nullptr)
        return;
    target->SlotIndex = slot;
    target->ShareFrom(*from);
    RememberModelFile(slot, GetModelFile(source));
}

void CLoadData::SwapModels(std::int32_t a, std::int32_t b)
{
    BMD* first = Slot(a);
    BMD* second = Slot(b);
    if (a == b || first == nullptr || second == nullptr)
        return;
    first->SwapData(*second);
    first->SlotIndex = a;
    second->SlotIndex = b;
    const std::size_t needed = static_cast<std::size_t>(std::max(a, b)) + 1;
    if (m_modelFiles.size() < needed)
        m_modelFiles.resize(needed);
    std::swap(m_modelFiles[static_cast<std::size_t>(a)], m_modelFiles[static_cast<std::size_t>(b)]);
}

void CLoadData::RecordFatalModel(const std::wstring& name)
{
    m_fatalModelName = name;
    ++m_fatalModelCount;
}

void CLoadData::ResetForTests()
{
    m_fatalModelName.clear();
    m_fatalModelCount = 0;
    m_modelFiles.clear();
}
