#pragma once
// Small value types shared by the content store and its callers.

#include <cstdint>
#include <memory>
#include <string>

struct SDL_IOStream;

namespace Content {

/// One direct entry of a folder listing.
struct Entry {
    std::string name;          // UTF-8, as stored on disk
    bool isDirectory = false;  // symbolic links followed
};

/// What Probe found at a path.
enum class ProbeResult : std::int32_t { Nothing = 0, File = 1, Folder = 2, Other = 3 };

/// State of a data pack asked for with RequestPack.
struct PackStatus {
    std::int32_t state = 0;  // 0 ready, 1 coming, 2 failed
    float progress = 1.0f;   // 0..1
    std::string error;       // empty unless failed
};

/// Where packs come from once the asset downloader exists; without one,
/// every pack is ready.
class IPackSource {
public:
    virtual ~IPackSource() = default;
    /// Asks for a pack by name; called on the caller's thread.
    [[nodiscard]] virtual PackStatus Request(const std::string& name) = 0;
};

/// Deleter of the streams OpenIO returns.
struct StreamCloser {
    void operator()(SDL_IOStream* stream) const;
};

using Stream = std::unique_ptr<SDL_IOStream, StreamCloser>;

}  // namespace Content
