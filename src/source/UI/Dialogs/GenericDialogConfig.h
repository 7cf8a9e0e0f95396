#pragma once
// What a generic dialog shows: its button texts, an optional title and its
// lines, each of which can be marked to show red and bold.

#include <string>
#include <vector>

namespace vaar::ui::window {

struct GenericDialogConfig {
    struct Line {
        std::wstring text;
        /// Shows the line red and bold.
        bool redBold = false;
    };

    std::wstring okText = L"OK";
    std::wstring cancelText = L"Cancel";
    /// Empty: no title.
    std::wstring title;
    std::vector<Line> lines;
};

}  // namespace vaar::ui::window
