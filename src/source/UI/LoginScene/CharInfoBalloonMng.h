#pragma once
// The info balloons of the character scene (interface id 120): over each of
// the five characters of the account a balloon with its name (styled by
// its status), its guild position and its class with its level. One
// document, "char_info_balloon.rml" (data model "char_info_balloons"),
// draws all five from a list; every frame each balloon box follows its
// character through the scene camera's projection. The texts are formatted
// only when the display is refreshed (scene start, a character created or
// deleted, a locale switch), never per frame.
//
// The coordinator creates the manager first among the character scene's
// windows and releases it with the scene. It takes no mouse or keys.
// Main thread only.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "UI/WindowKit/PlainWindow.h"

struct CHARACTER;

namespace Rml {
class DataModelConstructor;
class ElementDocument;
}  // namespace Rml

/// The guild position label of a guild-status byte (the locale's own
/// text); null for a byte without one.
[[nodiscard]] const wchar_t* CharInfoBalloonGuildText(unsigned char guildStatus);

namespace vaar::ui::window {

/// One balloon: the box of its character (118 x 54 window pixels, anchored
/// at its bottom centre) and the texts it shows.
class CCharInfoBalloon {
public:
    static constexpr int kTextRoom = 64;  // 63 characters and the terminator
    static constexpr int kWidth = 118;
    static constexpr int kHeight = 54;

    CCharInfoBalloon();
    ~CCharInfoBalloon();
    CCharInfoBalloon(const CCharInfoBalloon&) = delete;
    CCharInfoBalloon& operator=(const CCharInfoBalloon&) = delete;

    /// Binds `character` (not owned), hides the box, status 0, texts empty.
    void Create(CHARACTER* character);
    /// Formats the texts from the character; hidden when its object is not
    /// live (the texts then keep their last content). Nothing unbound.
    void SetInfo();
    /// Places the box over the character's head; nothing unbound or hidden.
    void Render();
    /// Places the box's anchor (its bottom centre) at (x, y).
    void SetPosition(int x, int y);

    [[nodiscard]] bool IsShown() const { return m_shown; }
    [[nodiscard]] int Left() const { return m_left; }
    [[nodiscard]] int Top() const { return m_top; }
    [[nodiscard]] int StatusClass() const { return m_status; }
    [[nodiscard]] const wchar_t* Name() const { return m_name.data(); }
    [[nodiscard]] const wchar_t* Guild() const { return m_guild.data(); }
    [[nodiscard]] const wchar_t* Class() const { return m_class.data(); }
    [[nodiscard]] const CHARACTER* Character() const { return m_character; }
    /// The three texts as the document shows them (UTF-8; a text with an
    /// invalid code point is empty), converted when the texts change.
    [[nodiscard]] const std::string& NameUtf8() const { return m_nameUtf8; }
    [[nodiscard]] const std::string& GuildUtf8() const { return m_guildUtf8; }
    [[nodiscard]] const std::string& ClassUtf8() const { return m_classUtf8; }

private:
    static void OnLocaleChanged(void* balloon) noexcept;

    CHARACTER* m_character = nullptr;
    int m_status = 0;
    bool m_shown = false;
    int m_left = 0;
    int m_top = 0;
    std::array<wchar_t, kTextRoom> m_name{};
    std::array<wchar_t, kTextRoom> m_guild{};
    std::array<wchar_t, kTextRoom> m_class{};
    std::string m_nameUtf8;
    std::string m_guildUtf8;
    std::string m_classUtf8;
};

class CCharInfoBalloonMng : public CPlainWindow {
public:
    static constexpr int kBalloons = 5;

    struct BalloonEntry {
        bool hidden = true;
        int screen_x = 0;
        int screen_y = 0;
        std::string name_status = "normal";
        std::string name;
        std::string guild;
        std::string klass;
    };
    struct BalloonListModel {
        std::vector<BalloonEntry> balloons;
    };

    CCharInfoBalloonMng();
    ~CCharInfoBalloonMng() override;

    /// Binds the balloons to character slots 0..4, becomes visible, loads
    /// the document (shown by the next Render) and registers under id 120.
    bool Create(CManager* manager);
    /// Refreshes the five balloons' texts; nothing while invisible.
    void UpdateDisplay();
    /// Invisible, document hidden, out of the manager; the balloons keep
    /// their characters and texts.
    void Release();
    /// Unloads the document and forgets the data model (before the UI
    /// library goes); the next Create loads it again.
    void UnloadDocuments();

    void Render() override;
    bool Update() override { return true; }
    bool UpdateMouseEvent() override { return true; }
    bool UpdateKeyEvent() override { return true; }
    [[nodiscard]] float GetLayerDepth() override { return 10.0f; }
    [[nodiscard]] bool IsVisible() const override { return m_visible; }

    /// Sizes the list to five entries and binds it as "balloons".
    static void BindRmlModel(Rml::DataModelConstructor& constructor, BalloonListModel& model);

    [[nodiscard]] const CCharInfoBalloon& Balloon(int index) const { return m_balloons.at(index); }
    [[nodiscard]] const BalloonListModel& Model() const;
    [[nodiscard]] Rml::ElementDocument* Document() const;

private:
    struct View;
    void SyncRmlModel();

    std::array<CCharInfoBalloon, kBalloons> m_balloons;
    bool m_visible = false;
    std::unique_ptr<View> m_view;
};

}  // namespace vaar::ui::window

extern vaar::ui::window::CCharInfoBalloonMng g_CharInfoBalloonMng;
