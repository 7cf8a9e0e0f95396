// Receive-path throughput over a realistic mix of frame kinds and sizes:
// framing alone, deciphering alone (the enciphered frames only), both as the
// connection does them, and a plain copy of the same bytes in the same read
// sizes. One run prints all four:
//   vaar_benchmarks --benchmark_filter='^(FrameOnly|DecipherOnly|FrameAndDecipher|PlainCopy)$'
// and the bytes_per_second column compares them.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <random>
#include <span>
#include <vector>

#include "Network/PacketFramer.h"
#include "Network/SimpleModulus.h"
#include "Network/TcpSocket.h"

namespace {

// Made-up keys: the moduli and, for deciphering, the inverse multipliers.
constexpr std::array<std::uint32_t, 4> kModuli = {69338, 70115, 80167, 106656};
constexpr std::array<std::uint32_t, 4> kMultipliers = {29811, 7888, 20666, 19105};
constexpr std::array<std::uint32_t, 4> kInverses = {31793, 28062, 25909, 24865};
constexpr std::array<std::uint32_t, 4> kXor = {56045, 41175, 61027, 59399};
constexpr vaar::net::SimpleModulusBlockFormat kFormat = {0x3D, 0xA7};

vaar::net::SimpleModulusKeys Keys(const std::array<std::uint32_t, 4>& multipliers)
{
    vaar::net::SimpleModulusKeys keys;
    keys.moduli = kModuli;
    keys.multipliers = multipliers;
    keys.xorKeys = kXor;
    return keys;
}

std::vector<std::uint8_t> Frame(std::uint8_t type, std::size_t length, std::mt19937& random)
{
    std::vector<std::uint8_t> frame(length);
    for (auto& byte : frame)
        byte = static_cast<std::uint8_t>(random());
    frame[0] = type;
    if (type == 0xC2 || type == 0xC4) {
        frame[1] = static_cast<std::uint8_t>(length >> 8);
        frame[2] = static_cast<std::uint8_t>(length);
    } else {
        frame[1] = static_cast<std::uint8_t>(length);
    }
    return frame;
}

// About 1 MiB as a game server sends it: mostly small plain frames (moves,
// effects), enciphered C3 answers, larger C2 lists and some enciphered C4.
const std::vector<std::uint8_t>& ServerStream()
{
    static const std::vector<std::uint8_t> stream = [] {
        std::mt19937 random(20261216);
        vaar::net::SimpleModulusEncryptor encryptor(Keys(kMultipliers), kFormat);
        std::vector<std::uint8_t> bytes;
        while (bytes.size() < (1u << 20)) {
            const unsigned pick = random() % 100;
            std::vector<std::uint8_t> frame;
            if (pick < 60)
                frame = Frame(0xC1, 6 + random() % 40, random);
            else if (pick < 80)
                frame = *encryptor.Encrypt(Frame(0xC3, 4 + random() % 60, random));
            else if (pick < 93)
                frame = Frame(0xC2, 100 + random() % 2000, random);
            else
                frame = *encryptor.Encrypt(Frame(0xC4, 200 + random() % 4000, random));
            bytes.insert(bytes.end(), frame.begin(), frame.end());
        }
        return bytes;
    }();
    return stream;
}

void FrameAndDecipher(benchmark::State& state)
{
    const std::vector<std::uint8_t>& stream = ServerStream();
    for (auto _ : state) {
        vaar::net::PacketFramer framer;
        vaar::net::SimpleModulusDecryptor decryptor(Keys(kInverses), kFormat);
        std::size_t delivered = 0;
        const auto onFrame = [&](std::span<const std::uint8_t> frame) {
            if (frame[0] == 0xC3 || frame[0] == 0xC4) {
                auto plain = decryptor.Decrypt(frame);
                if (!plain)
                    state.SkipWithError("a frame did not decipher");
                else
                    delivered += plain->size();
            } else {
                delivered += frame.size();
            }
        };
        for (std::size_t offset = 0; offset < stream.size(); offset += vaar::net::TcpSocket::kReadChunk) {
            const std::size_t length = std::min(vaar::net::TcpSocket::kReadChunk, stream.size() - offset);
            if (!framer.Feed(std::span(stream).subspan(offset, length), onFrame))
                state.SkipWithError("the stream did not frame");
        }
        benchmark::DoNotOptimize(delivered);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * stream.size()));
}

void FrameOnly(benchmark::State& state)
{
    const std::vector<std::uint8_t>& stream = ServerStream();
    for (auto _ : state) {
        vaar::net::PacketFramer framer;
        std::size_t delivered = 0;
        const auto onFrame = [&](std::span<const std::uint8_t> frame) { delivered += frame.size(); };
        for (std::size_t offset = 0; offset < stream.size(); offset += vaar::net::TcpSocket::kReadChunk) {
            const std::size_t length = std::min(vaar::net::TcpSocket::kReadChunk, stream.size() - offset);
            if (!framer.Feed(std::span(stream).subspan(offset, length), onFrame))
                state.SkipWithError("the stream did not frame");
        }
        benchmark::DoNotOptimize(delivered);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * stream.size()));
}

// The enciphered frames of the stream, cut once.
const std::vector<std::vector<std::uint8_t>>& EncipheredFrames()
{
    static const std::vector<std::vector<std::uint8_t>> frames = [] {
        std::vector<std::vector<std::uint8_t>> out;
        vaar::net::PacketFramer framer;
        (void)framer.Feed(ServerStream(), [&](std::span<const std::uint8_t> frame) {
            if (frame[0] == 0xC3 || frame[0] == 0xC4)
                out.emplace_back(frame.begin(), frame.end());
        });
        return out;
    }();
    return frames;
}

void DecipherOnly(benchmark::State& state)
{
    const std::vector<std::vector<std::uint8_t>>& frames = EncipheredFrames();
    std::size_t bytes = 0;
    for (const auto& frame : frames)
        bytes += frame.size();
    for (auto _ : state) {
        vaar::net::SimpleModulusDecryptor decryptor(Keys(kInverses), kFormat);
        std::size_t delivered = 0;
        for (const auto& frame : frames) {
            auto plain = decryptor.Decrypt(frame);
            if (!plain)
                state.SkipWithError("a frame did not decipher");
            else
                delivered += plain->size();
        }
        benchmark::DoNotOptimize(delivered);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}

void PlainCopy(benchmark::State& state)
{
    const std::vector<std::uint8_t>& stream = ServerStream();
    std::vector<std::uint8_t> target(vaar::net::TcpSocket::kReadChunk);
    for (auto _ : state) {
        for (std::size_t offset = 0; offset < stream.size(); offset += target.size()) {
            const std::size_t length = std::min(target.size(), stream.size() - offset);
            std::memcpy(target.data(), stream.data() + offset, length);
            benchmark::ClobberMemory();
        }
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * stream.size()));
}

}  // namespace

BENCHMARK(FrameOnly);
BENCHMARK(DecipherOnly);
BENCHMARK(FrameAndDecipher);
BENCHMARK(PlainCopy);
