/*
 * Paints the screen on which the player picks whom to visit: a tinted town with a heading, one
 * button per destination, and the button that leads back. Each entry of kSampleDestinations gives
 * a host, whose portrait and name go on the button, and a place written beneath the name.
 */
#include "sample/tactics/destinations.h"

#include "game/data/headquarters_layout.h"
#include "sample/tactics/headquarters_art.h"
#include "sample/tactics/tactics_sample.h"
#include "sample/tactics/tactics_topics.h"

namespace hextale {
namespace {

using namespace art;
using namespace headquarters_art;

constexpr Size kButtonSize = SizeOf(kCellDestination);
constexpr Rect kBackButton{630, 540, 150, 42};

Canvas MakeDestinationButton(const SampleDestination& destination) {
  const Figure host = sample_ids::FigureOf(destination.host);
  return MakeLooks(kButtonSize, [&](Canvas& canvas, ButtonLook look) {
    const bool isLit = look != ButtonLook::kNormal;
    DrawButton(canvas, Rect::At({}, kButtonSize), "", look);
    DrawPortrait(canvas, {26, 5, 37, 37}, host, isLit ? Expression::kHappy : Expression::kCalm);
    const Color color = isLit ? kInk : kCream;
    canvas.Label({73, 16}, NameOf(host), {.size = 16, .color = color, .align = Align::kLeft});
    canvas.Label({73, 33}, destination.place, {.size = 13, .color = color, .align = Align::kLeft});
  });
}

}  // namespace

void AddDestinations(TacticsSample& tactics) {
  Canvas town = MakeScenery(Scenery::kCastleTown);
  town.Cover(Paint::Vertical(0, 600, {kPlum.Faded(0.55), kEmber.Faded(0.25), kNight.Faded(0.5)}));
  town.Fill(Box({0, 0, 800, 46}), kNight.Faded(0.8));
  DrawHeading(town, {110, 5, 580, 38}, "Whom will you visit tonight?");
  town.Save(tactics.GetSample(), "sys\\hero_bace");

  for (const SampleDestination& destination : kSampleDestinations) {
    // All the buttons share one sheet, a row for each host. Hosts count from 1, so host 1 has the
    // top row and host 3 starts two button heights down. The order of the list does not matter.
    tactics.Paint("hero_pa01", MakeDestinationButton(destination),
                  {0, (destination.host - 1) * kButtonSize.h});
  }
  tactics.SetRow(ButtonRow(kDestinationBackButtonRow), kBackButton, "hero_b1",
                 MakeButtonSheet(kBackButton.GetSize(), "Go to bed", kPlum));
}

}  // namespace hextale
