#include "Data/ServerList/ServerListValidation.h"

#include "Data/ServerList/ChannelNames.h"

namespace Data::ServerList {

using Data::Items::ItemDataIssueSeverity;

void IssueList::Add(ItemDataIssueSeverity severity, std::string field, std::string message)
{
    issues.push_back(Data::Items::ItemDataIssue{severity, file, -1, -1, std::move(field), std::move(message)});
}

std::string Field(std::string_view path, std::string_view name)
{
    std::string field(path);
    field += '.';
    field += name;
    return field;
}

std::string ListField(const char* name, std::size_t index)
{
    return std::string(name != nullptr ? name : "") + "[" + std::to_string(index) + "]";
}

std::string CutWarning(std::size_t limit)
{
    return "longer than " + std::to_string(limit) + " characters (an emoji counts as two), cut";
}

void CheckTemplate(std::string_view nameTemplate, ChannelNamePlace place, const std::string& field, IssueList& list)
{
    const TemplateProblems problems = FindTemplateProblems(nameTemplate, place);
    if (!problems.problem.empty()) {
        list.Add(ItemDataIssueSeverity::Error, field, problems.problem);
        return;
    }
    if (problems.disallowed.empty())
        return;
    std::string allowed;
    for (const std::string_view name : GetChannelNamePlaceholders(place))
        allowed += (allowed.empty() ? "{" : ", {") + std::string(name) + "}";
    for (const std::string& name : problems.disallowed) {
        list.Add(ItemDataIssueSeverity::Error, field,
                 "{" + name + "} is not a placeholder of the " + std::string(GetChannelNamePlaceKey(place)) +
                     " template, which has " + allowed + "; it is shown as written");
    }
}

void ForEachText(const ServerListData& data,
                 const std::function<void(const std::string& field, const Data::LocalizedString& text)>& visit)
{
    for (std::size_t i = 0; i < data.vipTypes.size(); ++i)
        visit(Field(ListField("vipTypes", i), "name"), data.vipTypes[i].name);
    visit("names.pvp", data.names.pvp);
    visit("names.nonPvp", data.names.nonPvp);
    for (std::size_t place = 0; place < data.names.templates.size(); ++place)
        visit(Field("names", GetChannelNamePlaceKey(static_cast<ChannelNamePlace>(place))),
              data.names.templates[place]);
    visit("load.full.text", data.load.full.text);
    visit("load.overloaded.text", data.load.overloaded.text);
}

void ValidateServerListLocales(const ServerListData& data, std::span<const char* const> locales,
                               const std::string& file, std::vector<Data::Items::ItemDataIssue>& issues)
{
    IssueList list{file, issues};
    const auto isGameLocale = [&](std::string_view code) {
        for (const char* locale : locales) {
            if (locale != nullptr && code == locale)
                return true;
        }
        return false;
    };
    ForEachText(data, [&](const std::string& field, const Data::LocalizedString& text) {
        for (const auto& [code, form] : text.localeTexts) {
            if (!isGameLocale(code))
                list.Add(ItemDataIssueSeverity::Warning, Field(field, code),
                         "the game has no language \"" + code + "\"; the text is not used");
        }
    });
}

}  // namespace Data::ServerList
