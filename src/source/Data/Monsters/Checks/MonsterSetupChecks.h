#pragma once
// Checks over the setups and talk of monster definitions for data authors:
// a `live` of false, altar contract steps on models that are no altar,
// talk texts without a text of their own in a locale, OK conditions without
// quest states, and altar steps naming a talk text set the file lacks.
//
// Every setup of a definition is visited in one order: its own setup, its
// state variants, then each map variant's setup followed by that setup's
// state variants. The checks only append issues (file as given, group -1,
// the monster number or -1 for the shared sets); nothing is fatal.

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "Data/Issues/ItemDataIssue.h"
#include "Data/Monsters/MonsterDefinition.h"
#include "Data/Monsters/MonsterFile/MonstersJson.h"

namespace Data::Monsters {

/// Receives a talk text and its place inside the entry, such as
/// onTalk[2].dialog.lines[0]; both live for the call only.
using TalkTextVisitor = std::function<void(const LocalizedString& text, const std::string& place)>;

void ForEachTalkText(const MonsterSetup& setup, const TalkTextVisitor& visitor);
void ForEachMonsterTalkText(const MonsterDefinition& definition, const TalkTextVisitor& visitor);

void ValidateMonsterSetups(std::span<const MonsterDefinition> definitions, const std::string& file,
                           std::vector<Items::ItemDataIssue>& issues);
void ValidateMonsterTalkTexts(std::span<const MonsterDefinition> definitions, const MonsterTalkTexts& talkTexts,
                              std::span<const std::string> locales, const std::string& file,
                              std::vector<Items::ItemDataIssue>& issues);
void ValidateMonsterTalkSteps(std::span<const MonsterDefinition> definitions, const MonsterTalkTexts& talkTexts,
                              const std::string& file, std::vector<Items::ItemDataIssue>& issues);

}  // namespace Data::Monsters
