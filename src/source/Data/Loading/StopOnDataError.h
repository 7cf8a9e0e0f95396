#pragma once
// The fatal stop of the start-up data loaders.

#include <string_view>

/// Writes `message` to the error report and shows it as the run's fatal
/// error titled `title` (logged on `core`, shown once, quit requested), then
/// returns so that the caller can unwind. UTF-8 texts. Main thread.
void StopOnDataError(std::string_view title, std::string_view message);
