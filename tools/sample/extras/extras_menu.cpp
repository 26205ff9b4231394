/*
 * Writes the extras menu and, through WriteExtras, the screens behind it. WriteMenu makes a
 * picture for each of three cards, turns the cards into buttons with AddCardButton, and paints the
 * hints on the shared background. AddCardButton lays out a sheet with one column for each look of
 * the button and passes it to AddButton.
 */
#include <fmt/core.h>

#include "sample/art/buttons.h"
#include "sample/art/figures.h"
#include "sample/art/ornaments.h"
#include "sample/extras/extras_screens.h"
#include "sample/sample.h"
#include "sample/sound/sounds.h"
#include "sample/widgets/screen_widgets.h"

namespace hextale {
namespace {

using namespace art;

constexpr std::string_view kList = "omake";
constexpr int kCardMargin = 8;
constexpr int kCardLabelHeight = 36;
constexpr Size kMenuCardSize{224, 300};
// Equals the picture area that AddCardButton leaves on a card of kMenuCardSize, so nothing is
// scaled; change the two together.
constexpr Size kMenuPictureSize{208, 244};

Canvas MakeSceneCardPicture() {
  Canvas picture = MakeScenery(Scenery::kForest, kMenuPictureSize);
  // The figure's area ends at y 270, below the picture's 244, so its foot is cropped. The glass
  // panel is drawn later to lie over it.
  DrawFigure(picture, {0, 10, 208, 260}, Figure::kRanger, Expression::kHappy);
  DrawPanel(picture, {8, 186, 192, 52}, PanelStyle::kGlass);
  picture.Label({104, 212}, "“Remember when…”", {.size = 15, .maxWidth = 170});
  return picture;
}

Canvas MakeMusicCardPicture() {
  Canvas picture = MakeScenery(Scenery::kNightCamp, kMenuPictureSize);
  const Lettering note{.size = 72, .color = kGold.Lighter(0.4), .outline = kInk};
  picture.Label({64, 96}, "♪", note);
  picture.Label({136, 62}, "♫", note);
  return picture;
}

void WriteMenu(Sample& sample) {
  const struct {
    std::string_view label;
    std::string_view hint;
    Canvas picture;
  } cards[] = {
      {"Pictures", "Look at them again", MakeScenery(Scenery::kHarbour, kMenuPictureSize)},
      {"Scenes", "Play them again", MakeSceneCardPicture()},
      {"Music", "Hear it again", MakeMusicCardPicture()},
  };
  Canvas background = MakeBackdrop("Extras", Scenery::kCastleTown);
  int column = 0;
  for (const auto& [label, hint, picture] : cards) {
    // Cards start at x 40, 288 and 536; the last ends at 760, leaving 40 on either side of an
    // 800-wide screen.
    const Rect area = Rect::At({40 + column * 248, 104}, kMenuCardSize);
    // The column is raised only here, after the area was computed from it: places count from 0,
    // button names from 1.
    AddCardButton(sample, kList, fmt::format("menu1button{}", ++column), area, label, picture);
    // The hint belongs to the background, so it stays the same whatever look the button takes.
    background.Label({CenterOf(area).x, area.Bottom() + 20}, hint, {.size = 16, .outline = kInk});
  }
  background.Label({400, 480}, "Spend a day “Around town” in the story to fill the galleries.",
                   {.size = 17, .color = kGold.Lighter(0.4), .outline = kInk});
  // Has to follow the loop and the label, which still draw on the background.
  background.SaveJpeg(sample, "sys\\omake_bg");
  AddButton(sample, kList, "menu1button4", kBackButtonArea, "Back");
  sample.Settings(kList)
      .Set("filenameBG", "omake_bg")
      .Set("menu1button4ClickSound", SoundSetting(kSoundCancel))
      .Set("menuStartEffectTime", 6)
      .Set("menuStartEffectType", 1)
      .Set("menuStartDelta*", Point{0, 24})
      .Set("bgmNumber", sample.Music("title"))
      .Set("bgmRestartFlag", 0);
}

}  // namespace

void AddCardButton(Sample& sample, std::string_view list, std::string_view prefix, const Rect& area,
                   std::string_view label, const Canvas& picture) {
  constexpr ButtonLook kLooks[] = {ButtonLook::kNormal, ButtonLook::kCursorOn, ButtonLook::kPushed,
                                   ButtonLook::kDisabled};
  const Rect card = Rect::At({}, area.GetSize());
  const Rect inner = Inset(card, kCardMargin);
  // For a 224 by 300 card the inner area is 208 by 284; less 36 for the label and a gap of 4, the
  // picture gets 208 by 244.
  const Rect view{inner.x, inner.y, inner.w, inner.h - kCardLabelHeight - kCardMargin / 2};
  const Rect plate{inner.x, inner.y + inner.h - kCardLabelHeight, inner.w, kCardLabelHeight};
  Canvas sheet({area.w * static_cast<int>(std::size(kLooks)), area.h});
  for (const ButtonLook look : kLooks) {
    // The enumerator's value picks the column, not the order of kLooks, so the looks listed must
    // have the values 0 to 3 to fill the sheet.
    const Canvas::Scope scope = sheet.Place({static_cast<int>(look) * area.w, 0});
    const bool lit = look == ButtonLook::kCursorOn || look == ButtonLook::kPushed;
    DrawPanel(sheet, card, lit ? PanelStyle::kParchment : PanelStyle::kDark);
    // A disabled card shows its picture at 0.3 strength over the dark panel.
    sheet.Paste(picture, view, look == ButtonLook::kDisabled ? 0.3 : 1);
    DrawButton(sheet, plate, label, look);
  }
  AddButton(sample, list, prefix, area, sheet);
}

void WriteExtras(Sample& sample) {
  WriteMenu(sample);
  WriteGalleryScreens(sample);
  WriteMusicRoom(sample);
}

}  // namespace hextale
