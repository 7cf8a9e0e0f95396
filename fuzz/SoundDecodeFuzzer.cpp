// Decodes arbitrary bytes as a sound file through the audio back end: the
// bytes are a file below a temporary data root, read by miniaudio's
// resource manager through the content-store file callbacks, on miniaudio's
// null device. Loading may fail (one error line), but must not crash or
// leak; a loaded sound must play.
// Built with clang's libFuzzer; see VAAR_BUILD_FUZZERS.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "Audio/Backend/MiniAudioBackend.h"
#include "Data/Content/Content.h"

namespace {

struct Fixture {
    std::filesystem::path root;
    vaar::MiniAudioBackend backend{vaar::AudioDevice::Null};

    Fixture()
    {
        root = std::filesystem::temp_directory_path() / ("vaar-sound-fuzz-" + std::to_string(::getpid()));
        std::filesystem::create_directories(root / "Data/Sound");
        Content::Mount(root);
        if (!backend.Initialize())
            std::abort();
    }
};

Fixture& GetFixture()
{
    static Fixture fixture;
    return fixture;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Fixture& fixture = GetFixture();
    {
        std::ofstream out(fixture.root / "Data/Sound/Fuzz.wav", std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    fixture.backend.LoadSound(SOUND_CLICK01, L"Data\\Sound\\Fuzz.wav", 2, false);
    if (fixture.backend.GetChannelCount(SOUND_CLICK01) > 0) {
        if (!fixture.backend.PlaySound(SOUND_CLICK01, nullptr, false))
            std::abort();
        (void)fixture.backend.GetSoundLength(SOUND_CLICK01);
        fixture.backend.ReleaseSound(SOUND_CLICK01);
    }
    return 0;
}
