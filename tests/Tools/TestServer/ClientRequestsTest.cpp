#include "ClientRequests.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace Tools::TestServer;

constexpr FieldKeys kKeys{{0x11, 0x22, 0x33}, {0x44, 0x55, 0x66}};

// A request built by hand from its layout: header, then the body bytes.
std::vector<std::uint8_t> Frame(std::uint8_t kind, std::vector<std::uint8_t> body)
{
    std::vector<std::uint8_t> frame = {kind, 0};
    frame.insert(frame.end(), body.begin(), body.end());
    frame[1] = static_cast<std::uint8_t>(frame.size());
    return frame;
}

void Field(std::vector<std::uint8_t>& frame, std::size_t at, std::size_t width, const std::string& text,
           const std::array<std::uint8_t, 3>* key = nullptr, std::size_t scrambled = 0)
{
    for (std::size_t i = 0; i < width; ++i)
        frame[at + i] = i < text.size() ? static_cast<std::uint8_t>(text[i]) : 0;
    if (key != nullptr)
        for (std::size_t i = 0; i < scrambled; ++i)
            frame[at + i] ^= (*key)[i % 3];
}

std::vector<std::uint8_t> Login(bool scrambled = true)
{
    std::vector<std::uint8_t> frame = Frame(0xC3, std::vector<std::uint8_t>(58, 0));
    frame[2] = 0xF1;
    frame[3] = 0x01;
    Field(frame, 4, 10, "zud", scrambled ? &kKeys.login : nullptr, 10);
    Field(frame, 14, 20, "secret", scrambled ? &kKeys.login : nullptr, 20);
    frame[34] = 0x01;  // tick, big-endian
    Field(frame, 38, 5, "20404");
    Field(frame, 43, 16, "Serial0123456789");
    return frame;
}

std::vector<std::uint8_t> Named(std::uint8_t sub, std::size_t length, const std::string& name)
{
    std::vector<std::uint8_t> frame = Frame(0xC1, std::vector<std::uint8_t>(length - 2, 0));
    frame[2] = 0xF3;
    frame[3] = sub;
    Field(frame, 4, 10, name);
    return frame;
}

std::vector<std::uint8_t> ServerChange()
{
    std::vector<std::uint8_t> frame = Frame(0xC3, std::vector<std::uint8_t>(67, 0));
    frame[2] = 0xB1;
    frame[3] = 0x01;
    Field(frame, 4, 12, "zud", &kKeys.serverChange, 10);
    Field(frame, 16, 12, "Rovan", &kKeys.serverChange, 10);
    frame[28] = 7;
    Field(frame, 48, 5, "20404");
    return frame;
}

struct GoodCase {
    const char* name;
    Side side;
    std::vector<std::uint8_t> frame;
    std::string described;
};

class ReadsRequest : public testing::TestWithParam<GoodCase> {};

TEST_P(ReadsRequest, DecodesEveryField)
{
    const GoodCase& c = GetParam();
    const RequestReading reading = ReadClientRequest(c.side, c.frame, kKeys);
    ASSERT_TRUE(reading.request.has_value()) << reading.error;
    EXPECT_EQ(Describe(*reading.request), c.described);
}

std::vector<std::uint8_t> Create()
{
    auto frame = Named(0x01, 15, "Vaaru");
    frame[14] = 4 << 2;
    return frame;
}

std::vector<std::uint8_t> Delete()
{
    auto frame = Named(0x02, 34, "Rovan");
    Field(frame, 14, 20, "sample1");
    return frame;
}

