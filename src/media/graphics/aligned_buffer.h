#pragma once

#include <cstddef>
#include <cstring>
#include <memory>
#include <new>

namespace hextale {

/// Memory for rows that vector code works on. It starts zeroed and never shrinks.
template <typename T>
class AlignedBuffer {
 public:
  /// Null until something is reserved.
  T* Get() const { return items_.get(); }

  /// Makes room for `count` items. Growing loses the contents; failing changes nothing.
  [[nodiscard]] bool Reserve(size_t count) {
    if (items_ && count <= capacity_) return true;
    void* memory = operator new(count * sizeof(T), kAlignment, std::nothrow);
    if (!memory) return false;
    items_.reset(static_cast<T*>(std::memset(memory, 0, count * sizeof(T))));
    capacity_ = count;
    return true;
  }

 private:
  static constexpr std::align_val_t kAlignment{64};

  struct Free {
    void operator()(T* items) const { operator delete(items, kAlignment); }
  };

  std::unique_ptr<T, Free> items_;
  size_t capacity_ = 0;
};

}  // namespace hextale
