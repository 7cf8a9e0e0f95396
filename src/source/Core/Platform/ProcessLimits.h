#pragma once
// Process-wide set-up done once at start-up.

#include <string>

namespace Core::Platform {

/// Lets character classes follow the user's locale while numbers are always
/// read and written with '.': LC_ALL from the environment, LC_NUMERIC "C".
/// Call once before any data file is read.
void ApplyProcessLocale();

/// Raises the soft open-file limit to the hard limit. Returns the soft limit
/// in force afterwards, or -1 when it cannot be read.
long RaiseOpenFileLimit();

/// One line for log lines about file trouble: "fds <count> (<kinds>), limit
/// <soft limit>", counting this process's open descriptors by kind.
[[nodiscard]] std::string DescribeOpenFileDescriptors();

}  // namespace Core::Platform

namespace vaar::platform {
using Core::Platform::DescribeOpenFileDescriptors;
}
