// Tooltip layout changes, the removed tooltip tags of older files, and
// ground label rules of an item object.

#include <algorithm>

#include <nlohmann/json.hpp>

#include "Data/Items/Internal/ItemReader.h"
#include "Data/Json/JsonReads.h"

namespace Data::Items::Internal {
namespace {

constexpr std::size_t kAddedLineLimit = 511;
constexpr const char* kAdditionForm = "{\"after\": \"<line id>\", \"lines\": [...]}";

}  // namespace

void ItemReader::ReadTooltipLayoutChanges(const Document& item, ItemDefinition& definition)
{
    const Document* changes = FindMember(item, "tooltipLayoutChanges");
    if (changes == nullptr)
        return;
    const std::string field = "tooltipLayoutChanges";
    if (!changes->is_object()) {
        AddFatal(field, std::string("must be {\"hide\": [\"<line id>\", ...], \"add\": [") + kAdditionForm + "]}");
        return;
    }
    ItemTooltipLayoutChanges& target = definition.tooltipLayoutChanges;
    if (const Document* hide = FindMember(*changes, "hide")) {
        if (!Json::ReadLineIds(*hide, target.hide))
            AddFatal(field + ".hide", "must be a list of line ids");
    }
    if (const Document* add = FindMember(*changes, "add")) {
        if (!add->is_array()) {
            AddFatal(field + ".add", std::string("must be a list of ") + kAdditionForm);
        } else {
            for (std::size_t i = 0; i < add->size(); ++i) {
                const Document& element = (*add)[i];
                const std::string place = field + ".add[" + std::to_string(i) + "]";
                TooltipLineAddition<ItemDescriptionLine> addition;
                const Document* lines = Json::ReadLineAddition(element, addition.after);
                if (lines == nullptr) {
                    AddFatal(place, std::string("must be ") + kAdditionForm);
                    continue;
                }
                for (std::size_t j = 0; j < lines->size(); ++j) {
                    const Document& line = (*lines)[j];
                    const std::string linePlace = place + ".lines[" + std::to_string(j) + "]";
                    if (!line.is_object() || !line.contains("text")) {
                        AddFatal(linePlace, "must be an object with a text");
                        continue;
                    }
                    ItemDescriptionLine read;
                    bool usable = false;
                    if (line.contains("after")) {
                        AddFatal(linePlace + ".after",
                                 "does not apply to an added line: it comes after the line its entry names");
                        Document withoutAfter = line;
                        withoutAfter.erase("after");
                        usable = ReadLine(withoutAfter, linePlace, kAddedLineLimit, read);
                    } else {
                        usable = ReadLine(line, linePlace, kAddedLineLimit, read);
                    }
                    if (usable)
                        addition.lines.push_back(std::move(read));
                }
                for (const auto& [key, member] : element.items()) {
                    if (key != "after" && key != "lines")
                        AddWarning(place + "." + key, "unknown field, ignored");
                }
                target.add.push_back(std::move(addition));
            }
        }
    }
    for (const auto& [key, member] : changes->items()) {
        if (key != "hide" && key != "add")
            AddWarning(field + "." + key, "unknown field, ignored");
    }
}

void ItemReader::ApplyRemovedTooltipTags(ItemDefinition& definition)
{
    std::string chosen;
    auto& hide = definition.tooltipLayoutChanges.hide;
    for (const RemovedTooltipTag* tag : removedTags_) {
        for (const std::string_view line : tag->hiddenLines) {
            if (std::find(hide.begin(), hide.end(), line) == hide.end())
                hide.emplace_back(line);
        }
        if (tag->layout.empty())
            continue;
        if (chosen.empty() || chosen == tag->layout)
            chosen = tag->layout;
        else
            chosen = tag->combinedLayout;
    }
    if (chosen.empty() || definition.tooltipLayout == chosen)
        return;
    if (definition.tooltipLayout.empty()) {
        definition.tooltipLayout = chosen;
        return;
    }
    AddFatal("tags", "the removed tags are read as the layout \"" + chosen + "\", but the item names \"" +
                         definition.tooltipLayout + "\": write the layout it uses without the tags");
}

void ItemReader::ReadGroundLabels(const Document& item, ItemDefinition& definition)
{
    const Document* list = FindMember(item, "groundLabels");
    if (list == nullptr)
        return;
    if (!list->is_array()) {
        AddFatal("groundLabels",
                 "must be a list of rules {\"style\": \"<name>\"}, with \"levels\": [first, last] when needed");
        return;
    }
    for (std::size_t i = 0; i < list->size(); ++i) {
        const Document& element = (*list)[i];
        const std::string place = "groundLabels[" + std::to_string(i) + "]";
        const Document* style = element.is_object() ? FindMember(element, "style") : nullptr;
        if (style == nullptr || !style->is_string() || !Json::IsName(style->get_ref<const std::string&>())) {
            AddFatal(place, "must be {\"style\": \"<name>\"}, the name of a style of the ground label file");
            continue;
        }
        ItemGroundLabel label;
        label.style = style->get<std::string>();
        if (const Document* levels = FindMember(element, "levels"))
            label.hasLevels = ReadLevelRange(*levels, place + ".levels", label.firstLevel, label.lastLevel);
        for (const auto& [key, member] : element.items()) {
            if (key != "style" && key != "levels")
                AddWarning(place + "." + key, "unknown field, ignored");
        }
        definition.groundLabels.push_back(std::move(label));
    }
}

}  // namespace Data::Items::Internal
