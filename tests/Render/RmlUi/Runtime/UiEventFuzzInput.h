#pragma once
// Turns arbitrary bytes into a sequence of SDL input events and feeds them
// through the UI runtime, updating it between events; shared by the fuzz
// target and a seeded test.

#include <cstdint>
#include <span>

class RmlUiRuntime;
struct SDL_Window;

namespace vaar::test {

/// The mark-up every fuzz run starts from: fields, a keep-focus region, a
/// key taker, a scrolled area and a button.
extern const char* const kUiEventFuzzDocument;

void FeedSdlEvents(RmlUiRuntime& runtime, SDL_Window* window, std::span<const std::uint8_t> bytes);

}  // namespace vaar::test
