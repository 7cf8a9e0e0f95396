#pragma once
// The map manager in least form: the current world number and the map
// predicates the scenes and cameras ask. The staged world loading joins here
// later.

/// The current world and the map families. A world of -1 in a predicate
/// means the current world. Main thread only.
class CMapManager {
public:
    /// The current world number; -1 before any world was entered.
    int WorldActive = -1;

    /// Whether a world is entered (its data loaded).
    [[nodiscard]] bool IsWorldLoaded() const { return WorldActive >= 0; }

    /// Vodaro worlds: 24 to 29 and 36.
    [[nodiscard]] bool InRuzivu(int world = -1) const;
    /// Vuzav Uduroz worlds: 18 to 23 and 53.
    [[nodiscard]] bool InVuzavUduroz(int world = -1) const;
    /// Deder Uvover worlds: 11 to 17 and 52.
    [[nodiscard]] bool InDederUvover(int world = -1) const;
    /// Zaredari Vidivi (Devodu Redore) worlds: 45 to 50.
    [[nodiscard]] bool IsDevoduRedore(int world = -1) const;
    /// The castle siege map: 30.
    [[nodiscard]] bool InBattleCastle(int world = -1) const;
    /// World 9.
    [[nodiscard]] bool InRaduzIvovud(int world = -1) const;

private:
    [[nodiscard]] int Resolve(int world) const { return world == -1 ? WorldActive : world; }
};

extern CMapManager gMapManager;
