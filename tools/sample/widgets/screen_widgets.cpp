/*
 * Adds shared controls to the settings list that the caller names, saving pictures where a control
 * needs its own. AddPageFooter combines the back button, arrows and page display at their default
 * places, while the confirm dialog stands apart from them.
 */
#include "sample/widgets/screen_widgets.h"

#include <fmt/core.h>

#include "sample/art/buttons.h"
#include "sample/art/ornaments.h"
#include "sample/sample.h"
#include "sample/sound/sounds.h"

namespace hextale {

using namespace art;

void AddBackButton(Sample& sample, std::string_view list, const Rect& area,
                   std::string_view label) {
  AddButton(sample, list, "back", area, label);
  sample.Settings(list).Set("backClickSound", SoundSetting(kSoundCancel));
}

void AddPageArrows(Sample& sample, std::string_view list, const Rect& previous, const Rect& next) {
  AddButton(sample, list, "up", previous, "◀");
  AddButton(sample, list, "down", next, "▶");
  sample.Settings(list)
      .Set("upClickSound", SoundSetting(kSoundPage))
      .Set("downClickSound", SoundSetting(kSoundPage));
}

void AddPageDisplay(Sample& sample, std::string_view list, Point center) {
  constexpr Size kCell{16, 26};
  constexpr int kDigits = 2;
  // The name holds no list, so all screens share this one picture; that works because the cell
  // size is the same for each call.
  MakeDigitStrip(kCell).SaveMasked(sample, "sys\\page_digits");
  // Two digits, a slash and two digits take 5 cells, 80 pixels. Going left by two and a half cells
  // puts the slash on the centre: from 400, 562 the print position becomes 360, 549.
  sample.Settings(list)
      .Set("pagePrintFlag", 1)
      .Set("fileNamePageFont", "page_digits")
      .Set("pageFontSize*", kCell)
      .Set("pageKeta", kDigits)
      .Set("pagePrint*", center - Point{kDigits * kCell.w + kCell.w / 2, kCell.h / 2})
      .Set("slashPrintFlag", 1)
      .Set("pageMaxPrintFlag", 1)
      .Set("pageMaxLeftAlign", 1);
}

void AddPageFooter(Sample& sample, std::string_view list) {
  AddBackButton(sample, list);
  AddPageArrows(sample, list);
  AddPageDisplay(sample, list);
}

void AddConfirmDialog(Sample& sample, std::string_view list, std::string_view question,
                      std::string_view yes, std::string_view no) {
  const Size size = kConfirmDialogArea.GetSize();
  // The question is painted into the picture, so the list's name keeps one screen's dialog from
  // overwriting another's.
  const std::string picture = fmt::format("{}_dialog", list);
  Canvas canvas = MakePanel(size);
  canvas.Label({size.w / 2, 58}, question, {.size = 22, .maxWidth = size.w - 48.0});
  canvas.SaveMasked(sample, "sys\\" + picture);
  sample.Settings(list)
      .Set("warningPrintFlag", 1)
      .Set("fileNameDialog", picture)
      .Set("dialog*", kConfirmDialogArea.Origin())
      .Set("dialogSize*", size);
  // Both buttons are placed within the panel, not the screen: 50 + 136 + 28 + 136 + 50 fills its
  // width of 400.
  AddButton(sample, list, "dialogOk", {50, 106, 136, 38}, yes);
  AddButton(sample, list, "dialogCancel", {214, 106, 136, 38}, no);
  sample.Settings(list).Set("dialogCancelClickSound", SoundSetting(kSoundCancel));
}

}  // namespace hextale
