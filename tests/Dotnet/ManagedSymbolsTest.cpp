#include "Dotnet/ManagedSymbols.h"

#include <cstring>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Core/Platform/Dialogs.h"
#include "Support/LogCapture.h"

namespace {

using DotNetBridge::ManagedSymbolSource;
using DotNetBridge::ManagedSymbolTable;

int g_anchor = 0;
const char* g_without = nullptr;  // the one name the test source lacks

bool IsOptional(const char* name)
{
    for (const auto& entry : DotNetBridge::ManagedExports()) {
        if (std::strcmp(entry.name, name) == 0)
            return entry.optional;
    }
    return false;
}

// Has every required export but `g_without`, and no optional one.
void* LookupAllRequired(const char* name)
{
    if (IsOptional(name) || (g_without != nullptr && std::strcmp(name, g_without) == 0))
        return nullptr;
    return &g_anchor;
}

class ManagedSymbolsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        DotNetBridge::ResetManagedSymbolsForTests();
        Core::Platform::SetDialogPresenter([this](const Core::Platform::ErrorDialogRequest& request) {
            dialogs.push_back(request.title + ": " + request.message);
            return Core::Platform::ErrorDialogChoice::Continue;
        });
    }
    void TearDown() override
    {
        Core::Platform::SetDialogPresenter(nullptr);
        DotNetBridge::ResetManagedSymbolsForTests();
        g_without = nullptr;
    }

    std::vector<std::string> dialogs;
    vaar::test::LogCapture dotnet{"dotnet"};
};

TEST_F(ManagedSymbolsTest, ExportListHoldsEveryGroupOnce)
{
    std::set<std::string> names;
    for (const auto& entry : DotNetBridge::ManagedExports())
        EXPECT_TRUE(names.insert(entry.name).second) << entry.name;
    for (const char* name : {"ConnectionManager_BeginConnect", "ConnectionManager_SendVoteClaimRequest",
                             "SendKeepAlive", "SendClientNeedsPatch", "SendWalkRequest", "SendHitRequest",
                             "SendTalkToNpcRequest"})
        EXPECT_TRUE(names.contains(name)) << name;
    EXPECT_STREQ(DotNetBridge::ManagedExports().front().name, "ConnectionManager_BeginConnect");
}

TEST_F(ManagedSymbolsTest, LookupBeforeResolvingAnswersNullWithoutADialog)
{
    EXPECT_EQ(DotNetBridge::LookUpManagedSymbol("SendWalkRequest"), nullptr);
    EXPECT_EQ(dotnet.CountExact("error",
                                "NET: SendWalkRequest was looked up before the network library's exports were resolved"),
              1u);
    EXPECT_TRUE(dialogs.empty());
}

TEST_F(ManagedSymbolsTest, MissingLibraryIsReportedOnce)
{
    ManagedSymbolTable& table = DotNetBridge::ProcessManagedSymbols();
    EXPECT_EQ(table.Resolve(DotNetBridge::TargetManagedSymbolSource(), DotNetBridge::ManagedExports()),
              ManagedSymbolTable::NoLibrary);
    EXPECT_EQ(DotNetBridge::LookUpManagedSymbol("SendWalkRequest"), nullptr);
    EXPECT_EQ(DotNetBridge::LookUpManagedSymbol("SendHitRequest"), nullptr);
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(dialogs[0], "Network Error: " + DotNetBridge::FormatLibraryNotFoundMessage(table.library, "Linux"));
    // Resolving again changes nothing.
    EXPECT_EQ(table.Resolve({"elsewhere", &LookupAllRequired}, DotNetBridge::ManagedExports()),
              ManagedSymbolTable::NoLibrary);
}

TEST_F(ManagedSymbolsTest, OptionalExportsMayBeMissing)
{
    ManagedSymbolTable& table = DotNetBridge::ProcessManagedSymbols();
    EXPECT_EQ(table.Resolve({"test library", &LookupAllRequired}, DotNetBridge::ManagedExports()),
              ManagedSymbolTable::Resolved);
    EXPECT_EQ(DotNetBridge::LookUpManagedSymbol("SendWalkRequest"), &g_anchor);
    EXPECT_EQ(DotNetBridge::LookUpManagedSymbol("ConnectionManager_GetLibraryVersion"), nullptr);
    EXPECT_EQ(dotnet.CountExact("error", "NET: ConnectionManager_GetLibraryVersion is in no export list "
                                         "(Dotnet/ManagedSymbols)"),
              1u);
    EXPECT_TRUE(dialogs.empty());
}

TEST_F(ManagedSymbolsTest, MissingRequiredExportsAreLoggedByName)
{
    g_without = "SendWalkRequest";
    ManagedSymbolTable& table = DotNetBridge::ProcessManagedSymbols();
    EXPECT_EQ(table.Resolve({"test library", &LookupAllRequired}, DotNetBridge::ManagedExports()),
              ManagedSymbolTable::MissingExports);
    EXPECT_EQ(table.missing, std::vector<std::string>{"SendWalkRequest"});
    EXPECT_EQ(dotnet.CountExact("error", "NET: test library has no export SendWalkRequest"), 1u);
    EXPECT_TRUE(table.exports.empty());
    EXPECT_EQ(DotNetBridge::LookUpManagedSymbol("SendHitRequest"), nullptr);
    EXPECT_TRUE(dialogs.empty());
}

TEST_F(ManagedSymbolsTest, MessagesAndTheFirstReportOnly)
{
    EXPECT_EQ(DotNetBridge::FormatSymbolNotFoundMessage(nullptr),
              "Network library loaded but function unknown not found. Version mismatch?");
    EXPECT_EQ(DotNetBridge::FormatLibraryNotFoundMessage("lib/x.so", nullptr),
              "Network library not found at lib/x.so. Build ClientLibrary for Unknown or check build docs.");
    DotNetBridge::ReportDotNetError("SendHello", DotNetBridge::DotNetErrorKind::SymbolNotFound);
    DotNetBridge::ReportDotNetError("SendHello", DotNetBridge::DotNetErrorKind::SymbolNotFound);
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(dialogs[0], "Network Error: Network library loaded but function SendHello not found. Version mismatch?");
    EXPECT_EQ(dotnet.Count("error", "Version mismatch"), 1u);
}

}  // namespace
