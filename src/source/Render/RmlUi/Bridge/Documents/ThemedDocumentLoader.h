#pragma once
// Loads a window document from the active theme: the file that the theme
// or its nearest base provides, else the path as given, handed to the
// library under the themed source URL (so that its relative references
// resolve inside the theme), then marked for crisp text, sized for native
// text and given its stacking depth and scene. Failures are reported and
// give null. Main thread only.

#include <string>

namespace Rml {
class Context;
class ElementDocument;
}  // namespace Rml

namespace UI::RmlBridge {

/// kThemesFolder + theme + "/" + file name.
[[nodiscard]] std::string ThemedDocumentSourceUrl(const char* fileName, const std::string& theme);
/// The text after the last "/" (the whole path without one).
[[nodiscard]] std::string DocumentFileName(const std::string& path);
/// Every occurrence of `find` replaced, scanning on after each replacement.
[[nodiscard]] std::string ReplaceAll(std::string text, const std::string& find, const std::string& replacement);

class ThemedDocumentLoader {
public:
    /// Null without an active theme, when nothing can be read, or when the
    /// library cannot parse the text. `find` (when not empty) is replaced by
    /// `replacement` throughout the text first.
    static Rml::ElementDocument* Load(Rml::Context* context, const char* path, const std::string& find,
                                      const std::string& replacement);
    static Rml::ElementDocument* Load(Rml::Context* context, const char* path);
};

}  // namespace UI::RmlBridge
