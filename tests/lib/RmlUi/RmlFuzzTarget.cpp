// Fuzz entry point for the mark-up UI library. Built with clang and
// -DVAAR_LIBFUZZER=ON it is a libFuzzer target; otherwise it replays the
// files named on the command line (for reproducing a crash).
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>

#include "RmlFuzzInput.h"

namespace {

class QuietLog final : public Rml::SystemInterface {
 public:
  bool LogMessage(Rml::Log::Type, const Rml::String&) override { return true; }
};

Rml::Context& FuzzContext() {
  static QuietLog log;
  static Rml::Context* context = [] {
    Rml::SetSystemInterface(&log);
    Rml::Initialise();
    (void)Rml::LoadFontFace("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
    return Rml::CreateContext("fuzz", {640, 480});
  }();
  return *context;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  vaar::test::FeedRmlAndRcss(FuzzContext(), std::string_view(reinterpret_cast<const char*>(data), size));
  return 0;
}

#ifndef VAAR_LIBFUZZER
int main(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    std::ifstream file(argv[i], std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
  }
  return 0;
}
#endif
