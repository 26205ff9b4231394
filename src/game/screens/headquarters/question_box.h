#pragma once

#include <optional>

#include "game/screens/headquarters/headquarters_part.h"

namespace hextale {

/// A yes-or-no question. While it is open, its page gives it all input.
class QuestionBox : HeadquartersPart {
 public:
  enum class BoxSize { kSmall, kLarge };
  enum class Answer { kNone, kYes, kNo };

  using HeadquartersPart::HeadquartersPart;

  /// Asks in the middle of the shaded screen. The text is UTF-8.
  void Ask(BoxSize size, std::string_view text);
  /// Asks in a small box in that cell, without a shade, about something whose name is game text.
  void AskAbout(int cell, std::string_view subject, std::string_view text);
  void Close() { isOpen_ = false; }
  bool IsOpen() const { return isOpen_; }

  /// An answer plays its sound and closes the box.
  Answer Calc();
  /// Draws nothing unless it is open.
  void Print();

 private:
  void Open(BoxSize size, int cell, std::string_view text);

  bool isOpen_ = false;
  BoxSize size_ = BoxSize::kSmall;
  int cell_ = kCellSmallQuestion;
  std::optional<std::string> subject_;
  std::string text_;
  CImageButton yes_;
  CImageButton no_;
};

}  // namespace hextale