INSTANTIATE_TEST_SUITE_P(
    Requests, ReadsRequest,
    testing::Values(
        GoodCase{"server_list", Side::Connect, {0xC1, 4, 0xF4, 0x06}, "F4 06 server list"},
        GoodCase{"server_address", Side::Connect, {0xC1, 6, 0xF4, 0x03, 0x02, 0x01}, "F4 03 server address number=258"},
        GoodCase{"login", Side::Game, Login(),
                 "F1 01 login account=\"zud\" password=(6 bytes) version=20404 serial=Serial0123456789"},
        GoodCase{"character_list", Side::Game, {0xC1, 5, 0xF3, 0x00, 0x01}, "F3 00 character list language=1"},
        GoodCase{"create", Side::Game, Create(), "F3 01 create character name=\"Vaaru\" class=4"},
        GoodCase{"delete", Side::Game, Delete(), "F3 02 delete character name=\"Rovan\" confirmation=(7 bytes)"},
        GoodCase{"select_utf8", Side::Game, Named(0x03, 14, "Z\xC3\xBC\xE2\x82\xAC"),
                 "F3 03 select character name=\"Z\xC3\xBC\xE2\x82\xAC\""},
        GoodCase{"select_full_field", Side::Game, Named(0x03, 14, "Abcdefghij"),
                 "F3 03 select character name=\"Abcdefghij\""},
        // Three cells from (120, 45): steps 3 (right) and 4 (down-right), the last in the low nibble.
        GoodCase{"walk", Side::Game, {0xC1, 7, 0xD4, 120, 45, 0x42, 0x34},
                 "D4 walk from=120,45 steps=2 to=122,46 direction=4"},
        GoodCase{"walk_standing", Side::Game, {0xC1, 6, 0xD4, 10, 11, 0x30}, "D4 walk from=10,11 steps=0 to=10,11 direction=3"},
        GoodCase{"hit", Side::Game, {0xC1, 7, 0x11, 0x04, 0xB0, 120, 2}, "11 hit target=1200 action=120 direction=2"},
        GoodCase{"ping_answer", Side::Game, {0xC1, 3, 0x71}, "71 ping answer"},
        GoodCase{"inventory", Side::Game, {0xC3, 4, 0xF3, 0x10}, "F3 10 inventory"},
        GoodCase{"chat_commands", Side::Game, {0xC1, 4, 0xF5, 0x00}, "F5 00 chat command list"},
        GoodCase{"server_change", Side::Game, ServerChange(),
                 "B1 01 server change account=\"zud\" character=\"Rovan\" version=20404"},
        GoodCase{"unread_game_code", Side::Game, {0xC1, 4, 0x18, 0x00}, "not read here: C1 code 18, 4 bytes"},
        GoodCase{"game_code_at_connect", Side::Connect, {0xC1, 5, 0xF3, 0x00, 0x00}, "not read here: C1 code F3, 5 bytes"},
        GoodCase{"wide_frame", Side::Game, {0xC2, 0, 5, 0xF3, 0x03}, "not read here: C2 code F3, 5 bytes"}),
    [](const auto& info) { return std::string(info.param.name); });

struct BadCase {
    const char* name;
    Side side;
    std::vector<std::uint8_t> frame;
    std::string error;
};

class RefusesRequest : public testing::TestWithParam<BadCase> {};

TEST_P(RefusesRequest, NamesTheBrokenRule)
{
    const BadCase& c = GetParam();
    const RequestReading reading = ReadClientRequest(c.side, c.frame, kKeys);
    EXPECT_FALSE(reading.request.has_value());
    EXPECT_EQ(reading.error, c.error);
}

std::vector<std::uint8_t> Resized(std::vector<std::uint8_t> frame, std::size_t size)
{
    frame.resize(size, 0);
    frame[1] = static_cast<std::uint8_t>(size);
    return frame;
}

std::vector<std::uint8_t> Kind(std::vector<std::uint8_t> frame, std::uint8_t kind)
{
    frame[0] = kind;
    return frame;
}

std::vector<std::uint8_t> WithByte(std::vector<std::uint8_t> frame, std::size_t at, std::uint8_t value)
{
    frame[at] = value;
    return frame;
}

