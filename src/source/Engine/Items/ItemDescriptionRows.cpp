#include "Engine/Items/ItemDescriptionRows.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "Data/Items/ItemDatabase.h"
#include "Engine/Items/Internal/TextLanguage.h"
#include "Engine/Items/ItemTooltipText.h"
#include "Engine/Items/TooltipConditions.h"
#include "Engine/Items/TooltipRows.h"
#include "Engine/Items/TooltipValues.h"
#include "Text/I18N/Locales.h"
#include "Text/LineBreaking.h"

namespace Engine::Items {

namespace {

constexpr std::size_t kWrittenChars = 512;
constexpr int kEstimatedCharacterWidth = 6;

TooltipTextMeasure& InstalledMeasure()
{
    static TooltipTextMeasure measure;
    return measure;
}

std::wstring WriteLineText(const Data::Items::ItemDefinition& definition, const Data::Items::ItemDescriptionLine& line,
                           int level, const ItemTooltipValues& values)
{
    const Data::Items::ItemDatabase& database = Data::Items::ItemDatabase::GetInstance();
    const Data::LocalizedString* text = &line.text;
    if (!line.sharedText.empty())
        text = database.tooltipFile.FindText(line.sharedText);
    if (text == nullptr)
        return {};
    const std::string_view locale = I18N::GetCurrentLocale();
    const std::string_view language = Internal::TextLanguage(*text, locale);
    const TooltipText::Compiled& compiled =
        TooltipText::Compile(text->Get(language), line.values, &definition, locale, language);
    std::array<wchar_t, kWrittenChars> written{};
    const std::size_t length = TooltipText::Write(compiled, level, values, written.data(), written.size());
    return std::wstring(written.data(), length);
}

}  // namespace

int MeasureItemTooltipText(const wchar_t* text, int count)
{
    if (const TooltipTextMeasure& measure = InstalledMeasure())
        return measure(text, count);
    return count * kEstimatedCharacterWidth;
}

void SetItemTooltipTextMeasure(TooltipTextMeasure measure)
{
    InstalledMeasure() = std::move(measure);
}

void WriteItemDescriptionLine(const Data::Items::ItemDefinition& definition,
                              const Data::Items::ItemDescriptionLine& line, int level, const ItemTooltipValues& values,
                              int& budget, const TooltipTextMeasure& measure)
{
    const int itemType = definition.group * 512 + definition.number;
    if (level < line.firstLevel || level > line.lastLevel)
        return;
    if (!TooltipValues::AreTooltipConditionsMet(line.when, itemType, level, values))
        return;
    const int start = TextNum;
    const int limit = std::min(start + std::max(budget, 0), kTooltipRows);
    const std::wstring text = WriteLineText(definition, line, level, values);
    std::vector<std::wstring> pieces;
    if (!text.empty())
        pieces = WrapTextToWidth(text, kDescriptionWrapWidth,
                                       measure ? measure : TooltipTextMeasure(MeasureItemTooltipText));
    if (pieces.empty())
        pieces.emplace_back();
    const auto color = static_cast<std::int32_t>(
        TooltipValues::GetTooltipColor(line.colors, line.color, itemType, level, values));
    for (const std::wstring& piece : pieces) {
        if (TextNum >= limit)
            break;
        if (piece.empty()) {
            (void)AddBlankTooltipRow();
            TextListColor[TextNum - 1] = color;
            TextBold[TextNum - 1] = line.bold ? 1 : 0;
        } else {
            (void)AddTooltipRow(piece, color, line.bold);
        }
    }
    budget -= TextNum - start;
}

void WriteItemDescriptionLines(const Data::Items::ItemDefinition& definition, int level,
                               const ItemTooltipValues& values, bool afterOptions, int& budget,
                               const TooltipTextMeasure& measure)
{
    for (const Data::Items::ItemDescriptionLine& line : definition.description) {
        if (line.afterOptions == afterOptions)
            WriteItemDescriptionLine(definition, line, level, values, budget, measure);
    }
}

}  // namespace Engine::Items
