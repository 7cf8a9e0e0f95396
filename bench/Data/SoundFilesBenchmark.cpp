// Reading a sound file table of 977 entries against the JSON library's own
// parse of the same bytes (what checking every entry and resolving its
// SOUND_ name costs on top of parsing), and the cost of one PlayBuffer on
// miniaudio's null device: the call that game code makes many times a frame.

#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include "Audio/Backend/MiniAudioBackend.h"
#include "Audio/DSPlaySound.h"
#include "Audio/Ids/SoundIds.h"
#include "Data/Content/Content.h"
#include "Data/Sounds/SoundFilesJson.h"

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>

namespace {

using Data::Sounds::SoundFile;

std::string FullSoundTable()
{
    std::vector<SoundFile> files;
    const auto names = Audio::SoundIds::Names();
    for (int i = 0; i < 977; ++i) {
        const auto& named = names[static_cast<std::size_t>(i) % names.size()];
        SoundFile record;
        record.idName = std::string(named.name);
        record.id = named.id;
        record.file = "Data/Sound/Bench/Sound" + std::to_string(i) + ".wav";
        record.channels = 1 + i % 4;
        record.spatial = i % 3 == 0;
        if (i % 2 == 0)
            record.type = Audio::SoundKind::Effect;
        files.push_back(std::move(record));
    }
    return Data::Sounds::WriteSoundFilesJson(files);
}

void BM_SoundFilesRead(benchmark::State& state)
{
    const std::string text = FullSoundTable();
    for (auto _ : state) {
        std::vector<SoundFile> files;
        std::vector<Data::Items::ItemDataIssue> issues;
        Data::Sounds::ReadSoundFilesJson(text, "SoundFiles.json", files, issues);
        benchmark::DoNotOptimize(files.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_SoundFilesRead);

void BM_SoundFilesRawParse(benchmark::State& state)
{
    const std::string text = FullSoundTable();
    for (auto _ : state) {
        auto document = nlohmann::ordered_json::parse(text, nullptr, false);
        benchmark::DoNotOptimize(document);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_SoundFilesRawParse);

std::string ToneWav(int frames)
{
    std::string out = "RIFF";
    auto put = [&out](std::uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i)
            out.push_back(static_cast<char>((value >> (8 * i)) & 0xFFu));
    };
    put(36 + frames * 2, 4);
    out += "WAVEfmt ";
    put(16, 4);
    put(1, 2);
    put(1, 2);
    put(8000, 4);
    put(16000, 4);
    put(2, 2);
    put(16, 2);
    out += "data";
    put(static_cast<std::uint32_t>(frames * 2), 4);
    for (int i = 0; i < frames; ++i)
        put(static_cast<std::uint16_t>(static_cast<std::int16_t>(8000.0 * std::sin(i * 0.3))), 2);
    return out;
}

// A four-channel sound of 0.1 s: most requests find their channel still
// busy and are dropped, as in a frame that asks for a sound many times.
void BM_PlayBufferNullDevice(benchmark::State& state)
{
    const auto root = std::filesystem::temp_directory_path() / "vaar-bench-audio";
    std::filesystem::create_directories(root / "Data/Sound");
    std::ofstream(root / "Data/Sound/Bench.wav", std::ios::binary) << ToneWav(800);
    Content::Mount(root);
    vaar::MiniAudioBackend backend(vaar::AudioDevice::Null);
    if (!backend.Initialize()) {
        state.SkipWithError("no null device");
        return;
    }
    g_platformAudio = &backend;
    LoadWaveFile(SOUND_CLICK01, L"Data\\Sound\\Bench.wav", 4, false);
    for (auto _ : state)
        benchmark::DoNotOptimize(PlayBuffer(SOUND_CLICK01));
    g_platformAudio = nullptr;
    ReleaseBuffer(SOUND_CLICK01);
    backend.Shutdown();
    Content::Unmount();
    std::filesystem::remove_all(root);
}
BENCHMARK(BM_PlayBufferNullDevice);

}  // namespace
