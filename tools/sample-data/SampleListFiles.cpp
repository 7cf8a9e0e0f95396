#include "SampleListFiles.h"

#include <cstdio>
#include <string>

#include "Data/ListFiles/ListFileWriters.h"
#include "Data/RecordFiles/RecordKeys.h"
#include "SampleTerrain.h"

namespace Tools::SampleData {
namespace {

constexpr const char* kGateFile = "Data/Gate.bmd";
constexpr const char* kFilterFile = "Data/Local/Filter.bmd";
constexpr const char* kNameFilterFile = "Data/Local/FilterName.bmd";

std::string Bytes(const std::vector<std::uint8_t>& bytes)
{
    return std::string(bytes.begin(), bytes.end());
}

}  // namespace

std::vector<GATE_ATTRIBUTE> MakeSampleGates()
{
    const auto world = static_cast<std::uint8_t>(kSampleWorld);
    std::vector<GATE_ATTRIBUTE> gates(3);
    gates[1] = {1, world, 120, 120, 122, 122, 2, 0, 1, 0};  // an entrance on the sample world's plain
    gates[2] = {0, world, 140, 130, 142, 132, 0, 0, 0, 0};  // where it leads
    return gates;
}

WriteSummary WriteSampleListFiles(const std::filesystem::path& dataRoot,
                                  const Data::Deployment::DeploymentConfig& config,
                                  std::optional<std::filesystem::file_time_type> upToDateSince)
{
    WriteSummary summary;
    std::string error;
    const auto records = DataFileIO::ReadRecordKeys(config, error);
    const auto checksum = records ? DataFileIO::ReadChecksumKey(config, "FilterName.bmd", error) : std::nullopt;
    if (!records || !checksum) {
        std::fprintf(stderr, "sample-data -- %s; the sample list files are not written\n", error.c_str());
        for (const char* file : {kGateFile, kFilterFile, kNameFilterFile})
            summary.failures.emplace_back(file);
        return summary;
    }
    const auto hook = DataFileIO::MakeKeyedDescrambler(*records);
    // Invented words only: the sample filters show the mechanism.
    const std::vector<std::wstring> chatWords{L"zorblat", L"quimmox", L"flendar"};
    const std::vector<std::wstring> nameWords{L"admin", L"gamemaster", L"vaarstaff"};
    WriteSampleFile(dataRoot, kGateFile, Bytes(Data::ListFiles::EncodeGateList(MakeSampleGates(), hook)),
                    upToDateSince, summary);
    WriteSampleFile(dataRoot, kFilterFile, Bytes(Data::ListFiles::EncodeChatFilterList(chatWords, hook)),
                    upToDateSince, summary);
    WriteSampleFile(dataRoot, kNameFilterFile,
                    Bytes(Data::ListFiles::EncodeNameFilterList(nameWords, hook, *checksum)), upToDateSince, summary);
    return summary;
}

}  // namespace Tools::SampleData
