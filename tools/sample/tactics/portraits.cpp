// The faces on the unit panels.

#include <fmt/core.h>

#include <optional>

#include "sample/tactics/panel_art.h"
#include "sample/tactics/sample_ids.h"
#include "sample/tactics/soldiers.h"
#include "sample/tactics/tactics_topics.h"

namespace hextale {
namespace {

using namespace art;
using namespace sample_ids;

// Horns and crest are optional, and an empty one is simply not drawn.
struct Helmet {
  Color ground;
  Color steel;
  std::optional<Color> horns;
  Color eyes;
  std::optional<Color> crest;
};

/// A helmet with its visor down, which is all that a nameless soldier shows of themselves.
Canvas MakeHelmetPortrait(const Helmet& helmet) {
  Canvas canvas(panel_art::kPortraitSize);
  const Size size = canvas.GetSize();
  canvas.Cover(
      Paint::Vertical(0, size.h, {helmet.ground.Darker(0.5), helmet.ground.Lighter(0.25)}));
  // The crest is drawn before the helmet, which covers its foot, and outside the loop below
  // because it is not symmetrical.
  if (helmet.crest) {
    const Canvas::Scope scope = canvas.Place({size.w / 2, 0}, 1, 1);
    canvas.Draw(Path("M -4 15 C -8 3 0 -2 14 1 C 8 5 4 10 4 15 Z"), *helmet.crest, kInk, 1.2);
  }
  // The paths describe only the right half; a horizontal scale of -1 mirrors them for the left.
  // The right half is darkened more, as if the light came from the left.
  for (const int side : {1, -1}) {
    const Canvas::Scope scope = canvas.Place({size.w / 2, 0}, side, 1);
    const Color steel = helmet.steel.Darker(side > 0 ? 0.45 : 0.25);
    canvas.Draw(Path("M 0 50 C 14 50 26 56 28 70 L 0 70 Z"), kWood.Darker(0.3), kInk, 1.2);
    if (helmet.horns) {
      canvas.Draw(Path("M 11 28 C 22 28 26 18 22 7 C 20 15 16 18 10 19 Z"), *helmet.horns, kInk,
                  1.2);
    }
    // Painted after the horns, so that it hides their roots.
    canvas.Draw(Path("M 0 13 C 10 13 15 21 15 31 L 14 48 0 57 Z"), steel, kInk, 1.2);
    canvas.Fill(Path("M 0 33 L 12 30 12 35 2 38 2 50 0 50 Z"), kInk);
    canvas.Fill(Circle({7, 34}, 1.4), helmet.eyes);
  }
  canvas.Stroke(Box(canvas.GetRect()), kGold, 3);
  return canvas;
}

}  // namespace

// Leaders, raiders, chiefs and guards take the numbers 1 to 10. The soldiers' numbers begin at
// Raider(kUnitTypeEnd), 30 + 12 = 42, so the two groups cannot overwrite each other.
void AddPortraits(TacticsSample& tactics) {
  const auto save = [&](int number, const Canvas& portrait) {
    // The number is padded to two digits: the raiders' portrait, 7, is saved as ta_char07.
    portrait.SaveMasked(tactics.GetSample(), fmt::format("sys\\ta_char{:02}", number));
  };
  for (const Character character : {kElin, kWren, kMaren, kBram, kRowan, kCorvin}) {
    const Expression expression = character == kCorvin ? Expression::kAngry : Expression::kCalm;
    save(character, MakePortrait(FigureOf(character), expression, panel_art::kPortraitSize));
  }
  save(kRaiderPortrait, MakeHelmetPortrait({kCrimson, kSteel, kParchment, kEmber, std::nullopt}));
  // Differs from the nameless raiders' portrait only by its crest.
  save(kNettle, MakeHelmetPortrait({kCrimson, kSteel, kParchment, kEmber, kLeaf}));
  save(kThorn, MakeHelmetPortrait({kPlum, kGold, kParchment, kGold, kCrimson}));
  save(kGuardPortrait, MakeHelmetPortrait({kRoyal, kSteel, std::nullopt, kSky, kCream}));
  for (const auto& [soldier, unitType, look] : GetSoldierDesigns()) {
    save(soldier, MakePortrait(look, Expression::kCalm, panel_art::kPortraitSize));
  }
}

}  // namespace hextale
