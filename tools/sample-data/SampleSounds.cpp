#include "SampleSounds.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <set>
#include <string_view>
#include <system_error>

#include "Audio/Ids/SoundIds.h"
#include "Data/Loading/ImagesAndSounds.h"
#include "Data/Sounds/SoundFilesJson.h"
#include "Data/Sounds/SoundFolders.h"
#include "SampleFiles.h"

namespace Tools::SampleData {
namespace {

using Data::Sounds::SoundEvent;
using Data::Sounds::SoundEventRule;
using Data::Sounds::SoundFile;

struct SampleSound {
    const char* id;
    const char* file;
    int channels;
    double seconds;
    double frequency;
};

// The interface sounds of the login scene and the HUD: short tones of
// their own pitch each.
// The one tone every other game sound plays.
constexpr std::string_view kGameSoundFile = "Data/Sound/GameTone.wav";

constexpr SampleSound kSounds[] = {
    {"SOUND_CLICK01", "Data/Sound/iButtonClick.wav", 4, 0.06, 880.0},
    {"SOUND_ERROR01", "Data/Sound/iButtonError.wav", 2, 0.15, 220.0},
    {"SOUND_MENU01", "Data/Sound/iButtonMove.wav", 2, 0.05, 660.0},
    {"SOUND_INTERFACE01", "Data/Sound/iCreateWindow.wav", 1, 0.10, 520.0},
    {"SOUND_GET_ITEM01", "Data/Sound/pGetItem.wav", 2, 0.12, 990.0},
    {"SOUND_DROP_ITEM01", "Data/Sound/pDropItem.wav", 2, 0.10, 330.0},
    {"SOUND_DROP_GOLD01", "Data/Sound/pDropMoney.wav", 2, 0.10, 1180.0},
    {"SOUND_WHISPER", "Data/Sound/iWhisper.wav", 1, 0.12, 740.0},
    {"SOUND_FRIEND_CHAT_ALERT", "Data/Sound/iFriendChat.wav", 1, 0.12, 600.0},
    {"SOUND_FRIEND_MAIL_ALERT", "Data/Sound/iFriendMail.wav", 1, 0.12, 640.0},
    {"SOUND_FRIEND_LOGIN_ALERT", "Data/Sound/iFriendLogin.wav", 1, 0.12, 680.0},
    {"SOUND_REPAIR", "Data/Sound/iRepair.wav", 1, 0.15, 400.0},
    {"SOUND_LEVEL_UP01", "Data/Sound/pLevelUp.wav", 1, 0.30, 1046.0},
    {"SOUND_TITLE01", "Data/Sound/iTitle.wav", 1, 0.25, 392.0},
    {"SOUND_OPEN_DUELWINDOW", "Data/Sound/iDuelWindow.wav", 1, 0.12, 587.0},
    {"SOUND_START_DUEL", "Data/Sound/iDuelStart.wav", 1, 0.20, 784.0},
    {"SOUND_RING_EVENT_READY", "Data/Sound/iRingReady.wav", 1, 0.12, 523.0},
    {"SOUND_RING_EVENT_START", "Data/Sound/iRingStart.wav", 1, 0.12, 659.0},
    {"SOUND_RING_EVENT_END", "Data/Sound/iRingEnd.wav", 1, 0.12, 494.0},
};

void PutLittleEndian(std::string& out, std::uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<char>((value >> (8 * i)) & 0xFFu));
}

SoundEventRule Plays(std::initializer_list<const char*> names, std::initializer_list<const char*> kinds = {})
{
    SoundEventRule rule;
    for (const char* kind : kinds)
        rule.kinds.emplace_back(kind);
    for (const char* name : names) {
        rule.plays.emplace_back(name);
        rule.sounds.push_back(*Audio::SoundIds::Find(name));
    }
    return rule;
}

}  // namespace

std::vector<SoundFile> MakeSampleSoundFiles()
{
    std::vector<SoundFile> files;
    for (const SampleSound& sound : kSounds) {
        SoundFile record;
        record.idName = sound.id;
        record.id = *Audio::SoundIds::Find(sound.id);
        record.file = sound.file;
        record.channels = sound.channels;
        record.type = Audio::SoundKind::Interface;
        files.push_back(std::move(record));
    }
    files.front().name = "Button click";
    // Every game sound the start-up's sound step loads by id, one shared
    // tone for those the list above does not give a file of their own.
    std::set<ESound> named;
    for (const SoundFile& file : files)
        named.insert(file.id);
    for (const auto& run : {Data::Loading::GameSoundsBeforeXmas(), Data::Loading::GameSoundsBeforeSummer(),
                            Data::Loading::GameSoundsAfterSummer()}) {
        for (const ESound id : run) {
            if (!named.insert(id).second)
                continue;
            SoundFile record;
            record.idName = std::string(Audio::SoundIds::NameOf(id));
            record.id = id;
            record.file = std::string(kGameSoundFile);
            record.type = Audio::SoundKind::Effect;
            files.push_back(std::move(record));
        }
    }
    return files;
}

