#pragma once
// Collects what is logged on the "render" channel while it lives.

#include "Support/LogCapture.h"

namespace vaar::test {

class RenderLogCapture : public LogCapture {
public:
    RenderLogCapture() : LogCapture("render") {}
};

}  // namespace vaar::test
