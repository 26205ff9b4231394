/*
 * Draws the pictures seen before the story begins and writes the settings that use them: the
 * logos, a short prelude in verse and the title menu. Each part saves its pictures under fixed
 * names and then fills the settings of its own screen. The logos name the opening as the next
 * mode, and the opening runs the prelude as its back script, so these names tie the parts together
 * and must be changed in both places.
 */
#include "sample/story/startup_screens.h"

#include <fmt/core.h>

#include "media/graphics/screen.h"
#include "media/layers/effect_numbers.h"
#include "sample/art/buttons.h"
#include "sample/art/figures.h"
#include "sample/art/ornaments.h"
#include "sample/sample.h"
#include "sample/sound/sounds.h"

namespace hextale {
namespace {

using namespace art;

constexpr int kCrossFadeType = -1;

Lettering Serif(double size, Color color) {
  return {.size = size, .color = color, .typeface = Typeface::kSerif, .outline = kInk};
}

void WriteLogos(Sample& sample) {
  Canvas badge(kScreenSize);
  badge.Cover(kNight);
  badge.Glow({400, 260}, 240, kRoyal.Faded(0.5));
  DrawEmblem(badge, {400, 260}, 96);
  badge.Label({400, 412}, "From the chronicles of Sixmarch", Serif(26, kGold));
  badge.SaveJpeg(sample, "sys\\logo1");

  Canvas hint(kScreenSize);
  hint.Cover(kNight);
  hint.Label({400, 262}, "♪", {.size = 72, .color = kGold});
  hint.Label({400, 350}, "Best enjoyed with the sound on", Serif(26, kCream));
  hint.SaveJpeg(sample, "sys\\logo2");

  // The same colour covers both logo pictures, so the plain background matches them.
  sample.Settings("nothing").Set("fillColor*", kNight.AsRgb());
  sample.Settings("logo")
      .Set("defaultUseBGColor", 1)
      .Set("defaultFadeInTime", 8)
      .Set("defaultFadeOutTime", 8)
      .Set("bgmNumber", sample.Music("title"))
      .Set("nextMode", "opening");
}

/// A back script: three views of the kingdom, each with a line of verse.
void WriteOpening(Sample& sample) {
  constexpr struct {
    Scenery scenery;
    std::string_view verse;
    int transition;
  } kViews[] = {
      {Scenery::kNightCamp, "At the very edge of the map,", kTransitionCrossFade},
      {Scenery::kMeadowRoad, "where every field has six sides,", kTransitionRaggedWipeRightSofter},
      {Scenery::kHarbour, "lies a small and stubborn kingdom.", kTransitionCircleOpens}};
  // The opening's settings below refer to the script by this name.
  ScriptBuilder& script = sample.Script("prelude");
  for (const auto& view : kViews) {
    Canvas canvas = MakeScenery(view.scenery);
    // Darkens the lower part of the view from clear at 400 to full night at 560, so that the pale
    // verse at 524 can be read on any scenery.
    canvas.Fill(Box({0, 400, 800, 200}), Paint::Vertical(400, 560, {kNight.Faded(0), kNight}));
    canvas.Label({400, 524}, view.verse, Serif(32, kCream));
    canvas.Label({784, 582}, "Click to skip", {.size = 14, .color = kSand, .align = Align::kRight});
    // The distance from the start of the array gives 0, 1 and 2. The loop must therefore take the
    // views by reference, as a copy would lie outside the array.
    const std::string picture = fmt::format("bg_prelude{}", &view - kViews);
    canvas.SaveJpeg(sample, "bg\\" + picture);
    // The old layers are cleared inside the transition, so that the change from one view to the
    // next is part of the effect.
    script.Transition(view.transition, 16, [&] { script.ResetLayers().ShowPicture(0, picture); });
    script.Wait(30);
  }
  script.EndSubScript();
  sample.Settings("opening")
      .Set("backScriptFlag", 1)
      .Set("backScriptName", "prelude")
      .Set("backScriptLoopFlag", 0);
}

Canvas MakeTitlePicture() {
  Canvas canvas = MakeScenery(Scenery::kCastleTown);
  // Dark on the left, where the menu and the name stand, and clear from 520 on, where the captain
  // begins.
  canvas.Cover(
      Paint::Linear({0, 0}, {520, 0}, {kNight.Faded(0.92), kNight.Faded(0.72), kNight.Faded(0)}));
  DrawHexGrid(canvas, {0, 0, 360, 600}, 34, kGold.Faded(0.07));
  DrawFigure(canvas, {520, 160, 300, 450}, Figure::kCaptain);
  // Drawn after the captain, so the princess stands in front where their areas overlap, from 520
  // to 650.
  DrawFigure(canvas, {370, 190, 280, 420}, Figure::kPrincess, Expression::kHappy);
  DrawEmblem(canvas, {200, 78}, 44);
  canvas.Label({200, 166}, "HEXTALE", Serif(60, kGold));
  canvas.Label({200, 218}, "The Wandering Boundary Stone", Serif(19, kCream));
  canvas.Fill(Box({0, 570, 800, 30}), kNight.Faded(0.85));
  // Only what the title itself answers to: the story's controls come with the story.
  canvas.Label({400, 585}, "Click: choose     F12 or Alt+Enter: full screen     F9: quit",
               {.size = 14, .color = kParchment});
  return canvas;
}

void WriteTitle(Sample& sample) {
  MakeTitlePicture().SaveJpeg(sample, "sys\\title_bg");
  ListBuilder& settings = sample.Settings("title");
  int number = 0;
  for (const std::string_view label : {"New game", "Load", "Config", "Extras", "Quit"}) {
    // The place uses the number before it is raised and the name uses it afterwards: "New game" is
    // menu1button1 at height 266, and "Quit" is menu1button5 at 490. The last button ends at 536,
    // above the strip with the keys at 570.
    const Rect area{80, 266 + 56 * number, 240, 46};
    const std::string button = fmt::format("menu1button{}", ++number);
    // The number has already been raised here, so 1 means the first button, which alone is
    // crimson.
    AddButton(sample, "title", button, area, label, number == 1 ? kCrimson : kRoyal);
    settings.Set(button + "EnterSound", SoundSetting(kSoundHover));
  }
  settings.Set("bgmNumber", sample.Music("title"))
      .Set("menuStartEffectTime", 8)
      .Set("menuStartEffectType", 1)
      .Set("menuStartDeltaX", -60)
      .Set("enterFadeInType", kCrossFadeType)
      .Set("enterFadeInTime", 6)
      .Set("enterFadeInColor*", kNight.AsRgb());
}

}  // namespace

void WriteStartupScreens(Sample& sample) {
  WriteLogos(sample);
  WriteOpening(sample);
  WriteTitle(sample);
}

}  // namespace hextale
