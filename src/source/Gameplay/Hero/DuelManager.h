#pragma once
// The duel state of the session: the two duel players (in the hero's own
// duel player 0 is the hero, player 1 the opponent; in a watched duel the
// two duelists), whether a duel and a pet duel run, the watched room, the
// four duel rooms and the spectators. The duel packets fill it; the duel
// windows read it. Main thread only.

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class CDuelMgr {
public:
    struct Player {
        int key = -1;
        std::wstring name;
        int score = 0;
        int hp = 100;  ///< health gauge, percent
        int sd = 100;  ///< shield gauge, percent
    };
    struct Room {
        int firstState = 0;
        int secondState = 0;
        std::wstring firstName;
        std::wstring secondName;
    };
    /// One answer to a duel challenge as it was sent.
    struct Answer {
        int key = -1;
        std::wstring name;
        bool accept = false;
    };

    /// Starts (true) or ends a duel; ending resets the whole duel state.
    void EnableDuel(bool on);
    [[nodiscard]] bool IsDuelEnabled() const { return m_duel; }
    void EnablePetDuel(bool on) { m_petDuel = on; }
    [[nodiscard]] bool IsPetDuelEnabled() const { return m_petDuel; }
    /// Player `index` becomes the hero (key and name from the hero's record,
    /// handed in by the caller).
    void SetHeroAsDuelPlayer(int index, int key, const std::wstring& name);
    void SetDuelPlayer(int index, int key, const std::wstring& name);
    void SetScore(int index, int score);
    void SetHP(int index, int percent);
    void SetSD(int index, int percent);
    [[nodiscard]] const Player& GetPlayer(int index) const;
    void SetWatchedRoom(int room) { m_watchedRoom = room; }
    [[nodiscard]] int WatchedRoom() const { return m_watchedRoom; }
    /// Set at a new round: the spectator frame sets its gauges at once.
    void SetGaugeReset(bool on) { m_gaugeReset = on; }
    [[nodiscard]] bool GaugeReset() const { return m_gaugeReset; }
    void SetDuelChannel(int index, int firstState, int secondState, const std::wstring& firstName,
                        const std::wstring& secondName);
    [[nodiscard]] const Room& GetDuelChannel(int index) const;
    void AddDuelWatchUser(const std::wstring& name);
    void RemoveDuelWatchUser(const std::wstring& name);
    void RemoveAllDuelWatchUser();
    [[nodiscard]] const std::vector<std::wstring>& WatchUsers() const { return m_watchers; }
    /// Answers the challenge of player `index` (accept or refuse): the
    /// answer is kept and handed to the sender, which sends the duel start
    /// response with that player's key and name.
    void SendDuelRequestAnswer(int index, bool accept);
    [[nodiscard]] const std::vector<Answer>& SentAnswers() const { return m_answers; }
    /// Set at assembly: sends an answer to the server.
    std::function<void(const Answer&)> answerSender;

    /// Everything back to rest (a new session).
    void Reset();

    // Kept for the session code: a duel against `opponentKey` is on.
    void StartDuel(int opponentKey);

private:
    std::array<Player, 2> m_players{};
    std::array<Room, 4> m_rooms{};
    std::vector<std::wstring> m_watchers;
    std::vector<Answer> m_answers;
    int m_watchedRoom = -1;
    bool m_duel = false;
    bool m_petDuel = false;
    bool m_gaugeReset = false;
};

extern CDuelMgr g_DuelMgr;
