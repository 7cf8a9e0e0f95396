#include "ClientRequests.h"

#include <algorithm>
#include <cstdio>
#include <string_view>

namespace Tools::TestServer {
namespace {

constexpr std::array<std::array<int, 2>, 8> kSteps = {
    {{-1, -1}, {0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}}};

std::string Hex(std::uint8_t value)
{
    char text[3];
    std::snprintf(text, sizeof text, "%02X", value);
    return text;
}

std::uint16_t Le16(std::span<const std::uint8_t> f, std::size_t at)
{
    return static_cast<std::uint16_t>(f[at] | (f[at + 1] << 8));
}

std::uint16_t Be16(std::span<const std::uint8_t> f, std::size_t at)
{
    return static_cast<std::uint16_t>((f[at] << 8) | f[at + 1]);
}

std::uint32_t Le32(std::span<const std::uint8_t> f, std::size_t at)
{
    return static_cast<std::uint32_t>(f[at]) | (static_cast<std::uint32_t>(f[at + 1]) << 8) |
           (static_cast<std::uint32_t>(f[at + 2]) << 16) | (static_cast<std::uint32_t>(f[at + 3]) << 24);
}

std::uint32_t Be32(std::span<const std::uint8_t> f, std::size_t at)
{
    return (static_cast<std::uint32_t>(f[at]) << 24) | (static_cast<std::uint32_t>(f[at + 1]) << 16) |
           (static_cast<std::uint32_t>(f[at + 2]) << 8) | static_cast<std::uint32_t>(f[at + 3]);
}

// Well-formed UTF-8: no stray continuation byte, no overlong or cut
// sequence, nothing above U+10FFFF and no surrogate.
bool IsUtf8(std::string_view text)
{
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<std::uint8_t>(text[i]);
        std::size_t extra = 0;
        std::uint32_t code = 0;
        if (lead < 0x80) {
            ++i;
            continue;
        }
        if (lead >= 0xC2 && lead <= 0xDF) {
            extra = 1;
            code = lead & 0x1F;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            extra = 2;
            code = lead & 0x0F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            extra = 3;
            code = lead & 0x07;
        } else {
            return false;
        }
        if (i + extra >= text.size())
            return false;  // cut short
        for (std::size_t k = 1; k <= extra; ++k) {
            const auto next = static_cast<std::uint8_t>(text[i + k]);
            if ((next & 0xC0) != 0x80)
                return false;
            code = (code << 6) | (next & 0x3F);
        }
        const std::uint32_t lowest[] = {0, 0x80, 0x800, 0x10000};
        if (code < lowest[extra] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            return false;
        i += extra + 1;
    }
    return true;
}

// Reads one fixed-width text field: the bytes up to the first zero, which
// must not be empty, hold no control byte and be followed by zeros only.
// `scrambled` bytes from the start are first XORed with the three-byte key
// (the scrambler runs over the whole field, its zero padding included, so a
// field sent unscrambled shows as padding that is not zero).
std::optional<std::string> ReadText(std::span<const std::uint8_t> frame, std::size_t at, std::size_t width,
                                    const std::array<std::uint8_t, 3>* key, std::size_t scrambled, std::string& why)
{
    std::vector<std::uint8_t> field(frame.begin() + static_cast<std::ptrdiff_t>(at),
                                    frame.begin() + static_cast<std::ptrdiff_t>(at + width));
    if (key != nullptr)
        for (std::size_t i = 0; i < scrambled; ++i)
            field[i] ^= (*key)[i % 3];
    const auto end = std::find(field.begin(), field.end(), std::uint8_t{0});
    if (!std::all_of(end, field.end(), [](std::uint8_t b) { return b == 0; })) {
        why = key != nullptr ? "is not zero-padded once unscrambled" : "is not zero-padded";
        return std::nullopt;
    }
    if (end == field.begin()) {
        why = "is empty";
        return std::nullopt;
    }
    if (std::any_of(field.begin(), end, [](std::uint8_t b) { return b < 0x20 || b == 0x7F; })) {
        why = "holds a control byte";
        return std::nullopt;
    }
    std::string text(field.begin(), end);
    if (!IsUtf8(text)) {
        why = "is not UTF-8";
        return std::nullopt;
    }
    return text;
}

struct Layout {
    std::uint8_t kind;
    std::size_t length;  ///< 0: checked by the reader
};

class Reader {
public:
    Reader(std::span<const std::uint8_t> frame, std::string name) : m_frame(frame), m_name(std::move(name)) {}

