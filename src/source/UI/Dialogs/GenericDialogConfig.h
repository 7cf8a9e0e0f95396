#pragma once
// The settings of one generic modal dialog: its buttons and their
// handlers, the title and lines, an optional input, item preview or
// portrait, and the key under which an outside answer may resolve it. A new
// record holds the defaults: only an "OK" button, whose result (0) Escape
// also gives while no cancel button is shown. Records are moved into the
// dialog that shows them; a shown dialog owns its handlers.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Gameplay/CharacterStats/ItemRecord.h"

namespace vaar::ui::window {

struct GenericDialogConfig {
    struct Line {
        std::wstring text;
        bool bold = false;
        /// Packed 0xAABBGGRR; 0 is the dialog's default colour.
        std::uint64_t colour = 0;
    };
    /// A text or keypad input of the dialog (kind 1 is the keypad).
    struct Input {
        int kind = 0;
        std::wstring text;
    };

    std::wstring primaryLabel = L"OK";            ///< result 0
    std::optional<std::wstring> secondaryLabel;  ///< result 1; no button when empty
    bool showCancel = false;                      ///< Escape answers cancel only when shown
    std::wstring cancelLabel = L"Cancel";         ///< result 2
    std::vector<Line> lines;
    /// Empty: no title.
    std::wstring title;
    int severity = 0;  ///< 0 plain, 1 warning, 2 error
    std::optional<Input> input;
    tagITEM item{};
    bool showItem = false;
    /// A 2D portrait: its image text and placement (0 over the panel, 1 beside it).
    std::optional<std::pair<std::wstring, int>> portrait;
    bool tallPanel = false;
    std::function<void()> onPrimary;
    std::function<void()> onSecondary;
    std::function<void()> onCancel;
    /// When set and false for a result, the dialog closes without a handler.
    std::function<bool(int result)> resultFilter;
    std::string answerKey;
    bool phonePicker = false;
};

}  // namespace vaar::ui::window
