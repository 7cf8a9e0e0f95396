#pragma once
// A fixture for the world handler tests: an empty character table with a
// hero, the stat machine, the world hooks filled with recorders, and the
// effect requests, ground items, buff data and chat lines emptied.

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "Network/Protocol/ProtocolTestSupport.h"

class CHARACTER;

namespace vaar::ui::window {
class CObject;
}

namespace vaar::test {

/// What the recording hooks saw.
struct WorldCalls {
    std::vector<int> helperTargets;
    std::vector<int> helperItems;
    std::vector<int> helperDeleted;
    std::vector<int> appeared;
    std::vector<int> teleported;
    std::vector<int> timersStarted;
    std::vector<int> timersStopped;
    std::vector<int> rebuilds;
    std::vector<int> crownSwitches;
    std::vector<int> shopTitlesRemoved;
    std::vector<std::wstring> confirms;
    std::vector<std::wstring> okBoxes;
    std::vector<std::string> events;  ///< other calls by name, in order
    int pings = 0;
    int boidDeletes = 0;
    int browsedShopSlot = -1;
    bool pathFound = true;
    std::vector<bool> keyConfiguration;
};

class WorldTest : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    /// Hands a frame to the dispatcher with the world routes bound.
    static void Dispatch(const std::vector<std::uint8_t>& frame);
    /// The slot of a live key, or -1.
    [[nodiscard]] static int SlotOf(int key);
    [[nodiscard]] static int LiveCount();
    /// Defines `buff` in the buff data as a buff (kind 1) or debuff.
    static void DefineBuff(int buff, int kind = 1);

    WorldCalls calls;
    ProtocolLogCapture log;
};

/// A window system whose manager holds plain windows under `ids`, each
/// shown, so tests can see which ones the handlers hide. The manager and
/// the windows go with the object.
class ShownWindows {
public:
    explicit ShownWindows(std::initializer_list<unsigned> ids);
    ~ShownWindows();
    ShownWindows(const ShownWindows&) = delete;
    ShownWindows& operator=(const ShownWindows&) = delete;

private:
    std::vector<std::unique_ptr<vaar::ui::window::CObject>> m_windows;
};

/// Big-endian and little-endian 16-bit values as two bytes.
[[nodiscard]] std::vector<std::uint8_t> Be16(int value);
[[nodiscard]] std::vector<std::uint8_t> Le16(int value);
/// `name` in a 10-byte field.
[[nodiscard]] std::vector<std::uint8_t> NameField(const std::string& name);
void Append(std::vector<std::uint8_t>& to, const std::vector<std::uint8_t>& bytes);

}  // namespace vaar::test