    // Kind and exact length; false with the error set.
    bool Shape(const Layout& layout)
    {
        if (m_frame[0] != layout.kind)
            return Fail("sent as " + Hex(m_frame[0]) + ", the layout is " + Hex(layout.kind));
        if (layout.length != 0 && m_frame.size() != layout.length)
            return Fail(std::to_string(m_frame.size()) + " bytes, the layout has " + std::to_string(layout.length));
        return true;
    }

    bool Fail(const std::string& why)
    {
        m_error = m_name + ": " + why;
        return false;
    }

    std::optional<std::string> Text(const char* field, std::size_t at, std::size_t width,
                                    const std::array<std::uint8_t, 3>* key = nullptr, std::size_t scrambled = 0)
    {
        std::string why;
        auto text = ReadText(m_frame, at, width, key, scrambled, why);
        if (!text && key != nullptr) {
            std::string plainWhy;
            if (ReadText(m_frame, at, width, nullptr, 0, plainWhy))
                why = "reads as plain text (missing scramble)";
        }
        if (!text)
            (void)Fail(std::string(field) + " field " + why);
        return text;
    }

    RequestReading Error() const { return {std::nullopt, m_error}; }

    std::span<const std::uint8_t> frame() const { return m_frame; }

private:
    std::span<const std::uint8_t> m_frame;
    std::string m_name;
    std::string m_error;
};

RequestReading Ok(ClientRequest request)
{
    return {std::move(request), {}};
}

template <std::size_t N>
std::array<std::uint8_t, N> Bytes(std::span<const std::uint8_t> f, std::size_t at)
{
    std::array<std::uint8_t, N> out{};
    std::copy_n(f.begin() + static_cast<std::ptrdiff_t>(at), N, out.begin());
    return out;
}

RequestReading ReadLogin(std::span<const std::uint8_t> f, const FieldKeys& keys)
{
    Reader r(f, "F1 01 login");
    if (!r.Shape({0xC3, 60}))
        return r.Error();
    LoginRequest login;
    auto account = r.Text("account", 4, 10, &keys.login, 10);
    if (!account)
        return r.Error();
    auto password = r.Text("password", 14, 20, &keys.login, 20);
    if (!password)
        return r.Error();
    if (f[59] != 0) {
        (void)r.Fail("byte 59 is not zero");
        return r.Error();
    }
    login.account = std::move(*account);
    login.password = std::move(*password);
    login.tick = Be32(f, 34);
    login.version = Bytes<5>(f, 38);
    login.serial = Bytes<16>(f, 43);
    return Ok(std::move(login));
}

RequestReading ReadServerChange(std::span<const std::uint8_t> f, const FieldKeys& keys)
{
    Reader r(f, "B1 01 server change");
    if (!r.Shape({0xC3, 69}))
        return r.Error();
    ServerChangeAuthentication change;
    auto account = r.Text("account", 4, 12, &keys.serverChange, 10);
    if (!account)
        return r.Error();
    auto character = r.Text("character", 16, 12, &keys.serverChange, 10);
    if (!character)
        return r.Error();
    change.account = std::move(*account);
    change.character = std::move(*character);
    for (std::size_t i = 0; i < 4; ++i)
        change.codes[i] = Le32(f, 28 + 4 * i);
    change.version = Bytes<5>(f, 48);
    change.serial = Bytes<16>(f, 53);
    return Ok(std::move(change));
}

RequestReading ReadWalk(std::span<const std::uint8_t> f)
{
    Reader r(f, "D4 walk");
    if (!r.Shape({0xC1, 0}))
        return r.Error();
    if (f.size() < 6) {
        (void)r.Fail(std::to_string(f.size()) + " bytes, the layout has at least 6");
        return r.Error();
    }
    const std::size_t count = f[5] & 0x0F;
    const std::size_t packed = (count + 1) / 2;
    if (f.size() != 6 + packed) {
        (void)r.Fail(std::to_string(count) + " steps need " + std::to_string(packed) + " path bytes, the frame has " +
                     std::to_string(f.size() - 6));
        return r.Error();
    }
    WalkRequest walk;
    walk.x = f[3];
    walk.y = f[4];
    walk.direction = static_cast<std::uint8_t>(f[5] >> 4);
    if (walk.direction > 7) {
        (void)r.Fail("direction " + std::to_string(walk.direction) + " is not 0 to 7");
        return r.Error();
    }
    int x = walk.x;
    int y = walk.y;
    for (std::size_t i = 1; i <= count; ++i) {
        const std::uint8_t byte = f[6 + (i - 1) / 2];
        const std::uint8_t code = (i % 2 == 1) ? static_cast<std::uint8_t>(byte >> 4) : static_cast<std::uint8_t>(byte & 0x0F);
        if (code > 7) {
            (void)r.Fail("step " + std::to_string(i) + " has direction " + std::to_string(code));
            return r.Error();
        }
        walk.steps.push_back(code);
        x += kSteps[code][0];
        y += kSteps[code][1];
    }
    if (x < 0 || x > 255 || y < 0 || y > 255) {
        (void)r.Fail("the steps leave the map");
        return r.Error();
    }
    walk.targetX = static_cast<std::uint8_t>(x);
    walk.targetY = static_cast<std::uint8_t>(y);
    return Ok(std::move(walk));
}

RequestReading ReadConnectSide(std::span<const std::uint8_t> f)
{
    if (f[0] == 0xC1 && f[2] == 0xF4 && f.size() >= 4 && f[3] == 0x06) {
        Reader r(f, "F4 06 server list");
        return r.Shape({0xC1, 4}) ? Ok(ServerListRequest{}) : r.Error();
    }
    if (f[0] == 0xC1 && f[2] == 0xF4 && f.size() >= 4 && f[3] == 0x03) {
        Reader r(f, "F4 03 server address");
        return r.Shape({0xC1, 6}) ? Ok(ServerAddressRequest{Le16(f, 4)}) : r.Error();
    }
    const bool wide = f[0] == 0xC2 || f[0] == 0xC4;
    return Ok(UnreadRequest{f[0], f[wide ? 3 : 2], f.size()});
}

RequestReading ReadGameSide(std::span<const std::uint8_t> f, const FieldKeys& keys)
{
    const bool wide = f[0] == 0xC2 || f[0] == 0xC4;
    const std::uint8_t code = f[wide ? 3 : 2];
    const int sub = f.size() > (wide ? 4u : 3u) ? f[wide ? 4 : 3] : -1;
    const UnreadRequest unread{f[0], code, f.size()};
    if (wide)
        return Ok(unread);

    switch (code) {
    case 0xF1:
        return sub == 0x01 ? ReadLogin(f, keys) : Ok(unread);
    case 0xB1:
        return sub == 0x01 ? ReadServerChange(f, keys) : Ok(unread);
    case 0xF3:
        switch (sub) {
        case 0x00: {
            Reader r(f, "F3 00 character list");
            return r.Shape({0xC1, 5}) ? Ok(CharacterListRequest{f[4]}) : r.Error();
        }
        case 0x01: {
            Reader r(f, "F3 01 create character");
            if (!r.Shape({0xC1, 15}))
                return r.Error();
            auto name = r.Text("name", 4, 10);
            if (!name)
                return r.Error();
            if ((f[14] & 0x03) != 0) {
                (void)r.Fail("class byte " + Hex(f[14]) + " has its two low bits set");
                return r.Error();
            }
            return Ok(CreateCharacterRequest{std::move(*name), static_cast<std::uint8_t>(f[14] >> 2)});
        }
        case 0x02: {
            Reader r(f, "F3 02 delete character");
            if (!r.Shape({0xC1, 34}))
                return r.Error();
            auto name = r.Text("name", 4, 10);
            if (!name)
                return r.Error();
            auto confirmation = r.Text("confirmation", 14, 20);
            if (!confirmation)
                return r.Error();
            return Ok(DeleteCharacterRequest{std::move(*name), std::move(*confirmation)});
        }
        case 0x03: {
            Reader r(f, "F3 03 select character");
            if (!r.Shape({0xC1, 14}))
                return r.Error();
            auto name = r.Text("name", 4, 10);
            return name ? Ok(SelectCharacterRequest{std::move(*name)}) : r.Error();
        }
        case 0x10: {
            Reader r(f, "F3 10 inventory");
            return r.Shape({0xC3, 4}) ? Ok(InventoryRequest{}) : r.Error();
        }
        case 0x12: {
            Reader r(f, "F3 12 ready after map change");
            return r.Shape({0xC1, 4}) ? Ok(ReadyAfterMapChange{}) : r.Error();
        }
        default:
            return Ok(unread);
        }
    case 0xD4:
        return ReadWalk(f);
    case 0x11: {
        Reader r(f, "11 hit");
        return r.Shape({0xC1, 7}) ? Ok(HitRequest{Be16(f, 3), f[5], f[6]}) : r.Error();
    }
    case 0x71: {
        Reader r(f, "71 ping answer");
        return r.Shape({0xC1, 3}) ? Ok(PingAnswer{}) : r.Error();
    }
    case 0x31: {
        Reader r(f, "31 close NPC");
        return r.Shape({0xC1, 3}) ? Ok(CloseNpcRequest{}) : r.Error();
    }
    case 0xF5:
        if (sub == 0x00) {
            Reader r(f, "F5 00 chat command list");
            return r.Shape({0xC1, 4}) ? Ok(ChatCommandListRequest{}) : r.Error();
        }
        return Ok(unread);
    default:
        return Ok(unread);
    }
}

std::string Quoted(const std::string& text)
{
    return "\"" + text + "\"";
}

template <std::size_t N>
std::string Ascii(const std::array<std::uint8_t, N>& bytes)
{
    std::string text;
    for (std::uint8_t b : bytes)
        text += (b >= 0x20 && b < 0x7F) ? static_cast<char>(b) : '?';
    return text;
}

}  // namespace

std::array<int, 2> StepOf(std::uint8_t code)
{
    return kSteps[code & 7];
}

RequestReading ReadClientRequest(Side side, std::span<const std::uint8_t> frame, const FieldKeys& keys)
{
    // The framer hands over whole frames of at least their header and code.
    if (frame.size() < 3 || frame[0] < 0xC1 || frame[0] > 0xC4 ||
        ((frame[0] == 0xC2 || frame[0] == 0xC4) && frame.size() < 4))
        return {std::nullopt, "frame of " + std::to_string(frame.size()) + " bytes has no head"};
    return side == Side::Connect ? ReadConnectSide(frame) : ReadGameSide(frame, keys);
}

std::string Describe(const ClientRequest& request)
{
    struct Visitor {
        std::string operator()(const ServerListRequest&) const { return "F4 06 server list"; }
        std::string operator()(const ServerAddressRequest& r) const
        {
            return "F4 03 server address number=" + std::to_string(r.number);
        }
        std::string operator()(const LoginRequest& r) const
        {
            return "F1 01 login account=" + Quoted(r.account) + " password=(" + std::to_string(r.password.size()) +
                   " bytes) version=" + Ascii(r.version) + " serial=" + Ascii(r.serial);
        }
        std::string operator()(const CharacterListRequest& r) const
        {
            return "F3 00 character list language=" + std::to_string(r.language);
        }
        std::string operator()(const CreateCharacterRequest& r) const
        {
            return "F3 01 create character name=" + Quoted(r.name) + " class=" + std::to_string(r.classNumber);
        }
        std::string operator()(const DeleteCharacterRequest& r) const
        {
            return "F3 02 delete character name=" + Quoted(r.name) + " confirmation=(" +
                   std::to_string(r.confirmation.size()) + " bytes)";
        }
        std::string operator()(const SelectCharacterRequest& r) const
        {
            return "F3 03 select character name=" + Quoted(r.name);
        }
        std::string operator()(const WalkRequest& r) const
        {
            return "D4 walk from=" + std::to_string(r.x) + "," + std::to_string(r.y) +
                   " steps=" + std::to_string(r.steps.size()) + " to=" + std::to_string(r.targetX) + "," +
                   std::to_string(r.targetY) + " direction=" + std::to_string(r.direction);
        }
        std::string operator()(const HitRequest& r) const
        {
            return "11 hit target=" + std::to_string(r.target) + " action=" + std::to_string(r.action) +
                   " direction=" + std::to_string(r.direction);
        }
        std::string operator()(const PingAnswer&) const { return "71 ping answer"; }
        std::string operator()(const CloseNpcRequest&) const { return "31 close NPC"; }
        std::string operator()(const InventoryRequest&) const { return "F3 10 inventory"; }
        std::string operator()(const ChatCommandListRequest&) const { return "F5 00 chat command list"; }
        std::string operator()(const ReadyAfterMapChange&) const { return "F3 12 ready after map change"; }
        std::string operator()(const ServerChangeAuthentication& r) const
        {
            return "B1 01 server change account=" + Quoted(r.account) + " character=" + Quoted(r.character) +
                   " version=" + Ascii(r.version);
        }
        std::string operator()(const UnreadRequest& r) const
        {
            return "not read here: " + Hex(r.kind) + " code " + Hex(r.code) + ", " + std::to_string(r.length) +
                   " bytes";
        }
    };
    return std::visit(Visitor{}, request);
}

}  // namespace Tools::TestServer
