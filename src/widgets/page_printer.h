#pragma once

#include <optional>

#include "media/graphics/picture.h"
#include "settings/settings_view.h"
#include "widgets/number_printer.h"

namespace hextale {

/// A screen's "3 / 10", or as much of it as the screen's settings ask for.
class CPagePrinter {
 public:
  static constexpr std::string_view kDefaultFont = "ta_font_sl3";

  CPagePrinter(const CSettingsView& settings, const CPicture* background,
               std::string_view defaultFont = kDefaultFont);
  CPagePrinter(const CPagePrinter&) = delete;
  CPagePrinter& operator=(const CPagePrinter&) = delete;

  /// Prints the numbers as they are given.
  void Print(int page, int maximum) const;

 private:
  struct Field {
    CNumberPrinter printer;
    Rect area;
  };

  void PrintField(const std::optional<Field>& field, int number) const;

  const CPicture* background_;
  CPicture font_;
  std::optional<Field> page_;
  std::optional<Field> maximum_;
  std::optional<Rect> slash_;
};

}  // namespace hextale
