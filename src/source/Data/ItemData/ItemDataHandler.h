#pragma once
// The one entry point through which the client gets its item data.
//
// Start-up step 4 calls LoadModels (glow colours, shines, item models) and
// step 9 calls Load (item definitions, stats, tooltips, name cases, ground
// labels, options). Each reads every file, runs the checks that need more
// than one file, logs every issue under "Item data", and then either
// refuses the data (false, `error` holds the dialog text, every database
// keeps what it held) or hands it over: the item database and the legacy
// `ItemAttribute` table, or the item model database with the glow colour
// and shine lists.
//
// Afterwards the handler keeps the displayed item names in step with the UI
// locale (a locale observer registered by the first successful Load) and
// with the translate-names option, and gives the UI text layer the resolver
// of item references. Main thread only.

#include <cstdint>
#include <string>
#include <string_view>

struct ITEM_ATTRIBUTE;

class CItemDataHandler {
public:
    [[nodiscard]] static CItemDataHandler& GetInstance();

    /// The item data; false with `error` replaced when a fatal issue refuses it.
    [[nodiscard]] bool Load(std::string& error);
    /// The item model data, glow colours and shines.
    [[nodiscard]] bool LoadModels(std::string& error);

    /// The first record of `ItemAttribute` (null before start-up made it).
    [[nodiscard]] ITEM_ATTRIBUTE* GetItemAttributes() const;
    /// The record of an item type; null outside 0-8191.
    [[nodiscard]] ITEM_ATTRIBUTE* GetItemAttribute(std::int32_t type) const;
    [[nodiscard]] static constexpr std::int32_t GetItemCount() { return 8192; }
    /// Refills the whole table from the item database: every existing entry
    /// converted, every other record zero.
    void FillItemAttributes();

    /// The locale item names are shown in now: the UI locale when names are
    /// translated, else "en".
    [[nodiscard]] std::string_view ItemNameLocale() const;
    void RefreshItemNames();
    /// The locale observer; `handler` is the handler.
    static void OnLocaleChanged(void* handler) noexcept;
    void RegisterLocaleObserver();
    /// Before the data is loaded only stores the choice; afterwards renames
    /// the items and re-expands the UI texts.
    void SetTranslateItemNames(bool on);
    void RefreshItemTexts();
    void RefreshItemTextsIfNamesChanged();
    /// Installs the item-reference resolver in the UI text layer.
    void ConnectItemTexts();

    /// "Data\Local\<language>\Item_<language>.bmd".
    [[nodiscard]] static std::wstring GetItemFilePath(std::wstring_view language);

    bool localeObserverRegistered = false;
    bool translateItemNames = true;
    std::int32_t namesVersionAtTextRefresh = -1;
    bool loaded = false;
};
