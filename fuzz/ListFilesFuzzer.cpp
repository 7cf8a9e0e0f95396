// The three legacy list-file readers (gate table, chat filter, name filter)
// over arbitrary bytes: the first byte picks the reader, the rest is the
// file. A reader must never read or write out of bounds, and every list it
// accepts must fit its table.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include <SDL3/SDL_iostream.h>

#include "Data/ListFiles/ListFileReaders.h"
#include "Data/RecordFiles/RecordKeys.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const bool quiet = [] {
        DataFileIO::SetReportSinks({[](const std::wstring&) {}, [](const std::wstring&, const std::wstring&) {}});
        return true;
    }();
    (void)quiet;
    if (size < 1)
        return 0;
    const std::uint8_t which = data[0] % 3;
    // A zero-length memory stream cannot be opened; the readers take null.
    SDL_IOStream* stream = size > 1 ? SDL_IOFromConstMem(data + 1, size - 1) : nullptr;
    const auto hook = DataFileIO::MakeKeyedDescrambler({{0x5a, 0x21, 0xc3}, 0x7e});
    const std::wstring path = L"fuzz.bmd";
    using namespace Data::ListFiles;
    ClearListTables();
    ListReadResult result;
    switch (which) {
    case 0:
        result = ReadGateList(stream, path, hook, GateTable());
        if (result.count > kMaxGates)
            std::abort();
        break;
    case 1:
        result = ReadChatFilterList(stream, path, hook, ChatFilterTable());
        if (result.count >= kAbuseFilterCount)
            std::abort();
        break;
    default:
        result = ReadNameFilterList(stream, path, hook, 0x2b17, NameFilterTable());
        if (result.count >= kAbuseNameFilterCount)
            std::abort();
        break;
    }
    if (stream != nullptr)
        SDL_CloseIO(stream);
    return 0;
}
