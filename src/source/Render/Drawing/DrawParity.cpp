#include "Render/Drawing/DrawParity.h"

#include <cstddef>
#include <map>
#include <string_view>
#include <utility>

namespace Render::Drawing {
namespace {

constexpr std::size_t kSampleCount = 5;

bool s_parityRequested = false;
bool s_parityLater = true;
DrawParityReport s_parityReport;

// std::string compares with char_traits<char>::compare, which orders bytes
// as unsigned values and a prefix first: the order the report lists in.
using LineCounts = std::map<std::string_view, std::int64_t>;

void AddSurplus(std::int64_t count, std::string_view line, std::int64_t& total, std::vector<std::string>& samples)
{
    total += count;
    if (samples.size() < kSampleCount)
        samples.emplace_back(line);
}

}  // namespace

void RequestDrawParity(bool later)
{
    s_parityRequested = true;
    s_parityLater = later;
}

bool TakeDrawParityRequest(bool& later)
{
    later = s_parityLater;
    return std::exchange(s_parityRequested, false);
}

void ReportDrawParity(const std::vector<std::string>& direct, const std::vector<std::string>& later)
{
    DrawParityReport report;
    report.valid = true;
    report.later = s_parityLater;
    report.directLines = direct.size();
    report.laterLines = later.size();

    std::size_t position = 0;
    while (position < direct.size() && position < later.size() && direct[position] == later[position])
        ++position;
    report.firstDifference = position;
    if (position < direct.size())
        report.directLine = direct[position];
    if (position < later.size())
        report.laterLine = later[position];

    LineCounts counts;
    for (const std::string& line : direct)
        ++counts[line];
    for (const std::string& line : later)
        --counts[line];
    for (const auto& [line, count] : counts) {
        if (count > 0)
            AddSurplus(count, line, report.directOnly, report.directOnlySamples);
        else if (count < 0)
            AddSurplus(-count, line, report.laterOnly, report.laterOnlySamples);
    }
    s_parityReport = std::move(report);
}

const DrawParityReport& LastDrawParityReport()
{
    return s_parityReport;
}

void ResetDrawParityForTests()
{
    s_parityRequested = false;
    s_parityLater = true;
    s_parityReport = DrawParityReport{};
}

}  // namespace Render::Drawing
