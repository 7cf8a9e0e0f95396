#pragma once
// A pointer that turns null when the object it watches is destroyed. For
// holding on to elements across frames without owning them.

#include <memory>

namespace Rml {

template <typename T>
class ObserverPtr {
 public:
  ObserverPtr() = default;
  explicit ObserverPtr(std::shared_ptr<T*> block) : block_(std::move(block)) {}

  [[nodiscard]] T* get() const { return block_ ? *block_ : nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  void reset() { block_.reset(); }

 private:
  std::shared_ptr<T*> block_;
};

}  // namespace Rml
