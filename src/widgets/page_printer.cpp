/*
 * Prints a page number, a slash and a maximum from one font, each in an area that is prepared
 * against the background first. The constructor decides which of the three exist, and Print skips
 * the others.
 */
#include "widgets/page_printer.h"

#include "widgets/drawing.h"

namespace hextale {

CPagePrinter::CPagePrinter(const CSettingsView& settings, const CPicture* background,
                           std::string_view defaultFont)
    : background_(background) {
  // The early returns nest the parts: no maximum without a page, and no slash without a maximum.
  // Print relies on this when it draws the slash with the page's printer.
  if (!settings.GetFlag("pagePrintFlag")) return;
  LoadSysPicture(font_, settings.GetString("fileNamePageFont", defaultFont));
  const Size cell = settings.GetSize("pageFontSize*", {21, 27});
  const int advance = settings.GetInt("pageFontNextX", cell.w);
  // The printers keep a pointer to font_, so this object must stay where it is; hence the deleted
  // copying.
  CNumberPrinter::Setup number{
      .font = &font_,
      .digitSize = cell,
      .digits = settings.GetInt("pageKeta", 2, 0, CNumberPrinter::kMaxDigits),
      .advance = advance,
      .zeroFill = settings.GetFlag("pageUpZeroPrintFlag")};
  const Size fieldSize{advance * number.digits, cell.h};
  const Point pageAt = settings.GetPoint("pagePrint*");
  page_ = {CNumberPrinter(number), Rect::At(pageAt, fieldSize)};

  if (!settings.GetFlag("pageMaxPrintFlag")) return;
  // The page's printer has its own copy of the setup, so these changes affect the maximum alone.
  number.zeroFill = settings.GetFlag("maxPageUpZeroPrintFlag", number.zeroFill);
  number.leftAlign = settings.GetFlag("pageMaxLeftAlign");
  const Point afterPage = pageAt + Point{fieldSize.w, 0};
  // With 2 digits and an advance of 21, the slash defaults to 42 right of the page and the maximum
  // to 63.
  const Point maximumAt = settings.GetPoint("pageMaxPrint*", afterPage + Point{advance, 0});
  maximum_ = {CNumberPrinter(number), Rect::At(maximumAt, fieldSize)};

  if (!settings.GetFlag("slashPrintFlag")) return;
  slash_ = Rect::At(settings.GetPoint("slashPrint*", afterPage), cell);
}

void CPagePrinter::Print(int page, int maximum) const {
  PrintField(page_, page);
  PrintField(maximum_, maximum);
  if (!slash_) return;
  PrepareArea(*slash_, background_);
  page_->printer.PrintDigit(slash_->Origin(), CNumberPrinter::kSlash);
}

void CPagePrinter::PrintField(const std::optional<Field>& field, int number) const {
  if (!field) return;
  PrepareArea(field->area, background_);
  field->printer.Print(field->area.Origin(), number);
}

}  // namespace hextale
