#pragma once

#include <optional>

#include "base/geometry.h"

namespace hextale {

class CPicture;

/// Prints numbers from a picture whose rows are fonts: the cells 0 to 9, then some signs.
class CNumberPrinter {
 public:
  static constexpr int kColon = 10;
  static constexpr int kSlash = 11;
  static constexpr int kPercent = 12;
  static constexpr int kMaxDigits = 64;

  struct Setup {
    const CPicture* font = nullptr;
    Size digitSize;
    int digits = 2;                ///< The width of the field.
    std::optional<int> advance{};  ///< From one digit to the next; by default their width.
    bool zeroFill = false;
    bool transparent = true;
    bool leftAlign = false;
  };

  explicit CNumberPrinter(const Setup& setup) : setup_(setup) {}

  int GetAdvance() const { return setup_.advance.value_or(setup_.digitSize.w); }

  /// Prints into the field at `at`, whose width `digits` may override. A number that is too long
  /// loses its leading digits, and a negative one is not printed.
  void Print(Point at, int number, int digits = -1, int row = 0) const;
  void PrintDigit(Point at, int digit, int row = 0) const;

 private:
  Setup setup_;
};

}  // namespace hextale
