#include "Data/ListFiles/ListFileTables.h"

#include <algorithm>

GATE_ATTRIBUTE GateAttribute[kMaxGates] = {};
FilterEntry AbuseFilter[kAbuseFilterCount] = {};
int AbuseFilterNumber = 0;
FilterEntry AbuseNameFilter[kAbuseNameFilterCount] = {};
int AbuseNameFilterNumber = 0;

namespace Data::ListFiles {

std::span<GATE_ATTRIBUTE, kMaxGates> GateTable()
{
    return GateAttribute;
}

std::span<FilterEntry, kAbuseFilterCount> ChatFilterTable()
{
    return AbuseFilter;
}

std::span<FilterEntry, kAbuseNameFilterCount> NameFilterTable()
{
    return AbuseNameFilter;
}

void ClearListTables()
{
    std::fill(std::begin(GateAttribute), std::end(GateAttribute), GATE_ATTRIBUTE{});
    for (FilterEntry& entry : AbuseFilter)
        std::fill(std::begin(entry), std::end(entry), L'\0');
    for (FilterEntry& entry : AbuseNameFilter)
        std::fill(std::begin(entry), std::end(entry), L'\0');
    AbuseFilterNumber = 0;
    AbuseNameFilterNumber = 0;
}

}  // namespace Data::ListFiles
