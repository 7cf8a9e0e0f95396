#pragma once
// What the login screen knows about game servers: the server list
// description loaded at start-up, the servers of the connect server's last
// list sorted into groups of channels, and the server the player chose.
//
// Workflow: start-up calls LoadServerListScript once; the server list
// packet handler calls Release, SetTotalServer and InsertServerGroup per
// server (ServerListFrame.h does this for a whole frame); the server
// selection window iterates the groups (SetFirst/GetNext), names and colours
// the buttons and calls SetSelectServerInfo when the player connects; the
// login, character information and screenshot code ask for the chosen
// server's title. Group and server pointers live until the next packet.
// Main thread only; no locks.

#include <array>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Data/ServerList/ServerColors.h"
#include "Data/ServerList/ServerListData.h"

/// One game server of the list: a channel of its group.
class CServerInfo {
public:
    virtual ~CServerInfo() = default;

    std::int32_t index = 0;         // position in its group, 0 for the first that arrived
    std::int32_t channel = 0;       // 1 to 20
    std::int32_t serverNumber = 0;  // the connect server's number, also sent to ask for the address
    std::int32_t load = 0;          // 0 to 255
    Data::ServerList::ChannelSettings settings;
};

/// The servers of one group of the list file, in arrival order.
class CServerGroup {
public:
    virtual ~CServerGroup() = default;

    /// Takes the server and appends it; the cursor goes back to the first.
    void InsertServerInfo(std::unique_ptr<CServerInfo> server);
    /// Deletes all servers.
    void Release();
    void SetFirst();
    /// The server at the cursor, moving on; null and false at the end.
    [[nodiscard]] bool GetNext(CServerInfo*& server);
    [[nodiscard]] int GetServerSize() const { return static_cast<int>(m_servers.size()); }
    /// The server whose index is `index`; null when none.
    [[nodiscard]] CServerInfo* GetServerInfo(int index) const;

    std::int32_t listPosition = 0;    // 1-based position of the group in the list file
    std::int32_t serverType = 0;      // 2 for the test server, else 0
    std::int32_t buttonPosition = -1;  // set by the server selection window
    std::int32_t groupId = 0;         // server number / 20
    std::int32_t serverCount = 0;
    bool allPvp = false;
    std::array<Data::ServerList::ChannelSettings, Data::ServerList::ChannelCount> channels{};
    wchar_t name[255] = {};
    wchar_t description[255] = {};

private:
    std::vector<std::unique_ptr<CServerInfo>> m_servers;
    std::size_t m_cursor = 0;
};

class CServerListManager {
public:
    /// A load text as the buttons show it.
    struct ButtonLoadText {
        std::string text;
        bool bold = false;
        bool italic = false;
    };

    CServerListManager();
    virtual ~CServerListManager();
    CServerListManager(const CServerListManager&) = delete;
    CServerListManager& operator=(const CServerListManager&) = delete;

    /// The one manager, created on first use.
    static CServerListManager* GetInstance();

    /// Reads Data/Local/ServerList.json and logs its issues under "Server
    /// list:". False, with the text for the user in `error` and the data
    /// unchanged, when an issue is fatal.
    [[nodiscard]] bool LoadServerListScript(std::string& error);
    /// The same for a file elsewhere.
    [[nodiscard]] bool LoadServerListScript(const std::filesystem::path& path, std::string& error);
    /// Takes a copy of the description and refreshes the chosen server's
    /// name and settings from it.
    void SetServerList(const Data::ServerList::ServerListData& data);
    [[nodiscard]] const Data::ServerList::ServerListData& GetListData() const { return m_listData; }

    /// Deletes all groups and servers and the announced count; the
    /// description and the choice stay.
    void Release();
    void SetTotalServer(int total) { m_totalServer = total; }
    [[nodiscard]] int GetTotalServer() const { return m_totalServer; }
    /// Files server `serverNumber` into its group; a server whose group the
    /// list file lacks is left out silently.
    void InsertServerGroup(int serverNumber, int load);
    [[nodiscard]] int GetServerGroupSize() const { return static_cast<int>(m_groups.size()); }

    /// Iterates the groups in list-file order; null and false at the end.
    void SetFirst();
    [[nodiscard]] bool GetNext(CServerGroup*& group);
    [[nodiscard]] CServerGroup* GetServerGroupByBtnPos(int buttonPosition) const;
    /// The first server with this number and its group; null and a null
    /// group when none.
    [[nodiscard]] CServerInfo* FindServer(int serverNumber, CServerGroup*& group) const;

    /// Notes the server the player connects to. A null name is empty.
    void SetSelectServerInfo(int groupId, const wchar_t* name, int channel,
                             const Data::ServerList::ChannelSettings& settings);
    [[nodiscard]] const wchar_t* GetSelectServerName() const { return m_selectServerName; }
    [[nodiscard]] int GetSelectServerIndex() const { return m_selectServerIndex; }
    [[nodiscard]] bool IsNonPvP() const { return !m_selectSettings.pvp; }

    /// The button name of a channel of a group in the current UI locale,
    /// without the load; empty for a channel outside 1 to 20.
    [[nodiscard]] std::string GetServerButtonName(const CServerGroup* group, int channel) const;
    [[nodiscard]] Data::ServerList::ButtonColor GetServerButtonColor(const CServerInfo* server,
                                                                   std::string_view theme) const;
    /// The load text of a server where the button template shows it.
    [[nodiscard]] std::string GetServerLoadText(const CServerInfo* server) const;
    /// The full and overloaded texts that buttons can show, for sizing.
    [[nodiscard]] std::vector<ButtonLoadText> GetButtonLoadTexts() const;

    /// The chosen server's title at a place, with a character's name (may be
    /// null) for the screenshot caption.
    [[nodiscard]] std::wstring GetSelectServerTitle(Data::ServerList::ChannelNamePlace place,
                                                    const wchar_t* characterName) const;
    /// The same without a character, cached per place until the choice,
    /// the description or the UI locale changes; the reference lives until
    /// that place's title is built again.
    [[nodiscard]] const std::string& GetSelectServerTitleUtf8(Data::ServerList::ChannelNamePlace place);

private:
    struct TitleCache {
        std::int32_t version = -1;
        std::string locale;
        std::string title;
    };

    CServerGroup* FindOrMakeGroup(int serverNumber);
    bool MakeServerGroup(int groupId, CServerGroup& group) const;
    void InsertServer(CServerGroup& group, int serverNumber, int load);
    const Data::ServerList::ServerGroup* FindListGroup(int groupId, int& position) const;

    std::map<std::int32_t, std::unique_ptr<CServerGroup>> m_groups;  // by list position
    std::map<std::int32_t, std::unique_ptr<CServerGroup>>::iterator m_groupCursor;
    std::int32_t m_totalServer = 0;
    std::int32_t m_selectGroupId = -1;
    wchar_t m_selectServerName[255] = {};
    std::int32_t m_selectServerIndex = -1;
    Data::ServerList::ChannelSettings m_selectSettings;
    Data::ServerList::ServerListData m_listData;
    std::map<std::int32_t, std::size_t> m_listGroupIndex;  // group id -> index into m_listData.groups
    std::array<TitleCache, Data::ServerList::ChannelNamePlaceCount> m_titleCache;
    std::int32_t m_version = 0;
};
