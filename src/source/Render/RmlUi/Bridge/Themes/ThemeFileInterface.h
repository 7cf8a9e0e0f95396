#pragma once
// The library's file access through the themes: a path inside a theme
// folder is read from the nearest level of that theme's chain that holds
// it, and a theme style sheet (".rcss") has its token(name) references
// replaced by the theme's token values before the library parses it, so a
// derived theme re-colours its base's sheets by overriding tokens alone.
//
// The library reads whole files through LoadFile; Open/Read/Seek/Tell/
// Close serve callers that read piecewise. A handle is the address of an
// open record, owned until Close. Main thread only.

#include <cstddef>
#include <cstdint>
#include <string>

#include "RmlUi/Core/FileInterface.h"

namespace UI::RmlBridge {

class ThemeFileInterface final : public Rml::FileInterface {
public:
    using Handle = std::uintptr_t;

    ThemeFileInterface() = default;
    ~ThemeFileInterface() override = default;

    /// The whole (substituted) file; 0 when it cannot be read.
    [[nodiscard]] Handle Open(const std::string& path);
    void Close(Handle file);
    std::size_t Read(void* buffer, std::size_t size, Handle file);
    /// origin 0 start, 1 current, 2 end; false (position kept) outside the file.
    bool Seek(Handle file, long offset, int origin);
    [[nodiscard]] std::size_t Tell(Handle file);

    [[nodiscard]] bool LoadFile(const Rml::String& path, Rml::String& out) override;
};

/// `text` with every token(name) replaced by the value of the theme in
/// `themeFolder`; a missing token is reported once naming `sheetPath` and
/// becomes empty.
[[nodiscard]] std::string SubstituteTokens(const std::string& text, const std::string& themeFolder,
                                           const std::string& sheetPath);

}  // namespace UI::RmlBridge
