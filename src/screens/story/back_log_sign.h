#pragma once

#include <optional>
#include <string>

#include "media/text/text_printer.h"
#include "widgets/anime_counter.h"

namespace hextale {

/// Something to click in the backlog, an arrow or a voice's icon. It is a text, a picture, or an
/// animation whose sheet has a pattern in each row and the lit look in its second column.
struct BackLogSign {
  /// `offset` moves it from its own area.
  void Print(const CTextPrinter& printer, const TextStyle& style, bool lit,
             Point offset = {}) const;
  void Advance();
  void Rewind();

  Rect area;
  std::string text;
  const CPicture* picture = nullptr;
  std::optional<CAnimeCounter> anime{};
};

}  // namespace hextale
