#include "Data/Maps/WarpValidation.h"

#include <algorithm>
#include <string_view>

#include "Data/Items/ItemDatabase.h"
#include "Data/Maps/WarpsJson.h"
#include "Text/TextUtilities.h"
#include "Text/Utf8.h"

namespace Data::Maps {
namespace {

using Items::ItemDataIssue;
using Items::ItemDataIssueSeverity;

// The game shows at most this many UTF-16 code units of a warp name.
constexpr std::size_t kShownNameLength = 31;

void AddIssue(std::vector<ItemDataIssue>& issues, const std::string& file, ItemDataIssueSeverity severity,
              std::string field, std::string message)
{
    issues.push_back(ItemDataIssue{severity, file, -1, -1, std::move(field), std::move(message)});
}

bool SameName(std::string_view a, std::string_view b)
{
    return Core::Text::EqualsIgnoringAsciiCase(a, b);
}

// "en" first, then a's codes, then b's codes (each in code order), each once.
std::vector<std::string> GetNameLocales(const Warp& a, const Warp& b)
{
    std::vector<std::string> codes{std::string(NeutralLocale)};
    for (const Warp* warp : {&a, &b}) {
        for (const auto& [code, text] : warp->name.localeTexts) {
            if (std::find(codes.begin(), codes.end(), code) == codes.end())
                codes.push_back(code);
        }
    }
    return codes;
}

bool HasOwnText(const Warp& warp, std::string_view code)
{
    return code == NeutralLocale || warp.name.localeTexts.contains(code);
}

std::string SharedMessage(std::string_view subject, std::size_t j)
{
    return "is " + std::string(subject) + " of warps[" + std::to_string(j) +
           "] too: /move and the M window take the first of them";
}

void ValidateDiscounts(const WarpList& list, const std::string& file, std::vector<ItemDataIssue>& issues)
{
    const auto& discounts = list.classLevelDiscount;
    for (std::size_t i = 0; i < discounts.size(); ++i) {
        const std::string place = "classLevelDiscount[" + std::to_string(i) + "]";
        for (std::size_t j = 0; j < i; ++j) {
            if (discounts[j].classIndex == discounts[i].classIndex) {
                AddIssue(issues, file, ItemDataIssueSeverity::Fatal, place + ".class",
                         "is the class of classLevelDiscount[" + std::to_string(j) + "] too: each class has one");
                break;
            }
        }
        if (discounts[i].numerator == 0) {
            AddIssue(issues, file, ItemDataIssueSeverity::Warning, place + ".numerator",
                     "is 0: the class needs no level for any warp");
        } else if (discounts[i].numerator > discounts[i].denominator) {
            AddIssue(issues, file, ItemDataIssueSeverity::Warning, place + ".numerator",
                     "is more than the denominator: the class needs more level than the warps ask");
        }
    }
}

void CheckUniqueIndex(const WarpList& list, std::size_t k, const std::string& file, std::vector<ItemDataIssue>& issues)
{
    const Warp& warp = list.warps[k];
    for (std::size_t j = 0; j < k; ++j) {
        if (list.warps[j].index == warp.index) {
            AddIssue(issues, file, ItemDataIssueSeverity::Fatal, WarpField(k, "index"),
                     std::to_string(warp.index) + " is the index of warps[" + std::to_string(j) +
                         "] too: each warp needs its own");
            return;
        }
    }
}

void WarnAboutSharedCommand(const WarpList& list, std::size_t k, const std::string& file,
                            std::vector<ItemDataIssue>& issues)
{
    const Warp& warp = list.warps[k];
    for (std::size_t j = 0; j < k; ++j) {
        const Warp& earlier = list.warps[j];
        std::string_view subject;
        if (SameName(earlier.command, warp.command)) {
            subject = "the /move name";
        } else {
            for (const auto& code : GetNameLocales(warp, earlier)) {
                if (SameName(earlier.name.Get(code), warp.command)) {
                    subject = "a name";
                    break;
                }
            }
        }
        if (!subject.empty()) {
            AddIssue(issues, file, ItemDataIssueSeverity::Warning, WarpField(k, "command"), SharedMessage(subject, j));
            return;
        }
    }
}

void WarnAboutSharedNames(const WarpList& list, std::size_t k, const std::string& file,
                          std::vector<ItemDataIssue>& issues)
{
    const Warp& warp = list.warps[k];
    std::vector<std::string> reported;
    for (const bool ownPass : {true, false}) {
        for (std::size_t j = 0; j < k; ++j) {
            const Warp& earlier = list.warps[j];
            for (const auto& code : GetNameLocales(warp, earlier)) {
                const bool own = HasOwnText(warp, code);
                if (own != ownPass)
                    continue;
                // The fallback pass: k shows its English name for `code`.
                const std::string reportedCode = ownPass ? code : std::string(NeutralLocale);
                if (std::find(reported.begin(), reported.end(), reportedCode) != reported.end())
                    continue;
                const std::string& text = warp.name.Get(code);
                std::string subject;
                if (SameName(text, earlier.name.Get(code)))
                    subject = "the name";
                else if (SameName(text, earlier.command))
                    subject = "the /move name";
                else
                    continue;
                if (!ownPass)
                    subject += " (" + code + ", where the English name is shown)";
                AddIssue(issues, file, ItemDataIssueSeverity::Warning, WarpField(k, "name." + reportedCode),
                         SharedMessage(subject, j));
                reported.push_back(reportedCode);
            }
        }
    }
}

void CheckText(const std::string& text, const std::string& field, const std::string& file,
               std::vector<ItemDataIssue>& issues)
{
    std::string cut = text;
    if (Core::Text::CutToUtf16Length(cut, kShownNameLength)) {
        AddIssue(issues, file, ItemDataIssueSeverity::Warning, field,
                 "is longer than " + std::to_string(kShownNameLength) + " characters: the game cuts it");
    }
    if (text.find(' ') != std::string::npos)
        AddIssue(issues, file, ItemDataIssueSeverity::Warning, field, "has a space: /move takes the name as one word");
}

void CheckTexts(const Warp& warp, std::size_t k, const std::string& file, std::vector<ItemDataIssue>& issues)
{
    CheckText(warp.name.text, WarpField(k, "name.en"), file, issues);
    for (const auto& [code, text] : warp.name.localeTexts)
        CheckText(text, WarpField(k, "name." + code), file, issues);
    CheckText(warp.command, WarpField(k, "command"), file, issues);
}

void ValidateItemMatches(const std::vector<WarpItemMatch>& matches, std::size_t k, std::string_view key,
                         const std::string& file, std::vector<ItemDataIssue>& issues)
{
    for (std::size_t e = 0; e < matches.size(); ++e) {
        const std::string place = WarpField(k, std::string(key) + "[" + std::to_string(e) + "]");
        const auto first = std::find(matches.begin(), matches.begin() + static_cast<std::ptrdiff_t>(e), matches[e]);
        if (first != matches.begin() + static_cast<std::ptrdiff_t>(e)) {
            AddIssue(issues, file, ItemDataIssueSeverity::Warning, place,
                     "is " + std::string(key) + "[" + std::to_string(first - matches.begin()) + "] again");
        }
        if (matches[e].kind == WarpItemMatchKind::Tag && matches[e].exceptTag == matches[e].tag) {
            AddIssue(issues, file, ItemDataIssueSeverity::Warning, place + ".except",
                     "is the entry's own tag: the entry matches no item");
        }
    }
}

}  // namespace

void ValidateWarps(const WarpList& list, const std::string& file, std::vector<ItemDataIssue>& issues)
{
    ValidateDiscounts(list, file, issues);
    for (std::size_t k = 0; k < list.warps.size(); ++k) {
        const Warp& warp = list.warps[k];
        CheckUniqueIndex(list, k, file, issues);
        WarnAboutSharedCommand(list, k, file, issues);
        WarnAboutSharedNames(list, k, file, issues);
        CheckTexts(warp, k, file, issues);
        ValidateItemMatches(warp.needsOneOf, k, "needsOneOf", file, issues);
        ValidateItemMatches(warp.notWith, k, "notWith", file, issues);
        if (!warp.blockedMessage.empty() && warp.needsOneOf.empty() && warp.notWith.empty()) {
            AddIssue(issues, file, ItemDataIssueSeverity::Warning, WarpField(k, "blockedMessage"),
                     "is never shown: the warp has no equipment rules (needsOneOf, notWith)");
        }
    }
}

void ValidateWarpItems(const WarpList& list, const WarpItemCheck& itemExists, const std::string& file,
                       std::vector<ItemDataIssue>& issues)
{
    for (std::size_t k = 0; k < list.warps.size(); ++k) {
        const Warp& warp = list.warps[k];
        for (const auto& [key, matches] : {std::pair<std::string_view, const std::vector<WarpItemMatch>*>{
                                               "needsOneOf", &warp.needsOneOf},
                                           std::pair<std::string_view, const std::vector<WarpItemMatch>*>{
                                               "notWith", &warp.notWith}}) {
            for (std::size_t e = 0; e < matches->size(); ++e) {
                const WarpItemMatch& match = (*matches)[e];
                if (match.kind != WarpItemMatchKind::Item || itemExists(match.group, match.number))
                    continue;
                AddIssue(issues, file, ItemDataIssueSeverity::Error,
                         WarpField(k, std::string(key) + "[" + std::to_string(e) + "].item"),
                         "names item (" + std::to_string(match.group) + ", " + std::to_string(match.number) +
                             "), which the item list does not have: the entry matches no item");
            }
        }
    }
}

void ValidateWarpItemsInGame(const WarpList& list, const std::string& file, std::vector<ItemDataIssue>& issues)
{
    const Items::ItemDatabase& items = Items::ItemDatabase::GetInstance();
    ValidateWarpItems(
        list, [&items](std::int32_t group, std::int32_t number) { return items.FindEntry(group, number) != nullptr; },
        file, issues);
}

}  // namespace Data::Maps
