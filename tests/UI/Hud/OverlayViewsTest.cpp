// The views of the notices, the level callout and the celebration banner:
// built at program start without loading anything, each loads its shipped
// document in both themes with its data model bound, and the notices'
// lines reach their document.

#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "HudDocumentFixture.h"
#include "Render/RmlUi/Bridge/Documents/ThemedView.h"
#include "RmlUi/Core/Context.h"
#include "RmlUi/Core/ElementDocument.h"
#include "Support/LogCapture.h"
#include "UI/Hud/LevelCallout.h"
#include "UI/Hud/Moments.h"
#include "UI/Hud/Notices.h"

namespace {

using UI::Notices::NoticeLineEntry;
using UI::Notices::NoticesRmlModel;

class OverlayViewsTest : public hud_test::HudDocumentTest, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override
    {
        HudDocumentTest::SetUp();
        Start(GetParam());
        ui.emplace("ui");  // after the start-up's own lines
    }

    void TearDown() override
    {
        UI::Notices::NoticesView().Release();
        UI::LevelCallout::CalloutView().Release();
        UI::Moments::MomentsView().Release();
        HudDocumentTest::TearDown();
    }

    /// Loads and shows the view's document; null when it did not load.
    Rml::ElementDocument* Show(UI::RmlBridge::ThemedDocuments& view) const
    {
        if (!view.Ensure())
            return nullptr;
        Rml::ElementDocument* document = view.Document(0);
        if (document != nullptr)
            document->Show(Rml::ModalFlag::None, Rml::FocusFlag::None);
        Update();
        return document;
    }

    [[nodiscard]] std::string ThemePath(const char* file) const
    {
        return "Data/Interface/RmlUi/themes/" + std::string(GetParam()) + "/" + file;
    }

    /// Warnings and errors of the UI library: sheets or bindings it could
    /// not read.
    [[nodiscard]] std::size_t LibraryComplaints() const
    {
        return ui->Count("warning", "[RmlUi]") + ui->Count("error", "[RmlUi]");
    }

    std::optional<vaar::test::LogCapture> ui;
};

TEST_P(OverlayViewsTest, NoticeLinesReachTheDocument)
{
    auto& view = UI::Notices::NoticesView();
    EXPECT_FALSE(view.IsLoaded());  // built at start, loaded only on demand
    EXPECT_EQ(view.ModelName(), "notices");
    Rml::ElementDocument* document = Show(view);
    ASSERT_NE(document, nullptr);
    EXPECT_EQ(document->GetSourceURL(), ThemePath("notices.rml"));

    SyncField(view.binder, &NoticesRmlModel::lines, "lines",
              std::vector<NoticeLineEntry>{{"Server notice", "gold"}, {"", ""}, {"The war begins", "green"}});
    SyncField(view.binder, &NoticesRmlModel::text_px, "text_px", 15.0f);
    Update();

    Rml::ElementList all;
    document->GetElementsByClassName(all, "notices-line");
    Rml::ElementList lines;  // without the list's template
    for (Rml::Element* line : all) {
        if (!line->HasAttribute("data-for"))
            lines.push_back(line);
    }
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0]->GetInnerRML(), "Server notice");
    EXPECT_TRUE(lines[0]->IsClassSet("gold"));
    EXPECT_FALSE(lines[1]->IsClassSet("gold"));
    EXPECT_EQ(lines[2]->GetInnerRML(), "The war begins");
    EXPECT_TRUE(lines[2]->IsClassSet("green"));
    EXPECT_EQ(LibraryComplaints(), 0u) << ui->Text();
}

struct OverlayCase {
    const char* model;
    const char* file;
    const char* titleId;
};

TEST_P(OverlayViewsTest, CalloutAndBannerLoadWithTheirModels)
{
    const struct {
        UI::RmlBridge::ThemedDocuments& view;
        OverlayCase expected;
    } overlays[] = {
        {UI::LevelCallout::CalloutView(), {"level_callout", "level_callout.rml", "lc_title"}},
        {UI::Moments::MomentsView(), {"moments", "moments.rml", "mo_title"}},
    };
    for (const auto& overlay : overlays) {
        SCOPED_TRACE(overlay.expected.model);
        EXPECT_FALSE(overlay.view.IsLoaded());
        EXPECT_EQ(overlay.view.ModelName(), overlay.expected.model);
        Rml::ElementDocument* document = Show(overlay.view);
        ASSERT_NE(document, nullptr);
        EXPECT_EQ(document->GetSourceURL(), ThemePath(overlay.expected.file));
        EXPECT_TRUE(static_cast<bool>(Main()->GetDataModel(overlay.expected.model)));
        ASSERT_NE(document->GetElementById(overlay.expected.titleId), nullptr);
        EXPECT_EQ(document->GetElementById(overlay.expected.titleId)->GetInnerRML(), "");  // a fresh model
    }
    EXPECT_EQ(LibraryComplaints(), 0u) << ui->Text();
}

TEST_P(OverlayViewsTest, ReleaseTakesTheModelOutOfTheContext)
{
    ASSERT_NE(Show(UI::Moments::MomentsView()), nullptr);
    UI::Moments::MomentsView().Release();
    EXPECT_FALSE(UI::Moments::MomentsView().IsLoaded());
    EXPECT_FALSE(static_cast<bool>(Main()->GetDataModel("moments")));
    // Loads again on the next demand.
    EXPECT_NE(Show(UI::Moments::MomentsView()), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Themes, OverlayViewsTest, ::testing::Values("legacy", "modern"),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

}  // namespace
