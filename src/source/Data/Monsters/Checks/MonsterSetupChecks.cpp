#include "Data/Monsters/Checks/MonsterSetupChecks.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "Data/Monsters/MonsterSetupNames.h"

namespace Data::Monsters {
namespace {

using Items::ItemDataIssueSeverity;

struct SetupPosition {
    const MonsterSetup* setup;
    std::string talkPrefix;
    std::string livePart;
    const std::string* model;
};

std::vector<SetupPosition> SetupPositions(const MonsterDefinition& definition)
{
    std::vector<SetupPosition> positions;
    const auto addWithStates = [&positions](const MonsterSetup& setup, const std::string& prefix,
                                            const std::string& live, const std::string* model) {
        positions.push_back({&setup, prefix, live, model});
        for (std::size_t j = 0; j < setup.stateVariants.size(); ++j) {
            const auto& variant = setup.stateVariants[j];
            positions.push_back({&variant.setup, prefix + "stateVariants[" + std::to_string(j) + "].",
                                 live + " (state " + variant.state + ")", model});
        }
    };
    addWithStates(definition.setup, "", "", &definition.model);
    for (std::size_t i = 0; i < definition.mapVariants.size(); ++i) {
        const auto& variant = definition.mapVariants[i];
        addWithStates(variant.setup, "mapVariants[" + std::to_string(i) + "].",
                      " (map variant " + std::to_string(i + 1) + ")",
                      variant.model ? &*variant.model : &definition.model);
    }
    return positions;
}

void Add(std::vector<Items::ItemDataIssue>& issues, ItemDataIssueSeverity severity, const std::string& file,
         std::int32_t number, std::string place, std::string message)
{
    Items::ItemDataIssue issue;
    issue.severity = severity;
    issue.file = file;
    issue.index = number;
    issue.field = std::move(place);
    issue.message = std::move(message);
    issues.push_back(std::move(issue));
}

bool HasText(const LocalizedString& text)
{
    return !text.text.empty() || !text.localeTexts.empty();
}

std::string MonsterPlace(std::int32_t number)
{
    return "monster " + std::to_string(number);
}

constexpr std::array<std::string_view, 5> kAltarModels{"MODEL_DIZOVEZ_ALTAR1", "MODEL_DIZOVEZ_ALTAR2",
                                                       "MODEL_DIZOVEZ_ALTAR3", "MODEL_DIZOVEZ_ALTAR4",
                                                       "MODEL_DIZOVEZ_ALTAR5"};

void CheckLocales(const LocalizedString& text, std::int32_t number, const std::string& place,
                  std::span<const std::string> locales, const std::string& file,
                  std::vector<Items::ItemDataIssue>& issues)
{
    std::string missing;
    for (const auto& code : locales) {
        if (text.GetOwn(code).empty()) {
            missing += (missing.empty() ? "" : ", ") + code;
        }
    }
    if (!missing.empty()) {
        Add(issues, ItemDataIssueSeverity::Warning, file, number, place,
            "has no text in " + missing + ": the English one shows there");
    }
}

}  // namespace

void ForEachTalkText(const MonsterSetup& setup, const TalkTextVisitor& visitor)
{
    if (setup.talkLevel) {
        visitor(setup.talkLevel->message, "talkLevel.message");
    }
    for (std::size_t i = 0; i < setup.onTalk.size(); ++i) {
        const auto& step = setup.onTalk[i];
        const std::string place = "onTalk[" + std::to_string(i) + "]";
        if (step.kind == MonsterTalkBlockKind::Dialog) {
            if (HasText(step.dialog.title)) {
                visitor(step.dialog.title, place + ".dialog.title");
            }
            for (std::size_t k = 0; k < step.dialog.lines.size(); ++k) {
                visitor(step.dialog.lines[k], place + ".dialog.lines[" + std::to_string(k) + "]");
            }
            if (step.dialog.ok && HasText(step.dialog.ok->failure)) {
                visitor(step.dialog.ok->failure, place + ".dialog.ok.failure");
            }
        } else if (step.kind == MonsterTalkBlockKind::Message) {
            visitor(step.message, place + ".message");
        }
    }
}

void ForEachMonsterTalkText(const MonsterDefinition& definition, const TalkTextVisitor& visitor)
{
    for (const auto& position : SetupPositions(definition)) {
        ForEachTalkText(*position.setup, [&](const LocalizedString& text, const std::string& place) {
            visitor(text, position.talkPrefix + place);
        });
    }
}

void ValidateMonsterSetups(std::span<const MonsterDefinition> definitions, const std::string& file,
                           std::vector<Items::ItemDataIssue>& issues)
{
    for (const auto& definition : definitions) {
        for (const auto& position : SetupPositions(definition)) {
            const MonsterSetup& setup = *position.setup;
            if (setup.live && !*setup.live) {
                Add(issues, ItemDataIssueSeverity::Warning, file, definition.number,
                    MonsterPlace(definition.number) + position.livePart + " live",
                    "is false: the monster is dropped when it appears, so it is not drawn, cannot be clicked, and "
                    "later packets for it find nothing, as with the old code (P24)");
            }
            const bool altarStep = std::any_of(setup.onTalk.begin(), setup.onTalk.end(), [](const MonsterTalkBlock& b) {
                return b.kind == MonsterTalkBlockKind::DizovezAltarContract;
            });
            const bool altarModel =
                std::find(kAltarModels.begin(), kAltarModels.end(), *position.model) != kAltarModels.end();
            if (altarStep && !altarModel) {
                Add(issues, ItemDataIssueSeverity::Warning, file, definition.number,
                    MonsterPlace(definition.number) + " " + position.talkPrefix + "onTalk",
                    "has a dizovezAltarContract step but its model " + *position.model +
                        " is no Dizovez altar: it only talks");
            }
        }
    }
}

void ValidateMonsterTalkTexts(std::span<const MonsterDefinition> definitions, const MonsterTalkTexts& talkTexts,
                              std::span<const std::string> locales, const std::string& file,
                              std::vector<Items::ItemDataIssue>& issues)
{
    const auto keys = GetAltarContractTextKeys();
    for (const auto& [name, contract] : talkTexts) {
        const auto texts = AltarContractTexts(contract);
        for (std::size_t k = 0; k < keys.size(); ++k) {
            CheckLocales(*texts[k], -1, "talkTexts." + name + "." + keys[k], locales, file, issues);
        }
    }
    for (const auto& definition : definitions) {
        ForEachMonsterTalkText(definition, [&](const LocalizedString& text, const std::string& place) {
            CheckLocales(text, definition.number, MonsterPlace(definition.number) + " " + place, locales, file, issues);
        });
    }
}

void ValidateMonsterTalkSteps(std::span<const MonsterDefinition> definitions, const MonsterTalkTexts& talkTexts,
                              const std::string& file, std::vector<Items::ItemDataIssue>& issues)
{
    for (const auto& definition : definitions) {
        for (const auto& position : SetupPositions(definition)) {
            const auto& steps = position.setup->onTalk;
            for (std::size_t i = 0; i < steps.size(); ++i) {
                const auto& step = steps[i];
                const std::string place = MonsterPlace(definition.number) + " " + position.talkPrefix + "onTalk[" +
                                          std::to_string(i) + "]";
                if (step.kind == MonsterTalkBlockKind::Dialog && step.dialog.ok && !step.dialog.ok->quest.empty() &&
                    step.dialog.ok->states.empty()) {
                    Add(issues, ItemDataIssueSeverity::Warning, file, definition.number, place + ".dialog.ok.if.is",
                        "is empty: the OK sends nothing");
                }
                if (step.kind == MonsterTalkBlockKind::DizovezAltarContract &&
                    !talkTexts.contains(step.dizovezAltarContract)) {
                    const std::string name = step.dizovezAltarContract.empty() ? "no set" : step.dizovezAltarContract;
                    Add(issues, ItemDataIssueSeverity::Error, file, definition.number, place + ".dizovezAltarContract",
                        "names " + name + ", which the shared talk texts do not have: the altar shows empty texts");
                }
            }
        }
    }
}

}  // namespace Data::Monsters
