#pragma once
// A fixture for the event, siege, duel, pet, faction and cash shop handler
// tests: the world fixture with the event routes bound, their hooks filled
// with recorders and their owners' state emptied.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "../World/WorldTestSupport.h"

namespace vaar::test {

class EventTest : public WorldTest {
protected:
    void SetUp() override;
    void TearDown() override;

    /// A frame of `code` whose bytes from byte 3 are `body`.
    [[nodiscard]] static std::vector<std::uint8_t> Frame(std::uint8_t code, std::vector<std::uint8_t> body);
    /// `body` padded with zeros to `size` bytes.
    [[nodiscard]] static std::vector<std::uint8_t> Padded(std::vector<std::uint8_t> body, std::size_t size);
    /// Whether a size-mismatch line for `record` was written.
    [[nodiscard]] bool Refused(const std::string& record) const;

    std::vector<std::string> requests;
    std::vector<std::wstring> okBoxes;
    std::vector<std::pair<unsigned, bool>> windows;
    int hideAlls = 0;
    bool messageBoxOpen = false;
};

/// 32-bit values as four bytes.
[[nodiscard]] std::vector<std::uint8_t> Le32(std::uint32_t value);
[[nodiscard]] std::vector<std::uint8_t> Be32(std::uint32_t value);

}  // namespace vaar::test
