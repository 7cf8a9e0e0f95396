#include "Network/ServerList/ServerListManager.h"

#include <algorithm>
#include <cwchar>

#include "Data/Issues/DataIssueReport.h"
#include "Data/ServerList/ChannelNames.h"
#include "Data/ServerList/LoadBars.h"
#include "Data/ServerList/ServerListReader.h"
#include "Text/I18N/Locales.h"
#include "Text/Utf8.h"

namespace {

using namespace Data::ServerList;  // NOLINT(google-build-using-namespace)

constexpr std::size_t kNameCapacity = 255;  // 254 characters and the terminator

std::string_view CurrentLocale()
{
    const char* locale = I18N::GetCurrentLocale();
    return locale != nullptr ? std::string_view(locale) : std::string_view("en");
}

void CopyName(wchar_t (&target)[kNameCapacity], std::wstring_view source)
{
    const std::size_t length = std::min(source.size(), kNameCapacity - 1);
    std::copy_n(source.begin(), length, target);
    target[length] = L'\0';
}

void CopyName(wchar_t (&target)[kNameCapacity], const std::string& utf8)
{
    CopyName(target, std::wstring_view(Core::Text::FromUtf8(utf8)));
}

}  // namespace

void CServerGroup::InsertServerInfo(std::unique_ptr<CServerInfo> server)
{
    if (!server)
        return;
    m_servers.push_back(std::move(server));
    serverCount = static_cast<std::int32_t>(m_servers.size());
    m_cursor = 0;
}

void CServerGroup::Release()
{
    m_servers.clear();
    serverCount = 0;
    m_cursor = 0;
}

void CServerGroup::SetFirst()
{
    m_cursor = 0;
}

bool CServerGroup::GetNext(CServerInfo*& server)
{
    if (m_cursor >= m_servers.size()) {
        server = nullptr;
        return false;
    }
    server = m_servers[m_cursor++].get();
    return true;
}

CServerInfo* CServerGroup::GetServerInfo(int index) const
{
    for (const auto& server : m_servers) {
        if (server->index == index)
            return server.get();
    }
    return nullptr;
}

CServerListManager::CServerListManager() : m_groupCursor(m_groups.end()) {}

CServerListManager::~CServerListManager() = default;

CServerListManager* CServerListManager::GetInstance()
{
    static CServerListManager manager;
    return &manager;
}

bool CServerListManager::LoadServerListScript(std::string& error)
{
    return LoadServerListScript(std::filesystem::path(ServerListPath), error);
}

bool CServerListManager::LoadServerListScript(const std::filesystem::path& path, std::string& error)
{
    const ServerListFile file = LoadServerListFile(path, I18N::GetAvailableLocales());
    Data::LogDataIssues("Server list:", file.issues);
    if (Data::Items::HasFatal(file.issues)) {
        error = Data::DescribeFatalIssues("server list", path, file.issues);
        return false;
    }
    SetServerList(file.data);
    return true;
}

void CServerListManager::SetServerList(const ServerListData& data)
{
    m_listData = data;
    ++m_version;
    m_listGroupIndex.clear();
    for (std::size_t i = 0; i < m_listData.groups.size(); ++i)
        m_listGroupIndex[m_listData.groups[i].id] = i;

    if (m_selectGroupId < 0 || m_selectServerIndex < 1 ||
        m_selectServerIndex > static_cast<std::int32_t>(ChannelCount))
        return;
    const auto found = m_listGroupIndex.find(m_selectGroupId);
    if (found == m_listGroupIndex.end())
        return;
    const ServerGroup& entry = m_listData.groups[found->second];
    CopyName(m_selectServerName, entry.name);
    m_selectSettings = entry.channels[static_cast<std::size_t>(m_selectServerIndex - 1)];
}

void CServerListManager::Release()
{
    m_groups.clear();
    m_groupCursor = m_groups.end();
    m_totalServer = 0;
}

void CServerListManager::InsertServerGroup(int serverNumber, int load)
{
    // The packet carries unsigned numbers; a negative one would name no
    // channel of any group.
    if (serverNumber < 0)
        return;
    CServerGroup* group = FindOrMakeGroup(serverNumber);
    if (group == nullptr)
        return;
    InsertServer(*group, serverNumber, load);
    m_groupCursor = m_groups.begin();
}

CServerGroup* CServerListManager::FindOrMakeGroup(int serverNumber)
{
    const int groupId = serverNumber / static_cast<int>(ChannelCount);
    for (auto& [position, group] : m_groups) {
        if (group->groupId == groupId)
            return group.get();
    }
    auto group = std::make_unique<CServerGroup>();
    if (!MakeServerGroup(groupId, *group))
        return nullptr;
    CServerGroup* made = group.get();
    m_groups[made->listPosition] = std::move(group);
    return made;
}

bool CServerListManager::MakeServerGroup(int groupId, CServerGroup& group) const
{
    int position = 0;
    const ServerGroup* entry = FindListGroup(groupId, position);
    if (entry == nullptr)
        return false;
    CopyName(group.name, entry->name);
    CopyName(group.description, entry->description);
    group.groupId = groupId;
    group.listPosition = position;
    group.serverType = entry->testServer ? 2 : 0;
    group.channels = entry->channels;
    group.allPvp = std::all_of(entry->channels.begin(), entry->channels.end(),
                               [](const ChannelSettings& channel) { return channel.pvp; });
    return true;
}

