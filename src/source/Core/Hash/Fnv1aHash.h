#pragma once
// The client's 64-bit FNV-1a hash: one byte at a time, XOR the byte into the
// value, then multiply by the FNV prime, modulo 2^64.
//
// Every FNV-1a hash of the client starts from kFnv1aStart, the client's own
// start value (it is not the published offset basis): hashes written by one
// subsystem and compared by another must agree, so never start from another
// value. To hash several pieces as one byte stream, pass the result of one
// call as `value` of the next. Pure; any thread.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace Core::Hash {

/// The start value of every FNV-1a hash of the client; no bytes leave it.
inline constexpr std::uint64_t kFnv1aStart = 0x14650FB0739D0383ULL;
/// The 64-bit FNV prime.
inline constexpr std::uint64_t kFnv1aPrime = 1099511628211ULL;

/// Continues `value` over `bytes` in order.
[[nodiscard]] std::uint64_t Fnv1aHash(std::span<const std::byte> bytes, std::uint64_t value = kFnv1aStart);
[[nodiscard]] std::uint64_t Fnv1aHash(std::string_view text, std::uint64_t value = kFnv1aStart);

/// Continues `value` over the bytes of the objects in `records`, in order.
template <typename T>
[[nodiscard]] std::uint64_t Fnv1aHashOf(std::span<const T> records, std::uint64_t value = kFnv1aStart)
{
    return Fnv1aHash(std::as_bytes(records), value);
}

}  // namespace Core::Hash
