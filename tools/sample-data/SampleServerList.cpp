#include "SampleServerList.h"

#include <system_error>
#include <vector>

#include "Data/Issues/ItemDataIssue.h"
#include "Data/ServerList/ServerListReader.h"
#include "Data/ServerList/ServerListWriter.h"

namespace Tools::SampleData {
namespace {

using namespace Data::ServerList;  // NOLINT(google-build-using-namespace)

Data::LocalizedString Texts(std::string english, std::string german)
{
    Data::LocalizedString text(std::move(english));
    text.Set("de", std::move(german));
    return text;
}

}  // namespace

ServerListData MakeSampleServerList()
{
    ServerListData data;
    data.vipTypes.push_back(VipType{"gold", Texts("Gold", "Gold")});
    data.colors.push_back(CustomColor{"loadRed", "Red", {{"legacy", "#FF5A5A"}, {"modern", "#E04848"}}});
    data.colorFolders.push_back(Data::Colors::ColorFolder{"Load", {}, {"loadRed", "server-load-full"}});
    data.buttonColors.push_back(ButtonColorRule{VipMatch::ThisVip, "gold", std::nullopt, "orange"});
    data.buttonColors.push_back(ButtonColorRule{VipMatch::Any, "", false, "silver"});

    data.names.nonPvp = Texts("Non-PvP", "Kein PvP");
    data.names.templates[static_cast<std::size_t>(ChannelNamePlace::Button)] =
        Texts("{name} {channel} ({vip} {pvp}) {load}", "{name} Kanal {channel} ({vip} {pvp}) {load}");
    data.names.templates[static_cast<std::size_t>(ChannelNamePlace::Login)] =
        Texts("[{name} {channel} ({vip} {pvp})]", "[{name} Kanal {channel} ({vip} {pvp})]");

    data.load.bar.full = "loadRed";
    data.load.full.text = Texts("(Full)", "(Voll)");
    data.load.full.color = "loadRed";
    data.load.full.bold = true;
    data.load.overloaded.text = Texts("Overloaded", "Überlastet");
    data.load.overloaded.color = "loadRed";
    data.load.overloaded.italic = true;

    ServerGroup main;
    main.id = 0;
    main.name = "Main";
    main.description = "Normal server";
    main.channels[1].vip = "gold";
    main.channels[2].pvp = false;
    main.channels[3] = ChannelSettings{false, "gold"};
    data.groups.push_back(main);

    ServerGroup test;
    test.id = 5;
    test.name = "Test";
    test.description = "New things first";
    test.testServer = true;
    data.groups.push_back(test);
    return data;
}

bool WriteSampleServerList(const std::filesystem::path& dataRoot, std::string& error)
{
    std::vector<Data::Items::ItemDataIssue> issues;
    std::error_code ignored;
    const std::filesystem::path root = std::filesystem::absolute(dataRoot, ignored);
    if (SaveServerListFile(root / ServerListPath, MakeSampleServerList(), issues) && issues.empty())
        return true;
    error.clear();
    for (const Data::Items::ItemDataIssue& issue : issues)
        error += (error.empty() ? "" : "; ") + issue.ToString();
    if (error.empty())
        error = "the sample server list could not be written";
    return false;
}

}  // namespace Tools::SampleData
