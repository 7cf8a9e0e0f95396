#pragma once
// An INI file held as its lines, read and changed key by key.
//
// The configuration is a file the player may edit by hand, and other code
// (the personal tuning section) rewrites parts of it on its own. So a change
// here touches only the line of the key it sets: comments, blank lines, line
// endings, unknown keys and other sections stay byte for byte as they were.
//
// Rules, chosen to match the INI readers that legacy code expects:
// - a header is a line "[name]" (blanks around it and around the name allowed);
// - a key line is "key=value"; key and value are trimmed of blanks;
// - lines starting with ';' or '#' are comments;
// - section and key names compare ignoring ASCII case;
// - a key given twice in a section: the first one counts; a section given
//   twice: its keys are looked up in each, first one first;
// - a UTF-8 byte-order mark before the first line is ignored.
// Texts are bytes (UTF-8 in practice); nothing is decoded or validated here.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Core::Platform {

class IniDocument {
public:
    IniDocument() = default;

    /// Reads a whole file's text. Never fails: lines that are neither header,
    /// key nor comment are kept and ignored.
    [[nodiscard]] static IniDocument Parse(std::string_view text);

    /// The value of `key` in `section`, trimmed; none when absent.
    [[nodiscard]] std::optional<std::string> Get(std::string_view section, std::string_view key) const;

    /// Sets `key` in `section`. An existing line is rewritten in place (its
    /// line ending kept); otherwise the key goes after the last non-blank line
    /// of the first such section, or into a new section at the end.
    void Set(std::string_view section, std::string_view key, std::string_view value);

    /// Removes every line of `key` in `section`. True when one was removed.
    bool Remove(std::string_view section, std::string_view key);

    /// True when a header of this section exists.
    [[nodiscard]] bool HasSection(std::string_view section) const;

    /// The whole text, ready to be written back.
    [[nodiscard]] std::string Text() const;

private:
    struct Line {
        std::string text;    // without its ending
        std::string ending;  // "\n", "\r\n" or "" for a last line without one
    };

    [[nodiscard]] std::string_view NewLine() const;
    [[nodiscard]] std::optional<std::size_t> FindKeyLine(std::string_view section, std::string_view key) const;

    std::vector<Line> m_lines;
    bool m_byteOrderMark = false;
    bool m_crlf = false;
};

}  // namespace Core::Platform
