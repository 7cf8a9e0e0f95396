#include "Data/Content/ContentStore.h"

#include <ostream>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include <SDL3/SDL_thread.h>
#include <gtest/gtest.h>

#include "Support/TempFolder.h"

namespace {

using Content::ProbeResult;

class ContentStoreTest : public ::testing::Test {
protected:
    ContentStoreTest()
    {
        m_root.Write("Data/Local/Credit.bmd", "credits");
        m_root.Write("Data/Interface/RmlUi/themes/modern/base.rcss", "body {}");
        m_root.Write("Data/Empty.txt", "");
        m_root.Write("top.txt", "top");
    }

    vaar::test::TempFolder m_root{"vaar-content"};
};

struct LookupCase {
    const char* name;
    std::string_view path;
    const char* expected;  // null: not readable
};

void PrintTo(const LookupCase& c, std::ostream* os) { *os << c.name << " (" << c.path << ")"; }

class ContentStoreLookupTest : public ContentStoreTest, public ::testing::WithParamInterface<LookupCase> {};

TEST_P(ContentStoreLookupTest, ReadsThroughTheCaseFoldingLookup)
{
    const LookupCase& c = GetParam();
    Content::Store store(m_root.Path());
    std::string error;
    const auto bytes = store.ReadFile(std::string(c.path), &error);
    if (c.expected == nullptr) {
        EXPECT_FALSE(bytes.has_value()) << "path " << c.path << " read " << bytes.value_or("");
        EXPECT_FALSE(error.empty());
    } else {
        ASSERT_TRUE(bytes.has_value()) << "path " << c.path << ": " << error;
        EXPECT_EQ(*bytes, c.expected);
    }
}

const LookupCase kLookupCases[] = {
    {"Exact", "Data/Local/Credit.bmd", "credits"},
    {"MixedCase", "data/LOCAL/credit.BMD", "credits"},
    {"Backslashes", "Data\\Local\\credit.bmd", "credits"},
    {"DotNamesSkipped", "./Data/./Local//Credit.bmd", "credits"},
    {"DeepMixedCase", "DATA/interface/rmlui/THEMES/Modern/BASE.rcss", "body {}"},
    {"EmptyFile", "data/empty.TXT", ""},
    {"Missing", "Data/Local/None.bmd", nullptr},
    {"FolderIsNotAFile", "Data/Local", nullptr},
    {"ClimbOut", "../outside.txt", nullptr},
    {"ClimbOutThroughAFolder", "Data/../../outside.txt", nullptr},
    {"ClimbOutWithBackslashes", "Data\\..\\..\\outside.txt", nullptr},
    {"ClimbInsideIsRefusedToo", "Data/../top.txt", nullptr},
    {"ZeroByteInName", std::string_view("top.txt\0.png", 12), nullptr},
};

INSTANTIATE_TEST_SUITE_P(Cases, ContentStoreLookupTest, ::testing::ValuesIn(kLookupCases),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(ContentStoreTest, NothingOutsideTheRootIsReachedByRelativeNames)
{
    vaar::test::TempFolder outside{"vaar-outside"};
    outside.Write("secret.txt", "secret");
    Content::Store store(m_root.Path());
    const std::string climb = "../" + outside.Path().filename().string() + "/secret.txt";
    EXPECT_FALSE(store.ReadFile(climb).has_value());
    EXPECT_FALSE(store.ReadFile("Data\\..\\..\\" + outside.Path().filename().string() + "\\secret.txt").has_value());
    EXPECT_EQ(store.Probe(climb), ProbeResult::Nothing);
    EXPECT_TRUE(store.ListFolder("..").empty());
}

TEST_F(ContentStoreTest, AbsolutePathsGoToDiskOnlyInsideAllowedFolders)
{
    vaar::test::TempFolder outside{"vaar-outside"};
    outside.Write("Config.ini", "x=1");
    Content::Store store(m_root.Path());
    EXPECT_EQ(store.ReadFile(m_root.Path() / "top.txt").value_or(""), "top");
    std::string error;
    EXPECT_FALSE(store.ReadFile(outside.Path() / "Config.ini", &error).has_value());
    EXPECT_NE(error.find("refused"), std::string::npos) << error;
    EXPECT_EQ(store.Probe(outside.Path() / "Config.ini"), ProbeResult::Nothing);
    EXPECT_FALSE(store.ReadFile(m_root.Path() / ".." / outside.Path().filename() / "Config.ini").has_value());
    EXPECT_FALSE(store.ReadFile("/etc/passwd").has_value());
    EXPECT_TRUE(store.ListFolder("/etc").empty());

    store.AllowFolder(outside.Path());
    EXPECT_EQ(store.ReadFile(outside.Path() / "Config.ini").value_or(""), "x=1");
    // Disk paths are not case-folded.
    EXPECT_FALSE(store.ReadFile(outside.Path() / "config.ini").has_value());
    EXPECT_EQ(store.Probe(outside.Path() / "Config.ini"), ProbeResult::File);
    EXPECT_EQ(store.Probe(outside.Path()), ProbeResult::Folder);
    EXPECT_EQ(store.Probe(outside.Path() / "none"), ProbeResult::Nothing);
}

TEST_F(ContentStoreTest, ProbeTellsFilesFromFolders)
{
    Content::Store store(m_root.Path());
    EXPECT_EQ(store.Probe("data/local/credit.bmd"), ProbeResult::File);
    EXPECT_EQ(store.Probe("DATA\\LOCAL"), ProbeResult::Folder);
    EXPECT_EQ(store.Probe("Data/Nothing"), ProbeResult::Nothing);
    EXPECT_EQ(store.Probe(""), ProbeResult::Folder);
}

TEST_F(ContentStoreTest, ListFolderGivesDirectEntriesSortedByName)
{
    m_root.Write("Data/b.txt", "b");
    m_root.Write("Data/A.txt", "a");
    Content::Store store(m_root.Path());
    const auto entries = store.ListFolder("data");
    std::vector<std::string> names;
    for (const auto& entry : entries)
        names.push_back(entry.name + (entry.isDirectory ? "/" : ""));
    EXPECT_EQ(names, (std::vector<std::string>{"A.txt", "Empty.txt", "Interface/", "Local/", "b.txt"}));
    EXPECT_TRUE(store.ListFolder("Data/Missing").empty());
    EXPECT_TRUE(store.ListFolder("Data/A.txt").empty());
}

TEST_F(ContentStoreTest, RefreshMakesNewFilesVisibleToCaseFoldedLookups)
{
    Content::Store store(m_root.Path());
    ASSERT_TRUE(store.ReadFile("data/local/credit.bmd").has_value());
    m_root.Write("Data/Local/New.txt", "new");
    // The exact name is always found on disk ...
    EXPECT_TRUE(store.ReadFile("Data/Local/New.txt").has_value());
    // ... a folded one only once the cached listing is forgotten.
    EXPECT_FALSE(store.ReadFile("data/local/new.txt").has_value());
    store.Refresh();
    EXPECT_EQ(store.ReadFile("data/local/new.txt").value_or(""), "new");
}

TEST_F(ContentStoreTest, MissingRootHoldsNothing)
{
    Content::Store store(m_root.Path() / "absent");
    EXPECT_FALSE(store.ReadFile("top.txt").has_value());
    EXPECT_EQ(store.Probe("top.txt"), ProbeResult::Nothing);
    EXPECT_TRUE(store.ListFolder("").empty());
}

TEST_F(ContentStoreTest, ConcurrentReadsAndRefreshesAgree)
{
    Content::Store store(m_root.Path());
    std::vector<std::thread> threads;
    std::vector<int> failures(8, 0);
    for (int t = 0; t < 8; ++t) {
        threads.emplace_back([&store, &failures, t] {
            for (int i = 0; i < 200; ++i) {
                if (t == 0 && i % 10 == 0)
                    store.Refresh();
                if (store.ReadFile("DATA/local/CREDIT.bmd").value_or("") != "credits")
                    ++failures[static_cast<std::size_t>(t)];
            }
            // The store reaches SDL, which keeps per-thread data for threads
            // it did not create until they hand it back.
            SDL_CleanupTLS();
        });
    }
    for (auto& thread : threads)
        thread.join();
    EXPECT_EQ(failures, std::vector<int>(8, 0));
}

class CountingPackSource : public Content::IPackSource {
public:
    Content::PackStatus Request(const std::string& name) override
    {
        ++requests;
        if (name == "broken")
            return Content::PackStatus{2, 0.0f, "broken: checksum mismatch"};
        if (requests < 2)
            return Content::PackStatus{1, 0.5f, ""};
        return Content::PackStatus{};
    }
    int requests = 0;
};

TEST_F(ContentStoreTest, PacksAreReadyWithoutASourceAndRefreshOnFirstDelivery)
{
    Content::Store store(m_root.Path());
    EXPECT_EQ(store.RequestPack("maps").state, 0);
    EXPECT_FLOAT_EQ(store.RequestPack("maps").progress, 1.0f);

    auto source = std::make_shared<CountingPackSource>();
    store.SetPackSource(source);
    ASSERT_TRUE(store.ReadFile("TOP.txt").has_value());  // caches the root listing
    m_root.Write("Maps/World1.map", "w");
    EXPECT_EQ(store.RequestPack("maps").state, 1);
    EXPECT_FALSE(store.ReadFile("maps/world1.MAP").has_value());
    EXPECT_EQ(store.RequestPack("maps").state, 0);
    EXPECT_EQ(store.ReadFile("maps/world1.MAP").value_or(""), "w");

    const auto broken = store.RequestPack("broken");
    EXPECT_EQ(broken.state, 2);
    EXPECT_EQ(broken.error, "broken: checksum mismatch");
}

}  // namespace
