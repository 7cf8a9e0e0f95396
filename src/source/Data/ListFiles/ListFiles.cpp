#include "Data/ListFiles/ListFiles.h"

#include <filesystem>
#include <optional>

#include <SDL3/SDL_iostream.h>

#include "Core/Platform/TextConversion.h"
#include "Data/Content/Content.h"
#include "Data/Deployment/DeploymentConfig.h"
#include "Data/ListFiles/ListFileReaders.h"
#include "Data/RecordFiles/RecordKeys.h"

namespace {

std::filesystem::path ContentPath(const std::wstring& path)
{
    std::wstring out = path;
    for (wchar_t& c : out)
        if (c == L'\\')
            c = L'/';
    return std::filesystem::path(out);
}

std::string FileName(const std::wstring& path)
{
    const std::size_t slash = path.find_last_of(L"\\/");
    return Core::Platform::WideToUtf8(path.substr(slash == std::wstring::npos ? 0 : slash + 1));
}

// Opens the file and builds the descramble hook; reports and returns none
// when either fails.
std::optional<std::pair<Content::Stream, DataFileIO::RecordHook>> Open(const std::wstring& path)
{
    Content::Stream stream = Content::OpenIO(ContentPath(path));
    if (!stream) {
        DataFileIO::ReportUnusableFile(path.c_str(), L"File not exist.");
        return std::nullopt;
    }
    std::string error;
    const auto keys = DataFileIO::ReadRecordKeys(Data::Deployment::Current(), error);
    if (!keys) {
        DataFileIO::ReportError(Core::Platform::Utf8ToWide(error).c_str());
        DataFileIO::ReportUnusableFile(path.c_str(), L"Record keys missing.");
        return std::nullopt;
    }
    return std::pair{std::move(stream), DataFileIO::MakeKeyedDescrambler(*keys)};
}

}  // namespace

void OpenGateScript(const std::wstring& path)
{
    auto opened = Open(path);
    if (!opened)
        return;
    (void)Data::ListFiles::ReadGateList(opened->first.get(), path, opened->second, Data::ListFiles::GateTable());
}

void OpenFilterFile(const std::wstring& path)
{
    auto opened = Open(path);
    if (!opened)
        return;
    const auto result =
        Data::ListFiles::ReadChatFilterList(opened->first.get(), path, opened->second, Data::ListFiles::ChatFilterTable());
    if (result.ended)
        AbuseFilterNumber = result.count;
}

void OpenNameFilterFile(const std::wstring& path)
{
    auto opened = Open(path);
    if (!opened)
        return;
    std::string error;
    const auto checksumKey = DataFileIO::ReadChecksumKey(Data::Deployment::Current(), FileName(path), error);
    if (!checksumKey) {
        DataFileIO::ReportError(Core::Platform::Utf8ToWide(error).c_str());
        DataFileIO::ReportUnusableFile(path.c_str(), L"Record keys missing.");
        return;
    }
    const auto result = Data::ListFiles::ReadNameFilterList(opened->first.get(), path, opened->second, *checksumKey,
                                                            Data::ListFiles::NameFilterTable());
    if (result.ended)
        AbuseNameFilterNumber = result.count;
}
