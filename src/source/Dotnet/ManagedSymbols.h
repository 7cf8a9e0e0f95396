#pragma once
// The binding point for an outside network library that would export the
// connection and request functions under fixed names: which exports the
// client expects, resolving them from a symbol source into one table, single
// lookups, and the one-time report of a missing library or function.
//
// This client carries its transport built in: start-up hands the built-in
// source to InitializeDotNetBridge, which writes the error report's library
// line, and nothing looks a symbol up. Main thread.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace DotNetBridge {

/// Where exports come from: a description and a lookup (null: no library).
struct ManagedSymbolSource {
    using Lookup = void* (*)(const char* name);
    std::string description;
    Lookup lookup = nullptr;
};

struct ManagedExport {
    const char* name;
    bool optional;
};

enum class DotNetErrorKind : std::int32_t { LibraryNotFound = 0, SymbolNotFound = 1 };

class ManagedSymbolTable {
public:
    enum Status : std::int32_t { Unresolved = 0, Resolved = 1, NoLibrary = 2, MissingExports = 3 };

    /// Resolves once; a table that is no longer Unresolved answers its status.
    Status Resolve(const ManagedSymbolSource& source, std::span<const ManagedExport> exports);
    [[nodiscard]] void* Find(std::string_view name) const;
    [[nodiscard]] bool Lists(std::string_view name) const;

    Status status = Unresolved;
    std::string library;
    std::vector<std::string> missing;
    std::unordered_map<std::string_view, void*> exports;
};

/// The source of this client: the transport is built in, no library.
[[nodiscard]] ManagedSymbolSource TargetManagedSymbolSource();
/// Every export the client expects, in the order of its groups.
[[nodiscard]] std::span<const ManagedExport> ManagedExports();
/// The process-wide table, Unresolved until someone resolves it.
[[nodiscard]] ManagedSymbolTable& ProcessManagedSymbols();
/// The address of a listed export of the resolved table, else null (logged;
/// a missing library is reported once).
[[nodiscard]] void* LookUpManagedSymbol(const char* name);
/// The first call of the process logs and shows "Network Error"; later
/// calls do nothing.
void ReportDotNetError(const char* name, DotNetErrorKind kind);
[[nodiscard]] std::string FormatSymbolNotFoundMessage(const char* name);
[[nodiscard]] std::string FormatLibraryNotFoundMessage(const std::string& path, const char* platform);

/// Forgets the reported error and resets the process table: for tests.
void ResetManagedSymbolsForTests();

extern bool g_dotnetErrorDisplayed;

}  // namespace DotNetBridge

/// Writes the error report's line naming the network library in use.
void InitializeDotNetBridge(const DotNetBridge::ManagedSymbolSource& source);
