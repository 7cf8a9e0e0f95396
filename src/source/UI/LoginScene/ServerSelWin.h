#pragma once
// The login scene's server list (interface id 113): the groups of the
// connect server's list as a column of buttons and, for the chosen group,
// its servers, each with its button colour, load text and ten-segment load
// bar. Picking a server hides the list and asks the connect server for its
// address (reconnecting first when needed); a full server is refused with
// message 99. The buttons are laid out over the still title picture for
// every window size and scale, and the window takes the mouse over them.
//
// Document "server_select.rml", data model "server_select". The list
// answer shows it through UI::LoginScene::ServerListReceived. Main thread.

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Data/ServerList/LoadBars.h"
#include "Data/ServerList/ServerColors.h"
#include "UI/WindowKit/PlainWindow.h"

class CServerGroup;
class CServerInfo;

namespace Rml {
class DataModelConstructor;
class ElementDocument;
}  // namespace Rml

namespace vaar::ui::window {

class CServerSelWin : public CPlainWindow {
public:
    static constexpr int kMaxGroupButtons = 20;

    struct ColorEntry {
        bool gray = false;
        bool orange = false;
        bool silver = false;
        std::string style;
        bool operator==(const ColorEntry&) const = default;
    };
    struct SegmentEntry {
        std::string lit;
        std::string color;
        bool operator==(const SegmentEntry&) const = default;
    };
    struct GroupEntry {
        std::string label;
        int btn_pos = -1;
        bool checked = false;
        bool operator==(const GroupEntry&) const = default;
    };
    struct ServerEntry {
        std::string label;
        std::string load_text;
        int index = 0;
        ColorEntry color;
        ColorEntry load_color;
        bool load_bold = false;
        bool load_italic = false;
        bool load_slant = false;
        std::vector<SegmentEntry> segments;
        std::string empty_style;
        int text_from = 0;
        int text_to = 0;
        bool operator==(const ServerEntry&) const = default;
    };
    struct LoadSizerEntry {
        std::string text;
        bool bold = false;
        bool italic = false;
        bool operator==(const LoadSizerEntry&) const = default;
    };
    struct ServerSelRmlModel {
        std::vector<GroupEntry> groups;
        std::vector<ServerEntry> servers;
        std::vector<std::string> sizer_names;
        std::vector<LoadSizerEntry> sizer_loads;
        bool server_list_visible = false;
        bool pvp_notice = false;
        std::string pvp_notice_line0;
        std::string pvp_notice_line1;
        std::string pvp_notice_line2;
        std::string description_text;
    };
    struct HitRect {
        int left = 0;
        int top = 0;
        int right = 0;
        int bottom = 0;
        bool operator==(const HitRect&) const = default;
    };

    CServerSelWin();
    ~CServerSelWin() override;

    /// Releases, resets the choice and the title layout, loads the
    /// document, registers under id 113 hidden and lists what the manager holds.
    bool Create(CManager* manager);
    /// Hides the window and leaves the manager; the document stays loaded.
    void Release();

    /// Unloads the document and forgets the data model (before the UI
    /// library goes); the next Create loads it again.
    void UnloadDocuments();

    void Show(bool show) override;
    void Render() override {}
    bool Update() override;
    bool UpdateMouseEvent() override;
    bool UpdateKeyEvent() override { return true; }
    [[nodiscard]] float GetLayerDepth() override { return 20.0f; }

    /// Rebuilds groups, servers, sizers and texts from the server-list manager.
    void UpdateDisplay();
    /// Chooses a group by its button position; its servers follow the next list.
    void SelectGroup(int buttonPosition);
    void RmlClickSelectGroup(int buttonPosition) { SelectGroup(buttonPosition); }
    /// Picks the server at `index` of the chosen group.
    void RmlClickSelectServer(int index);
    /// Refuses a full server with message 99, else connects.
    void PickServer(CServerInfo* server);
    /// Hides the list and asks for the server's address; false without a
    /// server or a chosen group.
    bool ConnectToServer(CServerInfo* server);
    /// The continuation of a pick once the connect server is back.
    void ResumeServerPick(int serverCode);
    void ShowGroup(CServerGroup* group);
    /// Chooses a group by name (null or empty: the first) and connects to
    /// its server at `index` when that one's load is normal.
    bool SelectServer(const wchar_t* groupName, int index);
    [[nodiscard]] ServerEntry MakeServerEntry(const CServerInfo& server, int index) const;

    /// Lays the buttons out over the still title; cheap when nothing changed.
    void PlaceOnStillTitle();
    /// Measures which bar segments each load text covers.
    void FitLoadTexts();

    [[nodiscard]] int SelectedGroupPos() const { return m_SelectedGroupPos; }
    [[nodiscard]] const CServerGroup* SelectedGroup() const { return m_SelectedGroup; }
    [[nodiscard]] const HitRect& TitleHitRect() const { return m_TitleHitRect; }
    [[nodiscard]] bool LoadFitPending() const { return m_LoadFitPending; }
    [[nodiscard]] const ServerSelRmlModel& Model() const;
    [[nodiscard]] Rml::ElementDocument* Document() const;

private:
    struct View;
    static void BindRmlModel(Rml::DataModelConstructor& constructor, ServerSelRmlModel& model, CServerSelWin& list);
    void SyncRmlModel();
    void FillSizers(ServerSelRmlModel& model, const std::vector<const CServerGroup*>& groups) const;
    void ResetTitleLayoutKey();

    std::unique_ptr<View> m_view;
    int m_SelectedGroupPos = -1;
    CServerGroup* m_SelectedGroup = nullptr;
    std::map<std::string, Data::ServerList::CoveredSegments> m_CoveredByLoadText;
    bool m_LoadFitPending = true;
    std::array<int, 2> m_LoadFitWindowSize{};
    std::array<int, 5> m_TitleLayoutKey{};
    HitRect m_TitleHitRect;
};

/// The look of a button colour in the model.
[[nodiscard]] CServerSelWin::ColorEntry MakeColorEntry(const Data::ServerList::ButtonColor& color);
/// The load text's colour and style for a server's load.
void SetLoadTextLook(CServerSelWin::ServerEntry& row, int load);
/// The ten bar segments and the empty part's colour for a server's load.
void SetLoadBar(CServerSelWin::ServerEntry& row, int load);

}  // namespace vaar::ui::window

extern vaar::ui::window::CServerSelWin g_ServerSelWin;
