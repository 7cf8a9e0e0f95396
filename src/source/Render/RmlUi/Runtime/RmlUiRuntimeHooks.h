#pragma once
// The client's callbacks into the UI runtime, filled before Create. Any
// member may be empty; the runtime then uses the default named beside it.

#include <functional>
#include <memory>
#include <string>

namespace Rml {
class Context;
class FileInterface;
}  // namespace Rml

struct RmlUiRuntimeHooks {
    /// A context's density-independent pixel ratio for its size (1).
    std::function<float(int width, int height)> densityRatio;
    /// Right after a context's ratio was set (nothing).
    std::function<void(Rml::Context*)> afterScale;
    /// Registers the motion plugin once the library runs, before any
    /// context exists (nothing).
    std::function<void()> installMotion;
    /// Last step of a successful Create (nothing).
    std::function<void()> afterCreate;
    /// First step of Destroy (nothing).
    std::function<void()> beforeDestroy;
    /// Each Update, before anything touches the contexts (nothing).
    std::function<void()> beforeUpdate;
    /// After each context's update, main then debug (nothing).
    std::function<void(Rml::Context*)> afterUpdate;
    /// Answers image sources that are not files; true when it did, with a
    /// texture owned by whoever made it (every source is a file).
    std::function<bool(const std::string& source, void*& texture, int& width, int& height)> resolveImageSource;
    /// Turns an image source into a file path (the source is the path).
    std::function<std::string(const std::string& source)> resolveTexturePath;
    /// The library's file access (its own).
    std::function<std::unique_ptr<Rml::FileInterface>()> createFileInterface;
};

/// A font family shipped as a regular and a bold file.
struct BundledFont {
    const char* family;
    const char* regularPath;
    const char* boldPath;
};

inline constexpr BundledFont kNotoSansTcFont{"Noto Sans TC", "fonts/NotoSansTC-Regular.otf",
                                             "fonts/NotoSansTC-Bold.otf"};
inline constexpr BundledFont kNotoSansScFont{"Noto Sans SC", "fonts/NotoSansSC-Regular.otf",
                                             "fonts/NotoSansSC-Bold.otf"};
