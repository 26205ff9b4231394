#pragma once

#include <array>
#include <functional>
#include <utility>

#include "game/data/game_tables.h"

namespace hextale {

/// Units or map objects, each with a score. There is room for a whole table of either.
template <typename Item>
class ThinkList {
 public:
  void Clear() { count_ = 0; }
  void Add(Item& item, int score = 0) { entries_[count_++] = {&item, score}; }
  void RemoveLast() { --count_; }

  bool IsEmpty() const { return count_ == 0; }
  int GetCount() const { return count_; }
  Item& GetFirst() const { return *entries_[0].item; }
  Item& GetLast() const { return *entries_[count_ - 1].item; }

  void SortAscending() { Sort(std::greater<>()); }
  void SortDescending() { Sort(std::less<>()); }

 private:
  struct Entry {
    Item* item;
    int score;
  };

  /// The order in which this very sort leaves equal scores decides who acts first.
  template <typename OutOfOrder>
  void Sort(OutOfOrder outOfOrder) {
    for (int i = 0; i < count_; ++i) {
      for (int j = i + 1; j < count_; ++j) {
        if (outOfOrder(entries_[i].score, entries_[j].score)) std::swap(entries_[i], entries_[j]);
      }
    }
  }

  std::array<Entry, kUnitTableSize> entries_{};
  int count_ = 0;
};

}  // namespace hextale
