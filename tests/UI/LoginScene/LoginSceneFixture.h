#pragma once
// The login scene's windows through their shipped documents: the sample
// themes in the test's data root, the UI runtime without a render back
// end, the coordinator's login scene built over an 800 x 600 window, a
// recording road instead of the network, and a configuration of the test's
// own whose protected store is a reversible stand-in.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Data/Config/ProtectedSettings.h"
#include "Render/RmlUi/Bridge/BridgeFixture.h"
#include "UI/LoginScene/LoginRoad.h"

#include "Data/Config/GameConfig.h"

struct CHARACTER;

namespace Rml {
class Element;
class ElementDocument;
}  // namespace Rml

namespace login_test {

/// Records what the windows ask of the connection flow.
class RecordingRoad : public UI::LoginScene::LoginRoad {
public:
    bool EnsureConnected(UI::LoginScene::LoginPeer peer, Continuation continuation) override;
    void RequestServerList() override { ++listRequests; }
    void ReturnToServerList() override { ++returnsToList; }
    void Retry() override { ++retries; }
    void SendConnectionInfoRequest(std::uint16_t code) override { infoRequests.push_back(code); }
    [[nodiscard]] int ProtocolState() const override { return state; }
    void SetProtocolState(int value) override { state = value; }
    void SetLoginUnderWay(int value, std::wstring_view account) override;
    void SendLogin(const std::wstring& account, const std::wstring& password) override;
    bool SendLoginWithTicket(std::string_view ticket) override;
    void CacheCredentials(const std::wstring& account, const std::wstring& password) override;
    void CacheTicketLogin(const std::wstring& account) override { cachedTicketAccount = account; }
    void ClassicLoginSent(const std::wstring& account, const std::wstring&) override { classicAccount = account; }
    void ClassicLoginTicketSent() override { ++ticketNotes; }
    void OpenWebSignIn() override { ++webSignIns; }
    [[nodiscard]] int WebSignInPhase() const override { return webPhase; }
    void LogOutToServerList() override { ++logOuts; }
    void SendCreateCharacter(const std::u16string& name, int classIndex, int skin) override
    {
        creates.push_back({name, 4 * classIndex + skin});
    }
    void SendDeleteCharacter(const std::u16string& name, const std::u16string& confirmation) override
    {
        deletes.push_back({name, confirmation});
    }
    [[nodiscard]] bool ClassCardEnabled(int card) const override { return card >= 0 && card < 3 && cards[card]; }

    bool connectServerUp = true;
    bool gameServerUp = true;
    bool ticketAccepted = true;
    int state = 2;
    int logIn = 0;
    std::wstring logInId;
    int webPhase = 0;
    int listRequests = 0;
    int returnsToList = 0;
    int retries = 0;
    int webSignIns = 0;
    int logOuts = 0;
    int ticketNotes = 0;
    std::vector<std::uint16_t> infoRequests;
    std::vector<std::pair<std::wstring, std::wstring>> logins;
    std::vector<std::string> tickets;
    std::wstring cachedAccount;
    std::wstring cachedPassword;
    std::wstring cachedTicketAccount;
    std::wstring classicAccount;
    Continuation kept;
    std::vector<std::pair<std::u16string, int>> creates;
    std::vector<std::pair<std::u16string, std::u16string>> deletes;
    bool cards[3] = {false, false, false};
};

/// A protected store whose protected form is hex with a marker: never the
/// secret in clear, and anything without the marker does not unprotect.
class StandInProtectedSettings : public IProtectedSettings {
public:
    [[nodiscard]] bool Available() const override { return available; }
    [[nodiscard]] std::string Protect(std::string_view plain) override;
    [[nodiscard]] std::optional<std::string> Unprotect(std::string_view stored) override;
    bool available = true;
};

class LoginSceneTest : public bridge_test::BridgeTest {
protected:
    void SetUp() override;
    void TearDown() override;

    /// Activates `theme`, starts the runtime and builds the login scene.
    void Start(const std::string& theme = "legacy");
    /// Activates `theme`, starts the runtime and builds the character scene
    /// (SceneFlag 4) over the slots already filled with Slot().
    void StartCharacterScene(const std::string& theme = "legacy");
    /// Fills character slot `index` (0..4): live, with the name, class,
    /// level, control code and guild status given.
    static CHARACTER& Slot(int index, const wchar_t* name, unsigned char cls = 1, unsigned level = 1,
                           unsigned char control = 0, unsigned char guild = 0xFF);
    /// Empties the five slots and forgets the selection.
    static void ClearSlots();
    /// Runs the main context's update so bindings reach the documents.
    void UpdateDocuments() const;
    /// One frame of the coordinator (mouse, keys, Escape, update pass),
    /// then the draw pass and a document update.
    void Frame();
    /// One frame with `key` pressed, then its release.
    void Press(int key);
    /// The elements of a selector without the hidden row templates.
    static std::vector<Rml::Element*> Rows(Rml::ElementDocument* document, const char* selector);
    /// Puts the legacy cursor at window pixel (x, y).
    static void Cursor(int x, int y);
    /// Clicks the element (a "click" event that bubbles).
    static void Click(Rml::Element* element);
    /// Types UTF-8 text into a focused field.
    void Type(Rml::Element* field, const std::string& text) const;
    [[nodiscard]] GameConfig& Config() const { return *m_config; }
    /// Fills the server-list manager: groups (id, name, test server) and
    /// servers (code, load).
    static void ServerList(const std::vector<std::tuple<int, std::string, bool>>& groups,
                           const std::vector<std::pair<int, int>>& servers);
    /// The config.ini text as saved.
    [[nodiscard]] std::string ConfigText() const;

    RecordingRoad road;
    StandInProtectedSettings store;
    vaar::test::TempFolder m_user{"vaar-login-user"};

private:
    std::unique_ptr<GameConfig> m_config;
    int m_scene = 0;
};

}  // namespace login_test
