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

class CHARACTER;

class CDuelMgr {
public:
    struct Player {
        int key = -1;
        std::wstring name;
        int score = 0;
        int hp = 0;  ///< health gauge, percent
        int sd = 0;  ///< shield gauge, percent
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
        /// The name as it goes out: UTF-16 (characters above 0xFFFF as
        /// surrogate pairs, values from 0x110000 dropped), at most 4096 units.
        std::u16string utf16Name;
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
    [[nodiscard]] int GetScore(int index) const { return GetPlayer(index).score; }
    /// The gauges as fractions, 0 to 1.
    [[nodiscard]] float GetHP(int index) const { return static_cast<float>(GetPlayer(index).hp) * 0.01f; }
    [[nodiscard]] float GetSD(int index) const { return static_cast<float>(GetPlayer(index).sd) * 0.01f; }
    /// The player's name; valid until that player changes.
    [[nodiscard]] const wchar_t* GetDuelPlayerID(int index) const { return GetPlayer(index).name.c_str(); }
    /// True when `c` is duel player `index`: same key and the same first 10
    /// characters of its name. With `withOwner`, a creature (base class 0)
    /// whose owner name matches the player's counts too, so the opponent's
    /// summons are fair targets.
    [[nodiscard]] bool IsDuelPlayer(const CHARACTER& c, int index, bool withOwner) const;
    /// True when duel player `index` has the server key `key` (all 16 bits).
    [[nodiscard]] bool IsDuelPlayer(std::uint16_t key, int index) const;
    void SetWatchedRoom(int room) { m_watchedRoom = room; }
    [[nodiscard]] int WatchedRoom() const { return m_watchedRoom; }
    /// Set at a new round: the spectator frame sets its gauges at once.
    void SetGaugeReset(bool on) { m_gaugeReset = on; }
    [[nodiscard]] bool GaugeReset() const { return m_gaugeReset; }
    void SetDuelChannel(int index, int firstState, int secondState, const std::wstring& firstName,
                        const std::wstring& secondName);
    [[nodiscard]] const Room& GetDuelChannel(int index) const;
    /// Names are kept to their first 10 characters.
    void AddDuelWatchUser(const std::wstring& name);
    /// Removes every watcher whose first 10 characters equal those of `name`.
    void RemoveDuelWatchUser(const std::wstring& name);
    void RemoveAllDuelWatchUser();
    [[nodiscard]] const std::vector<std::wstring>& WatchUsers() const { return m_watchers; }
    /// The i-th watcher; null when i is negative or not below the count.
    [[nodiscard]] const wchar_t* GetDuelWatchUser(int i) const;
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
