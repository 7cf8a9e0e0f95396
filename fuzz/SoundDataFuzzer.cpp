// Feeds arbitrary text through the readers of the sound file table, the
// sound events and the sound folders, and through the chat macro reader.
// None may crash or let an exception out; what reads without a fatal issue
// must write a text that reads back to the same records, and every macro
// stays terminated within its entry.
// Built with clang's libFuzzer; see VAAR_BUILD_FUZZERS.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cwchar>
#include <string>
#include <string_view>
#include <vector>

#include "Data/Macros/ChatMacros.h"
#include "Data/Sounds/SoundEvents.h"
#include "Data/Sounds/SoundFileValidation.h"
#include "Data/Sounds/SoundFilesJson.h"
#include "Data/Sounds/SoundFolders.h"

namespace {

using Data::Items::ItemDataIssue;

void SoundFiles(std::string_view text)
{
    std::vector<Data::Sounds::SoundFile> files;
    std::vector<ItemDataIssue> issues;
    Data::Sounds::ReadSoundFilesJson(text, "SoundFiles.json", files, issues);
    Data::Sounds::ValidateSoundFiles(files, "SoundFiles.json", issues);
    if (Data::Items::HasFatal(issues))
        return;
    std::vector<Data::Sounds::SoundFile> back;
    std::vector<ItemDataIssue> backIssues;
    Data::Sounds::ReadSoundFilesJson(Data::Sounds::WriteSoundFilesJson(files), "SoundFiles.json", back, backIssues);
    if (Data::Items::HasFatal(backIssues) || back != files)
        std::abort();
}

void SoundEvents(std::string_view text)
{
    std::vector<Data::Sounds::SoundEvent> events;
    std::vector<ItemDataIssue> issues;
    Data::Sounds::ReadSoundEventsJson(text, "SoundEvents.json", events, issues);
    if (Data::Items::HasFatal(issues))
        return;
    std::vector<Data::Sounds::SoundEvent> back;
    std::vector<ItemDataIssue> backIssues;
    Data::Sounds::ReadSoundEventsJson(Data::Sounds::WriteSoundEventsJson(events), "SoundEvents.json", back, backIssues);
    if (Data::Items::HasFatal(backIssues) || back != events)
        std::abort();
    Data::Sounds::SoundEventContext context;
    for (const auto& event : events)
        (void)Data::Sounds::MatchRule(event, context);
}

void SoundFolders(std::string_view text)
{
    std::vector<Data::Sounds::SoundFolder> folders;
    std::vector<ItemDataIssue> issues;
    Data::Sounds::ReadSoundFoldersJson(text, "SoundFolders.json", folders, issues);
    if (Data::Items::HasFatal(issues))
        return;
    std::vector<Data::Sounds::SoundFolder> back;
    std::vector<ItemDataIssue> backIssues;
    Data::Sounds::ReadSoundFoldersJson(Data::Sounds::WriteSoundFoldersJson(folders), "SoundFolders.json", back, backIssues);
    if (!backIssues.empty() || back != folders)
        std::abort();
    for (const auto& folder : folders)
        for (const auto& sound : folder.sounds)
            if (!Data::Sounds::FindSoundFolder(folders, sound))
                std::abort();
}

void Macros(std::string_view text)
{
    Data::Macros::MacroEntries macros{};
    Data::Macros::ReadMacroLines(text, macros);
    for (const auto& entry : macros)
        if (std::wmemchr(entry, L'\0', Data::Macros::kMacroLength) == nullptr)
            std::abort();
    // What was read writes a text that reads back to the same macros.
    Data::Macros::MacroEntries back{};
    Data::Macros::ReadMacroLines(Data::Macros::WriteMacroLines(macros), back);
    for (int i = 0; i < Data::Macros::kMacroCount; ++i)
        if (std::wcscmp(macros[i], back[i]) != 0)
            std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    SoundFiles(text);
    SoundEvents(text);
    SoundFolders(text);
    Macros(text);
    return 0;
}
