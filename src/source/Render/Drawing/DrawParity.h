#pragma once
// The draw parity check: does drawing the world through the deferred draws
// issue the same draws, in the same state, as drawing it directly?
//
// A developer diagnostic calls RequestDrawParity. The world scene's world
// draw takes the request (TakeDrawParityRequest) at its start, draws the
// world twice more into fresh draw call logs (first directly, then with the
// world draws recorded for later, or directly again when the request says
// so), and hands both logs' lines to ReportDrawParity, which keeps the
// comparison as the last report (LastDrawParityReport). Nothing here logs or
// shows anything, and nothing in the client requests a check by itself.
// Main thread only; the state is process-wide and unsynchronised.

#include <cstdint>
#include <string>
#include <vector>

namespace Render::Drawing {

struct DrawParityReport {
    bool valid = false;  // a check has been reported
    bool later = true;   // the second pass recorded world draws for later
    std::uint64_t directLines = 0;
    std::uint64_t laterLines = 0;
    /// Position of the first differing line: the number of equal leading lines.
    std::uint64_t firstDifference = 0;
    /// The lines at firstDifference; empty where a log has no line there.
    std::string directLine;
    std::string laterLine;
    /// Line occurrences one log has beyond the other, over all distinct lines.
    std::int64_t directOnly = 0;
    std::int64_t laterOnly = 0;
    /// Up to five such lines each, in byte order.
    std::vector<std::string> directOnlySamples;
    std::vector<std::string> laterOnlySamples;
};

/// Asks the next world draw for a check; `later` chooses whether its second
/// pass records world draws for later. A second request before the check
/// only overwrites `later`.
void RequestDrawParity(bool later);

/// Writes the requested `later` value (also when nothing is pending) and
/// answers whether a check was pending, which it clears.
[[nodiscard]] bool TakeDrawParityRequest(bool& later);

/// Compares the two passes' lines and keeps the result as the last report.
void ReportDrawParity(const std::vector<std::string>& direct, const std::vector<std::string>& later);

/// The last report; the reference stays valid, its contents change with the
/// next report.
[[nodiscard]] const DrawParityReport& LastDrawParityReport();

/// Back to the start-up state: nothing pending, `later` true, no report.
void ResetDrawParityForTests();

}  // namespace Render::Drawing
