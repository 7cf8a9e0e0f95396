#include "RmlFixture.h"

#include <cstdlib>

namespace vaar::test {

bool LogRecorder::LogMessage(Rml::Log::Type type, const Rml::String& message) {
  messages.emplace_back(type, message);
  return true;
}

bool LogRecorder::Contains(const Rml::String& part) const {
  for (const auto& [type, message] : messages) {
    if (message.find(part) != Rml::String::npos) return true;
  }
  return false;
}

int LogRecorder::Count(Rml::Log::Type type) const {
  int count = 0;
  for (const auto& message : messages) count += message.first == type ? 1 : 0;
  return count;
}

void RmlFixture::SetUp() {
  Rml::SetSystemInterface(&log_);
  ASSERT_TRUE(Rml::Initialise());
  const char* folder = std::getenv("VAAR_TEST_FONT_DIR");
  const Rml::String fonts = folder != nullptr ? folder : "/usr/share/fonts/truetype/dejavu";
  ASSERT_TRUE(Rml::LoadFontFace(fonts + "/DejaVuSans.ttf"));
  ASSERT_TRUE(Rml::LoadFontFace(fonts + "/DejaVuSans-Bold.ttf"));
  ASSERT_TRUE(Rml::LoadFontFace(fonts + "/DejaVuSerif.ttf"));
  context_ = Rml::CreateContext("test", {kWidth, kHeight});
  ASSERT_NE(context_, nullptr);
}

void RmlFixture::TearDown() {
  Rml::Shutdown();
  Rml::SetSystemInterface(nullptr);
}

Rml::ElementDocument* RmlFixture::Load(const Rml::String& rml, const Rml::String& url) {
  document_ = context_->LoadDocumentFromMemory(rml, url);
  if (document_ != nullptr) document_->Show();
  context_->Update();
  return document_;
}

Rml::ElementDocument* RmlFixture::LoadBody(const Rml::String& rcss, const Rml::String& body) {
  return Load("<rml><head><style>body { font-family: DejaVu Sans; margin: 0; }\n" + rcss +
              "</style></head><body>" + body + "</body></rml>");
}

Rml::Element* RmlFixture::Get(const Rml::String& id) {
  return document_ != nullptr ? document_->GetElementById(id) : nullptr;
}

Rml::Rectanglef RmlFixture::BorderBox(const Rml::Element* element) {
  if (element == nullptr) return {};
  return {element->GetAbsoluteOffset(Rml::BoxArea::Border), element->GetBox().GetSize(Rml::BoxArea::Border)};
}

}  // namespace vaar::test
