#pragma once

#include <cstdlib>
#include <memory>

namespace hextale {

/// Memory for pixels. It starts zeroed and never shrinks.
template <typename T>
class ZeroedBuffer {
 public:
  /// Null until something is reserved.
  T* Get() const { return items_.get(); }

  /// Makes room for `count` items. Growing loses the contents; failing changes nothing.
  [[nodiscard]] bool Reserve(size_t count) {
    if (items_ && count <= capacity_) return true;
    // Many screen-sized pictures are never drawn into; from calloc, they cost nothing until then.
    void* memory = std::calloc(count, sizeof(T));
    if (!memory) return false;
    items_.reset(static_cast<T*>(memory));
    capacity_ = count;
    return true;
  }

 private:
  struct Free {
    void operator()(T* items) const { std::free(items); }
  };

  std::unique_ptr<T, Free> items_;
  size_t capacity_ = 0;
};

}  // namespace hextale
