#pragma once
// A started library with the test fonts, one context and a log recorder.

#include <gtest/gtest.h>

#include <RmlUi/Core.h>

namespace vaar::test {

class LogRecorder final : public Rml::SystemInterface {
 public:
  bool LogMessage(Rml::Log::Type type, const Rml::String& message) override;
  std::vector<std::pair<Rml::Log::Type, Rml::String>> messages;
  [[nodiscard]] bool Contains(const Rml::String& part) const;
  [[nodiscard]] int Count(Rml::Log::Type type) const;
};

class RmlFixture : public ::testing::Test {
 protected:
  static constexpr int kWidth = 800;
  static constexpr int kHeight = 600;

  void SetUp() override;
  void TearDown() override;

  // Loads `rml` (a whole document), shows it and updates the context.
  Rml::ElementDocument* Load(const Rml::String& rml, const Rml::String& url = "test.rml");
  // Wraps a style sheet and body mark-up into a document and loads it.
  Rml::ElementDocument* LoadBody(const Rml::String& rcss, const Rml::String& body);
  Rml::Element* Get(const Rml::String& id);
  // Border box in context pixels: x, y, width, height.
  [[nodiscard]] static Rml::Rectanglef BorderBox(const Rml::Element* element);

  // An object that lives until after TearDown, for listeners: elements tell
  // their listeners when they go, which happens when the context closes.
  template <typename T, typename... Args>
  T& Keep(Args&&... args) {
    auto object = std::make_shared<T>(std::forward<Args>(args)...);
    T& reference = *object;
    kept_.push_back(std::move(object));
    return reference;
  }

  std::vector<std::shared_ptr<void>> kept_;
  LogRecorder log_;
  Rml::Context* context_ = nullptr;
  Rml::ElementDocument* document_ = nullptr;
};

}  // namespace vaar::test
