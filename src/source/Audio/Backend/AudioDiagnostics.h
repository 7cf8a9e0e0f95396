#pragma once
// Figures of the audio back end for diagnostics and the error report.

#include <cstdint>
#include <string>
#include <vector>

namespace vaar {

struct AudioDiagnostics {
    std::uint64_t soundStarts = 0;  ///< successful channel starts since construction
    bool musicPlaying = false;      ///< a track is open and playing
    double musicSeconds = 0.0;      ///< the track's position in seconds, 0 when unknown
};

/// The figures of g_platformAudio when it is a MiniAudioBackend; zeros and
/// false otherwise.
[[nodiscard]] AudioDiagnostics GetAudioDiagnostics();

/// The names of the playback devices in the order miniaudio lists them;
/// empty when the library cannot start or list them.
[[nodiscard]] std::vector<std::string> GetAudioDeviceNames();

}  // namespace vaar
