// The faces on the unit panels.

#include <fmt/core.h>

#include "sample/tactics/panel_art.h"
#include "sample/tactics/sample_ids.h"
#include "sample/tactics/tactics_topics.h"

namespace hextale {
namespace {

using namespace art;
using namespace sample_ids;

/// A horned helmet with its visor down.
Canvas MakeRaiderPortrait() {
  Canvas canvas(panel_art::kPortraitSize);
  const Size size = canvas.GetSize();
  canvas.Cover(Paint::Vertical(0, size.h, {kCrimson.Darker(0.5), kCrimson.Lighter(0.25)}));
  for (const int side : {1, -1}) {
    const Canvas::Scope scope = canvas.Place({size.w / 2, 0}, side, 1);
    const Color steel = kSteel.Darker(side > 0 ? 0.45 : 0.25);
    canvas.Draw(Path("M 0 50 C 14 50 26 56 28 70 L 0 70 Z"), kWood.Darker(0.3), kInk, 1.2);
    canvas.Draw(Path("M 11 28 C 22 28 26 18 22 7 C 20 15 16 18 10 19 Z"), kParchment, kInk, 1.2);
    canvas.Draw(Path("M 0 13 C 10 13 15 21 15 31 L 14 48 0 57 Z"), steel, kInk, 1.2);
    canvas.Fill(Path("M 0 33 L 12 30 12 35 2 38 2 50 0 50 Z"), kInk);
    canvas.Fill(Circle({7, 34}, 1.4), kEmber);
  }
  canvas.Stroke(Box(canvas.GetRect()), kGold, 3);
  return canvas;
}

}  // namespace

void AddPortraits(TacticsSample& tactics) {
  const auto save = [&](int number, const Canvas& portrait) {
    portrait.SaveMasked(tactics.GetSample(), fmt::format("sys\\ta_char{:02}", number));
  };
  for (const Character character : {kElin, kWren, kMaren, kBram, kRowan, kCorvin}) {
    const Expression expression = character == kCorvin ? Expression::kAngry : Expression::kCalm;
    save(character, MakePortrait(FigureOf(character), expression, panel_art::kPortraitSize));
  }
  save(kRaiderPortrait, MakeRaiderPortrait());
}

}  // namespace hextale
