#include "Data/Items/ItemNameForms.h"

#include <algorithm>
#include <array>

#include "Data/Items/ItemDefinition.h"

namespace Data::Items {
namespace {

constexpr std::array<std::string_view, 5> kCaseKeys{"gen", "dat", "acc", "ins", "loc"};

const std::string& EmptyText()
{
    static const std::string empty;
    return empty;
}

}  // namespace

const std::vector<std::string>& ItemNameCases::GetCases(std::string_view language) const
{
    static const std::vector<std::string> none;
    const auto found = casesByLanguage.find(language);
    return found != casesByLanguage.end() ? found->second : none;
}

bool ItemNameCases::Uses(std::string_view language, std::string_view caseKey) const
{
    const std::vector<std::string>& cases = GetCases(language);
    return std::find(cases.begin(), cases.end(), caseKey) != cases.end();
}

void ItemNameCases::SetCases(std::string_view language, std::vector<std::string> cases)
{
    std::vector<std::string> normal;
    for (const std::string_view key : kCaseKeys) {
        if (std::find(cases.begin(), cases.end(), key) != cases.end())
            normal.emplace_back(key);
    }
    const auto found = casesByLanguage.find(language);
    if (normal.empty()) {
        if (found != casesByLanguage.end())
            casesByLanguage.erase(found);
        return;
    }
    if (found != casesByLanguage.end())
        found->second = std::move(normal);
    else
        casesByLanguage.emplace(std::string(language), std::move(normal));
}

const std::string& ItemNameForms::Find(std::string_view language, std::string_view caseKey) const
{
    const auto forms = formsByLanguage.find(language);
    if (forms == formsByLanguage.end())
        return EmptyText();
    const auto form = forms->second.find(caseKey);
    return form != forms->second.end() ? form->second : EmptyText();
}

void ItemNameForms::Set(std::string_view language, std::string_view caseKey, std::string form)
{
    auto forms = formsByLanguage.find(language);
    if (form.empty()) {
        if (forms == formsByLanguage.end())
            return;
        const auto found = forms->second.find(caseKey);
        if (found != forms->second.end())
            forms->second.erase(found);
        if (forms->second.empty())
            formsByLanguage.erase(forms);
        return;
    }
    if (forms == formsByLanguage.end())
        forms = formsByLanguage.emplace(std::string(language), std::map<std::string, std::string, std::less<>>{}).first;
    const auto found = forms->second.find(caseKey);
    if (found != forms->second.end())
        found->second = std::move(form);
    else
        forms->second.emplace(std::string(caseKey), std::move(form));
}

const std::string& GetOwnName(const ItemDefinition& item, std::string_view language)
{
    return item.name.GetOwn(language);
}

bool HasNameIn(const ItemDefinition& item, std::string_view language)
{
    return !GetOwnName(item, language).empty();
}

std::string_view GetItemNameLocale(std::string_view locale, bool translateItemNames)
{
    return translateItemNames ? locale : Data::NeutralLocale;
}

std::vector<ItemNameCount> CountItemNames(std::span<const ItemDefinition> items, std::span<const char* const> locales)
{
    std::vector<ItemNameCount> rows;
    rows.reserve(locales.size());
    for (const char* locale : locales) {
        ItemNameCount row;
        row.locale = locale != nullptr ? locale : "";
        for (const ItemDefinition& item : items) {
            if (!IsNamed(item))
                continue;
            if (HasNameIn(item, row.locale))
                ++row.named;
            else
                ++row.missing;
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

const std::string& GetNameInCase(const ItemNameCases& cases, const ItemNameForms& forms,
                                 const Data::LocalizedString& name, std::string_view language,
                                 std::string_view caseKey)
{
    if (language != Data::NeutralLocale && !name.GetOwn(language).empty() && cases.Uses(language, caseKey)) {
        const std::string& form = forms.Find(language, caseKey);
        if (!form.empty())
            return form;
    }
    return name.Get(language);
}

}  // namespace Data::Items
