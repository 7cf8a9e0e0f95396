#include "Text/I18N/ItemTexts.h"

#include <vector>

#include "Text/I18N/DialogTexts.h"
#include "Text/I18N/GameTexts.h"

namespace I18N {
namespace {

ItemTextExpander g_itemTextExpander = nullptr;

}  // namespace

std::span<const ItemText> GetItemTexts()
{
    static const std::vector<ItemText> texts = [] {
        std::vector<ItemText> all;
        for (const ItemText& text : Dialog::ItemTexts())
            all.push_back(text);
        for (const ItemText& text : Game::ItemTexts())
            all.push_back(text);
        return all;
    }();
    return texts;
}

void SetItemTextExpander(ItemTextExpander expander)
{
    g_itemTextExpander = expander;
}

bool ExpandItemTexts()
{
    return ExpandItemTexts(GetItemTexts(), g_currentLocaleIndex);
}

bool ExpandItemTexts(std::span<const ItemText> texts, int localeIndex)
{
    if (localeIndex < 0 || localeIndex >= static_cast<int>(LocaleCount))
        return false;
    bool changed = false;
    for (const ItemText& item : texts) {
        const wchar_t* text = (*item.texts)[static_cast<std::size_t>(localeIndex)];
        if (g_itemTextExpander != nullptr) {
            const int language = (item.localeBits >> localeIndex) & 1u ? localeIndex : 0;
            if (const wchar_t* expanded = g_itemTextExpander(text, language))
                text = expanded;
        }
        if (*item.slot != text) {
            *item.slot = text;
            changed = true;
        }
    }
    return changed;
}

}  // namespace I18N
