#pragma once
// What the error report header and diagnostics say about the machine.

#include <cstdint>
#include <string>

namespace Core::Platform {

/// The distribution's name from /etc/os-release (PRETTY_NAME, else NAME), or
/// "Linux" when it cannot be read. Built once.
[[nodiscard]] const std::string& GetOSDistroName();

/// Distribution plus kernel release and machine ("Debian GNU/Linux 12
/// (bookworm), Linux 6.1.0 x86_64"); "Unknown OS" when the kernel data cannot
/// be read. Built once.
[[nodiscard]] const std::wstring& GetOSVersionString();

/// The processor's brand text, trimmed; may be empty. Built once.
[[nodiscard]] const std::string& GetProcessorName();

/// Installed memory in MiB as SDL reports it.
[[nodiscard]] std::int32_t GetSystemMemoryMB();

}  // namespace Core::Platform