std::vector<SoundEvent> MakeSampleSoundEvents()
{
    SoundEvent click{std::string(Data::Sounds::InterfaceClickEvent), {}};
    click.rules.push_back(Plays({"SOUND_ERROR01"}, {"cancel"}));
    click.rules.push_back(Plays({"SOUND_MENU01"}, {"menu", "select"}));
    click.rules.push_back(Plays({"SOUND_CLICK01"}, {"confirm"}));
    click.rules.push_back(Plays({"SOUND_CLICK01"}));
    SoundEvent selected{std::string(Data::Sounds::CharacterSelectedEvent), {Plays({"SOUND_MENU01", "SOUND_CLICK01"})}};
    return {click, selected};
}

std::vector<Data::Sounds::SoundFolder> MakeSampleSoundFolders()
{
    Data::Sounds::SoundFolder buttons{"Buttons", {}, {"SOUND_CLICK01", "SOUND_ERROR01", "SOUND_MENU01"}};
    Data::Sounds::SoundFolder items{"Items", {}, {"SOUND_GET_ITEM01", "SOUND_DROP_ITEM01", "SOUND_DROP_GOLD01"}};
    Data::Sounds::SoundFolder messages{"Messages", {}, {"SOUND_WHISPER", "SOUND_FRIEND_CHAT_ALERT", "SOUND_FRIEND_MAIL_ALERT",
                                                        "SOUND_FRIEND_LOGIN_ALERT"}};
    return {{"Interface", {buttons, items, messages}, {"SOUND_INTERFACE01", "SOUND_REPAIR", "SOUND_LEVEL_UP01", "SOUND_TITLE01",
                                                "SOUND_OPEN_DUELWINDOW", "SOUND_START_DUEL", "SOUND_RING_EVENT_READY",
                                                "SOUND_RING_EVENT_START", "SOUND_RING_EVENT_END"}}};
}

std::string MakeToneWav(double seconds, double frequency)
{
    constexpr int rate = 22050;
    const auto frames = static_cast<std::uint32_t>(seconds * rate);
    const std::uint32_t dataBytes = frames * 2;
    std::string out = "RIFF";
    PutLittleEndian(out, 36 + dataBytes, 4);
    out += "WAVEfmt ";
    PutLittleEndian(out, 16, 4);
    PutLittleEndian(out, 1, 2);  // PCM
    PutLittleEndian(out, 1, 2);  // mono
    PutLittleEndian(out, rate, 4);
    PutLittleEndian(out, rate * 2, 4);
    PutLittleEndian(out, 2, 2);
    PutLittleEndian(out, 16, 2);
    out += "data";
    PutLittleEndian(out, dataBytes, 4);
    const double fade = std::max(1.0, 0.01 * rate);
    for (std::uint32_t i = 0; i < frames; ++i) {
        const double envelope = std::min({1.0, i / fade, (frames - i) / fade});
        const double sample = 0.25 * envelope * std::sin(2.0 * 3.14159265358979 * frequency * i / rate);
        PutLittleEndian(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(sample * 32767.0)), 2);
    }
    return out;
}

WriteSummary WriteSampleSounds(const std::filesystem::path& dataRoot, std::optional<std::filesystem::file_time_type> upToDateSince)
{
    WriteSummary summary;
    WriteSampleFile(dataRoot, std::string(Data::Sounds::kSoundFilesPath), Data::Sounds::WriteSoundFilesJson(MakeSampleSoundFiles()),
             upToDateSince, summary);
    WriteSampleFile(dataRoot, std::string(Data::Sounds::kSoundEventsPath), Data::Sounds::WriteSoundEventsJson(MakeSampleSoundEvents()),
             upToDateSince, summary);
    WriteSampleFile(dataRoot, std::string(Data::Sounds::kSoundFoldersPath), Data::Sounds::WriteSoundFoldersJson(MakeSampleSoundFolders()),
             upToDateSince, summary);
    for (const SampleSound& sound : kSounds)
        WriteSampleFile(dataRoot, sound.file, MakeToneWav(sound.seconds, sound.frequency), upToDateSince, summary);
    WriteSampleFile(dataRoot, std::string(kGameSoundFile), MakeToneWav(0.12, 330.0), upToDateSince, summary);
    return summary;
}

}  // namespace Tools::SampleData
