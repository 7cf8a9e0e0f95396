#pragma once
// Images decoded ahead of time, and the plain file read of the pipeline.
//
// The store maps a normalised path to one decoded image. Whoever decodes
// ahead puts images in (PredecodeImage); the texture pipeline takes the image
// for the wrapper file it is about to read (TakePredecodedImage) and then
// reads nothing. The store takes a lock, so decode workers and the main
// thread may use it at once; an empty store answers without locking.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Render/Textures/OzImage.h"

namespace vaar {

/// Reads, decodes (.ozj as RGB, .ozt) and stores the file at `path` (UTF-8,
/// ending in .ozj or .ozt in any case), replacing an image stored under the
/// same key. False, storing nothing, when any step fails.
bool PredecodeImage(std::string_view path);

/// Removes and returns the image stored for `path`, or none.
[[nodiscard]] std::optional<OzImage> TakePredecodedImage(std::string_view path);

/// The store's key of a path: leading separators and one "./" dropped,
/// backslashes turned into slashes, bytes lowered.
[[nodiscard]] std::string PredecodedImageKey(std::string_view path);

/// Frees every stored image.
void ForgetPredecodedImages();

[[nodiscard]] std::size_t PredecodedImageCount();

/// The whole file at `path`, read straight from the file system (relative to
/// the working folder, the data root); none when it cannot be opened or
/// read, with errno as the failed call left it.
[[nodiscard]] std::optional<std::vector<std::uint8_t>> ReadWholeFile(const std::string& path);

}  // namespace vaar
