/*
 * Turns a number into decimal text, fits it to the field, and puts each digit as a cell of the
 * font picture.
 */
#include "widgets/number_printer.h"

#include <algorithm>
#include <string>

#include "media/graphics/picture.h"

namespace hextale {

void CNumberPrinter::Print(Point at, int number, int digits, int row) const {
  const int field = std::min(digits == -1 ? setup_.digits : digits, kMaxDigits);
  if (number < 0 || field <= 0) return;
  std::string text = std::to_string(number);
  const int spare = field - static_cast<int>(text.size());
  if (spare < 0) {
    // Keeps the last digits: 1234 in a field of 2 prints as 34.
    text.erase(0, -spare);
  } else if (setup_.zeroFill) {
    text.insert(0, spare, '0');
  } else if (!setup_.leftAlign) {
    // Right-aligns: 7 in a field of 3 with an advance of 10 starts 20 further right.
    at.x += spare * GetAdvance();
  }
  // Where cells overlap, the digit furthest from the aligned end lies on top.
  const int count = static_cast<int>(text.size());
  for (int step = 0; step < count; ++step) {
    const int i = setup_.leftAlign ? step : count - 1 - step;
    PrintDigit({at.x + i * GetAdvance(), at.y}, text[i] - '0', row);
  }
}

void CNumberPrinter::PrintDigit(Point at, int digit, int row) const {
  if (!setup_.font) return;
  const auto [w, h] = setup_.digitSize;
  // The digit picks the column and the row picks the font.
  setup_.font->Put(at, {digit * w, row * h, w, h}, setup_.transparent);
}

}  // namespace hextale