INSTANTIATE_TEST_SUITE_P(
    Requests, RefusesRequest,
    testing::Values(
        BadCase{"list_too_long", Side::Connect, {0xC1, 5, 0xF4, 0x06, 0}, "F4 06 server list: 5 bytes, the layout has 4"},
        BadCase{"address_short", Side::Connect, {0xC1, 5, 0xF4, 0x03, 1}, "F4 03 server address: 5 bytes, the layout has 6"},
        BadCase{"login_short", Side::Game, Resized(Login(), 59), "F1 01 login: 59 bytes, the layout has 60"},
        BadCase{"login_plain_kind", Side::Game, Kind(Login(), 0xC1), "F1 01 login: sent as C1, the layout is C3"},
        BadCase{"login_not_scrambled", Side::Game, Login(false),
                "F1 01 login: account field reads as plain text (missing scramble)"},
        BadCase{"login_last_byte", Side::Game, WithByte(Login(), 59, 1), "F1 01 login: byte 59 is not zero"},
        BadCase{"create_low_bits", Side::Game, WithByte(Create(), 14, 0x11),
                "F3 01 create character: class byte 11 has its two low bits set"},
        BadCase{"create_empty_name", Side::Game, Named(0x01, 15, ""), "F3 01 create character: name field is empty"},
        BadCase{"select_control_byte", Side::Game, Named(0x03, 14, "ab\x01"),
                "F3 03 select character: name field holds a control byte"},
        BadCase{"select_garbage_after_name", Side::Game, WithByte(Named(0x03, 14, "ab"), 10, 'x'),
                "F3 03 select character: name field is not zero-padded"},
        BadCase{"select_not_utf8", Side::Game, Named(0x03, 14, "ab\xC3("), "F3 03 select character: name field is not UTF-8"},
        BadCase{"select_cut_utf8", Side::Game, Named(0x03, 14, "ab\xE2\x82"),
                "F3 03 select character: name field is not UTF-8"},
        BadCase{"delete_short", Side::Game, Resized(Delete(), 33), "F3 02 delete character: 33 bytes, the layout has 34"},
        BadCase{"walk_count_over_path", Side::Game, {0xC1, 7, 0xD4, 1, 1, 0x05, 0x33},
                "D4 walk: 5 steps need 3 path bytes, the frame has 1"},
        BadCase{"walk_bad_step", Side::Game, {0xC1, 7, 0xD4, 1, 1, 0x01, 0x90}, "D4 walk: step 1 has direction 9"},
        BadCase{"walk_off_map", Side::Game, {0xC1, 7, 0xD4, 0, 0, 0x01, 0x00}, "D4 walk: the steps leave the map"},
        BadCase{"walk_headless", Side::Game, {0xC1, 5, 0xD4, 1, 1}, "D4 walk: 5 bytes, the layout has at least 6"},
        BadCase{"hit_short", Side::Game, {0xC1, 6, 0x11, 0, 1, 120}, "11 hit: 6 bytes, the layout has 7"},
        BadCase{"ping_long", Side::Game, {0xC1, 4, 0x71, 0}, "71 ping answer: 4 bytes, the layout has 3"},
        BadCase{"inventory_plain", Side::Game, {0xC1, 4, 0xF3, 0x10}, "F3 10 inventory: sent as C1, the layout is C3"},
        BadCase{"no_head", Side::Game, {0xC2, 0, 3}, "frame of 3 bytes has no head"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ClientRequestsTest, SecretsStayOutOfTheDescription)
{
    const RequestReading login = ReadClientRequest(Side::Game, Login(), kKeys);
    ASSERT_TRUE(login.request.has_value());
    EXPECT_EQ(std::get<LoginRequest>(*login.request).password, "secret");
    EXPECT_EQ(Describe(*login.request).find("secret"), std::string::npos);
    const RequestReading deletion = ReadClientRequest(Side::Game, Delete(), kKeys);
    ASSERT_TRUE(deletion.request.has_value());
    EXPECT_EQ(Describe(*deletion.request).find("sample1"), std::string::npos);
}

}  // namespace
