#include "Dotnet/ManagedSymbols.h"

#include <spdlog/spdlog.h>

#include "Core/Platform/Dialogs.h"
#include "Core/Platform/ErrorReport.h"
#include "Core/Utilities/Log/Log.h"

namespace DotNetBridge {

bool g_dotnetErrorDisplayed = false;

namespace {

constexpr const char* kChannel = "dotnet";

ManagedSymbolTable& Table()
{
    static ManagedSymbolTable table;
    return table;
}

}  // namespace

ManagedSymbolTable::Status ManagedSymbolTable::Resolve(const ManagedSymbolSource& source,
                                                       std::span<const ManagedExport> list)
{
    if (status != Unresolved)
        return status;
    library = source.description;
    if (source.lookup == nullptr) {
        status = NoLibrary;
        return status;
    }
    std::unordered_map<std::string_view, void*> found;
    for (const ManagedExport& entry : list) {
        if (void* address = source.lookup(entry.name)) {
            found.emplace(entry.name, address);
            continue;
        }
        if (entry.optional)
            continue;
        vaar::log::Get(kChannel)->error("NET: {} has no export {}", library, entry.name);
        missing.emplace_back(entry.name);
    }
    if (missing.empty()) {
        exports = std::move(found);
        status = Resolved;
    } else {
        status = MissingExports;
    }
    return status;
}

void* ManagedSymbolTable::Find(std::string_view name) const
{
    const auto it = exports.find(name);
    return it == exports.end() ? nullptr : it->second;
}

bool ManagedSymbolTable::Lists(std::string_view name) const
{
    return exports.contains(name);
}

ManagedSymbolSource TargetManagedSymbolSource()
{
    return {"built-in transport (no network library)", nullptr};
}

ManagedSymbolTable& ProcessManagedSymbols()
{
    return Table();
}

void* LookUpManagedSymbol(const char* name)
{
    ManagedSymbolTable& table = Table();
    const std::string_view wanted = name != nullptr ? name : "";
    switch (table.status) {
    case ManagedSymbolTable::Resolved:
        if (table.Lists(wanted))
            return table.Find(wanted);
        vaar::log::Get(kChannel)->error("NET: {} is in no export list (Dotnet/ManagedSymbols)", wanted);
        return nullptr;
    case ManagedSymbolTable::Unresolved:
        vaar::log::Get(kChannel)->error("NET: {} was looked up before the network library's exports were resolved",
                                        wanted);
        return nullptr;
    case ManagedSymbolTable::NoLibrary:
        ReportDotNetError(nullptr, DotNetErrorKind::LibraryNotFound);
        return nullptr;
    default:
        return nullptr;
    }
}

void ReportDotNetError(const char* name, DotNetErrorKind kind)
{
    if (g_dotnetErrorDisplayed)
        return;
    g_dotnetErrorDisplayed = true;
    const std::string message = kind == DotNetErrorKind::SymbolNotFound
                                    ? FormatSymbolNotFoundMessage(name)
                                    : FormatLibraryNotFoundMessage(Table().library, "Linux");
    vaar::log::Get(kChannel)->error("NET: {}", message);
    Core::Platform::ShowError("Network Error", message);
}

std::string FormatSymbolNotFoundMessage(const char* name)
{
    return std::string("Network library loaded but function ") + (name != nullptr ? name : "unknown") +
           " not found. Version mismatch?";
}

std::string FormatLibraryNotFoundMessage(const std::string& path, const char* platform)
{
    return "Network library not found at " + path + ". Build ClientLibrary for " +
           (platform != nullptr ? platform : "Unknown") + " or check build docs.";
}

void ResetManagedSymbolsForTests()
{
    Table() = ManagedSymbolTable{};
    g_dotnetErrorDisplayed = false;
}

}  // namespace DotNetBridge

void InitializeDotNetBridge(const DotNetBridge::ManagedSymbolSource& /*source*/)
{
    g_ErrorReport.Write(L"ClientLibrary\t\t: built-in transport\r\n");
}
