#pragma once
// A fixture for the feature handler tests (trade, shops, mixing, party,
// guilds, social, quests, helper settings): the world fixture with a hero
// (key 0x0080) and one other player (key 0x0081) in view, the feature hooks
// filled with recorders and every facade emptied. Case tables hand frames
// to the dispatcher and check what the handlers kept.

#include <cstdint>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "WorldTestSupport.h"

namespace vaar::test {

inline constexpr int kFeatureHeroKey = 0x0080;
inline constexpr int kFeatureOtherKey = 0x0081;

/// What the feature hooks saw.
struct FeatureCalls {
    std::vector<std::string> requests;
    std::vector<std::wstring> notices;
    std::vector<std::wstring> okBoxes;
    std::vector<std::pair<int, std::wstring>> celebrations;  ///< kind, title
    std::vector<std::pair<int, int>> gestures;
    std::vector<int> classChanges;  ///< keys
    int gemExits = 0;
    int gemGetBacks = 0;
    int mixFamily = 0;
};

class FeatureTest;

/// One row of a case table: what to arrange, the frames to dispatch and
/// what must hold afterwards.
struct FeatureCase {
    const char* name;
    std::function<void(FeatureTest&)> arrange;
    std::vector<std::vector<std::uint8_t>> frames;
    std::function<void(FeatureTest&)> check;
};

/// Failures name the case rather than dumping its bytes.
inline void PrintTo(const FeatureCase& c, std::ostream* os)
{
    *os << c.name;
}

class FeatureTest : public WorldTest {
public:
    void SetUp() override;
    void TearDown() override;

    /// Dispatches every frame of the case between its arrange and check.
    void Run(const FeatureCase& c);
    /// The system lines posted so far, texts only.
    [[nodiscard]] static std::vector<std::wstring> Lines();
    /// Whether a captured log line holds `fragment`.
    [[nodiscard]] bool Logged(const std::string& fragment) const;
    /// The hero's and the other player's records.
    [[nodiscard]] static CHARACTER& HeroRecord();
    [[nodiscard]] static CHARACTER& Other();

    FeatureCalls feature;
    /// Windows a case shows for the handlers to see; gone after the case.
    std::unique_ptr<ShownWindows> windows;
};

/// `text` as bytes in a field of `width`, zero-padded.
[[nodiscard]] std::vector<std::uint8_t> TextField(const std::string& text, std::size_t width);
[[nodiscard]] std::vector<std::uint8_t> Le32(std::uint32_t value);
/// A five-byte item record of `group` and `index` at `level`.
[[nodiscard]] std::vector<std::uint8_t> ItemBytes(int group, int index, int level = 0);
/// A short frame: kind, length, code, then `rest`.
[[nodiscard]] std::vector<std::uint8_t> Short(std::uint8_t code, std::vector<std::uint8_t> rest);
/// A long (C2) frame: kind, two length bytes, code, then `rest`.
[[nodiscard]] std::vector<std::uint8_t> Long(std::uint8_t code, std::vector<std::uint8_t> rest);

}  // namespace vaar::test
