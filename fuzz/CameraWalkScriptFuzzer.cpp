// Feeds arbitrary bytes to the camera walk script reader. Nothing may crash
// or read past the end; the records read are whole ones, never more than the
// bytes hold; a sound script writes back to the same bytes it was read from
// (less any bytes after its last record). Built with clang's libFuzzer; see
// VAAR_BUILD_FUZZERS.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>

#include "Scenes/Cameras/CameraWalkScript.h"

namespace {

void Check(bool condition)
{
    if (!condition)
        std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace Scenes::Cameras;  // NOLINT(google-build-using-namespace)
    const std::span<const std::uint8_t> bytes(data, size);
    const CameraWalkScriptRead read = ReadCameraWalkScript(bytes);
    const std::size_t held = size < 8 ? 0 : (size - 8) / kCameraWayPointBytes;
    Check(read.wayPoints.size() <= held);
    if (!read.complete)
        return 0;
    const std::string written = WriteCameraWalkScript(read.wayPoints);
    Check(written.size() <= size);
    Check(written == std::string(reinterpret_cast<const char*>(data), written.size()));
    return 0;
}
