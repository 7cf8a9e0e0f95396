#pragma once
// The character creation window of the character scene (interface id 117):
// the player picks one of eight classes (some unlocked by the server),
// reads its description and base attributes, types a name and confirms;
// the window checks the name (4 to 10 letters or digits, no filtered word)
// and sends the create-character request on the road. Its document is
// "char_make.rml" (data model "char_make"). The selection window opens it
// for an account without characters and from its create button; the
// message box opens it again after a refused creation. Main thread only.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "UI/WindowKit/PlainWindow.h"

namespace Rml {
class DataModelConstructor;
class ElementDocument;
}  // namespace Rml

namespace vaar::ui::window {

class CCharMakeWin : public CPlainWindow {
public:
    static constexpr int kWidth = 454;
    static constexpr int kHeight = 406;
    static constexpr int kClasses = 8;
    static constexpr int kDescriptionRoom = 75;  // 74 columns and the terminator

    struct JobButtonEntry {
        std::string key;
        bool checked = false;
        bool disabled = false;
        std::string label;
        bool operator==(const JobButtonEntry&) const = default;
    };
    struct CharMakeRmlModel {
        std::vector<JobButtonEntry> jobs;
        int job_previous = -1;
        int job_next = -1;
        bool vudo_dado_extra = false;
        std::array<std::string, 5> stat_label;
        std::array<std::string, 4> stat_value;
        std::string desc_title;
        std::string desc_line1;
        std::string desc_line2;
        std::string ok_label;
        std::string cancel_label;
        std::string char_name;
        std::string name_label;
        std::string class_label;
        std::string attributes_label;
    };

    CCharMakeWin();
    ~CCharMakeWin() override;

    /// Builds the window for a character scene: class 1 selected and
    /// marked, document loaded, registered under id 117, hidden.
    bool Create(CManager* manager);
    /// Hides the document and leaves the manager; the document stays loaded.
    void Release();
    /// Unloads the document and forgets the data model (before the UI
    /// library goes).
    void UnloadDocuments();

    void Show(bool show) override;
    void CloseDialog() { Show(false); }
    /// Stores the place and moves the panel there (unless it places itself).
    void SetPosition(int x, int y);
    [[nodiscard]] int X() const { return m_x; }
    [[nodiscard]] int Y() const { return m_y; }
    void OnRmlReloaded();
    /// Class availability from the server's cards, the description, the
    /// preview character.
    void UpdateDisplay();
    /// Marks class `index` and, when it changes, selects it.
    void SelectJob(int index);
    /// SelectJob for a class 0..7 that may be chosen; otherwise nothing.
    void RmlClickJob(int index);
    /// Checks the typed name and sends the request (messages 121, 114, 122
    /// refuse it and keep the window open).
    void RequestCreateCharacter();
    void SubmitCreateCharacter() { RequestCreateCharacter(); }

    void Render() override;
    /// Enter sends, Escape closes (not under the message box).
    bool Update() override;
    bool UpdateMouseEvent() override { return !IsVisible(); }
    bool UpdateKeyEvent() override { return true; }
    [[nodiscard]] float GetLayerDepth() override { return 45.0f; }

    [[nodiscard]] int SelectedClass() const { return m_selected; }
    [[nodiscard]] bool ClassEnabled(int index) const { return m_enabled.at(index); }
    [[nodiscard]] const CharMakeRmlModel& Model() const;
    [[nodiscard]] Rml::ElementDocument* Document() const;

private:
    struct View;
    static void BindRmlModel(Rml::DataModelConstructor& constructor, CharMakeRmlModel& model, CCharMakeWin& window);
    void ApplyNameLimit();
    void SyncJobButtons();
    void SyncDescription();
    void SyncRmlModel();

    std::array<bool, kClasses> m_checked{};
    std::array<bool, kClasses> m_enabled{};
    int m_selected = 1;
    std::array<std::array<wchar_t, kDescriptionRoom>, 2> m_description{};
    int m_descriptionLines = 0;
    const wchar_t* m_descriptionSource = nullptr;
    std::unique_ptr<View> m_view;
    int m_x = 0;
    int m_y = 0;
};

}  // namespace vaar::ui::window

extern vaar::ui::window::CCharMakeWin g_CharMakeWin;
