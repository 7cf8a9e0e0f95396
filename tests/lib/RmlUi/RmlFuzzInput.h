#pragma once
// One fuzz input for the mark-up UI library: a style sheet and mark-up
// separated by the first NUL byte (all mark-up when there is none).

#include <string_view>

#include <RmlUi/Core.h>

namespace vaar::test {

// Loads the input as a document into `context`, updates, hit-tests and
// changes it, then unloads it. Must never crash, whatever the bytes.
// Decodes mouse, key, text and touch input from `data` and feeds it.
void ReplayInput(Rml::Context& context, std::string_view data);

void FeedRmlAndRcss(Rml::Context& context, std::string_view data);

}  // namespace vaar::test
