#include "Text/I18N/Locales.h"

#include <cstring>
#include <vector>

#include "Text/I18N/DialogTexts.h"
#include "Text/I18N/EditorTexts.h"
#include "Text/I18N/GameTexts.h"
#include "Text/I18N/ItemTexts.h"
#include "Text/I18N/MetadataTexts.h"

namespace I18N {

const char* const kLocales[LocaleCount] = {"en", "de", "es", "id", "ja", "pl", "pt", "ru", "tl", "uk", "zh-CN", "zh-TW"};

const std::pair<const char*, const char*> kLanguageDisplayNames[LocaleCount] = {
    {"en", "English"},          {"de", "Deutsch"},    {"es", "Español"},   {"id", "Bahasa Indonesia"},
    {"ja", "日本語"},           {"pl", "Polski"},     {"pt", "Português"}, {"ru", "Русский"},
    {"tl", "Tagalog"},          {"uk", "Українська"}, {"zh-CN", "简体中文"}, {"zh-TW", "繁體中文"}};

int g_currentLocaleIndex = 0;
const char* g_currentLocale = kLocales[0];

namespace {

struct ObserverEntry {
    LocaleObserver function = nullptr;
    void* user = nullptr;
    friend bool operator==(const ObserverEntry&, const ObserverEntry&) = default;
};

std::vector<ObserverEntry>& Observers()
{
    static std::vector<ObserverEntry> observers;
    return observers;
}

}  // namespace

int LocaleIndex(const char* code)
{
    if (code == nullptr)
        return -1;
    for (std::size_t i = 0; i < LocaleCount; ++i) {
        if (std::strcmp(code, kLocales[i]) == 0)
            return static_cast<int>(i);
    }
    return -1;
}

void SetLocale(const char* code)
{
    int index = LocaleIndex(code);
    if (index < 0)
        index = 0;
    g_currentLocaleIndex = index;
    g_currentLocale = kLocales[index];
    Dialog::ApplyLocale(index);
    Editor::ApplyLocale(index);
    Game::ApplyLocale(index);
    Metadata::ApplyLocale(index);
    (void)ExpandItemTexts();
    // A copy, so that observers may register or unregister while notified.
    const std::vector<ObserverEntry> observers = Observers();
    for (const ObserverEntry& entry : observers)
        entry.function(entry.user);
}

const char* GetCurrentLocale()
{
    return g_currentLocale;
}

std::span<const char* const> GetAvailableLocales()
{
    return kLocales;
}

const char* GetLanguageDisplayName(const char* code)
{
    if (code == nullptr)
        return "";
    for (const auto& [known, name] : kLanguageDisplayNames) {
        if (std::strcmp(code, known) == 0)
            return name;
    }
    return code;
}

void RegisterLocaleObserver(LocaleObserver function, void* user)
{
    if (function == nullptr)
        return;
    const ObserverEntry entry{function, user};
    std::vector<ObserverEntry>& observers = Observers();
    for (const ObserverEntry& known : observers) {
        if (known == entry)
            return;
    }
    observers.push_back(entry);
}

void UnregisterLocaleObserver(LocaleObserver function, void* user)
{
    const ObserverEntry entry{function, user};
    std::vector<ObserverEntry>& observers = Observers();
    for (ObserverEntry& known : observers) {
        if (known == entry) {
            known = observers.back();
            observers.pop_back();
            return;
        }
    }
}

}  // namespace I18N