void CServerListManager::InsertServer(CServerGroup& group, int serverNumber, int load)
{
    const auto channelIndex = static_cast<std::size_t>(serverNumber % static_cast<int>(ChannelCount));
    auto server = std::make_unique<CServerInfo>();
    server->index = group.serverCount;
    server->channel = static_cast<std::int32_t>(channelIndex) + 1;
    server->serverNumber = serverNumber;
    server->load = load;
    server->settings = group.channels[channelIndex];
    group.InsertServerInfo(std::move(server));
}

const ServerGroup* CServerListManager::FindListGroup(int groupId, int& position) const
{
    const auto found = m_listGroupIndex.find(groupId);
    if (found == m_listGroupIndex.end() || found->second >= m_listData.groups.size())
        return nullptr;
    position = static_cast<int>(found->second) + 1;
    return &m_listData.groups[found->second];
}

void CServerListManager::SetFirst()
{
    m_groupCursor = m_groups.begin();
}

bool CServerListManager::GetNext(CServerGroup*& group)
{
    if (m_groupCursor == m_groups.end()) {
        group = nullptr;
        return false;
    }
    group = m_groupCursor->second.get();
    ++m_groupCursor;
    return true;
}

CServerGroup* CServerListManager::GetServerGroupByBtnPos(int buttonPosition) const
{
    for (const auto& [position, group] : m_groups) {
        if (group->buttonPosition == buttonPosition)
            return group.get();
    }
    return nullptr;
}

CServerInfo* CServerListManager::FindServer(int serverNumber, CServerGroup*& group) const
{
    for (const auto& [position, candidate] : m_groups) {
        for (int i = 0; i < candidate->GetServerSize(); ++i) {
            CServerInfo* server = candidate->GetServerInfo(i);
            if (server != nullptr && server->serverNumber == serverNumber) {
                group = candidate.get();
                return server;
            }
        }
    }
    group = nullptr;
    return nullptr;
}

void CServerListManager::SetSelectServerInfo(int groupId, const wchar_t* name, int channel,
                                             const ChannelSettings& settings)
{
    m_selectGroupId = groupId;
    CopyName(m_selectServerName, name != nullptr ? std::wstring_view(name) : std::wstring_view());
    m_selectServerIndex = channel;
    m_selectSettings = settings;
    ++m_version;
}

std::string CServerListManager::GetServerButtonName(const CServerGroup* group, int channel) const
{
    if (group == nullptr || channel < 1 || channel > static_cast<int>(ChannelCount))
        return {};
    const std::string name = Core::Text::ToUtf8(group->name);
    ChannelNameValues values;
    values.name = name;
    values.channel = channel;
    return BuildChannelName(m_listData, ChannelNamePlace::Button, group->channels[static_cast<std::size_t>(channel - 1)],
                            values, CurrentLocale());
}

ButtonColor CServerListManager::GetServerButtonColor(const CServerInfo* server, std::string_view theme) const
{
    if (server == nullptr)
        return {};
    return GetButtonColor(m_listData, server->settings, theme);
}

std::string CServerListManager::GetServerLoadText(const CServerInfo* server) const
{
    if (server == nullptr)
        return {};
    const Data::LocalizedString* text = m_listData.load.Text(GetLoadState(server->load));
    if (text == nullptr)
        return {};
    const std::string_view locale = CurrentLocale();
    return GetButtonLoadText(m_listData, text->Get(locale), locale);
}

std::vector<CServerListManager::ButtonLoadText> CServerListManager::GetButtonLoadTexts() const
{
    const std::string_view locale = CurrentLocale();
    std::vector<ButtonLoadText> texts;
    for (const LoadText* loadText : {&m_listData.load.full, &m_listData.load.overloaded}) {
        std::string text = GetButtonLoadText(m_listData, loadText->text.Get(locale), locale);
        if (!text.empty())
            texts.push_back(ButtonLoadText{std::move(text), loadText->bold, loadText->italic});
    }
    return texts;
}

std::wstring CServerListManager::GetSelectServerTitle(ChannelNamePlace place, const wchar_t* characterName) const
{
    const std::string name = Core::Text::ToUtf8(m_selectServerName);
    const std::string character = Core::Text::ToUtf8(characterName);
    ChannelNameValues values;
    values.name = name;
    values.channel = m_selectServerIndex;
    values.character = character;
    return Core::Text::FromUtf8(BuildChannelName(m_listData, place, m_selectSettings, values, CurrentLocale()));
}

const std::string& CServerListManager::GetSelectServerTitleUtf8(ChannelNamePlace place)
{
    static const std::string none;
    const auto index = static_cast<std::size_t>(place);
    if (index >= m_titleCache.size())
        return none;
    TitleCache& cache = m_titleCache[index];
    const std::string_view locale = CurrentLocale();
    if (cache.version == m_version && cache.locale == locale)
        return cache.title;
    cache.title = Core::Text::ToUtf8(GetSelectServerTitle(place, L"").c_str());
    cache.version = m_version;
    cache.locale = std::string(locale);
    return cache.title;
}
