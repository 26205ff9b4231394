/*
 * Offers places as buttons, some with an animated character, and answers the script with the
 * number of the chosen one. The constructor reads each place's variables and position, and places_
 * and buttons_ share one index from then on. Init turns the present values of the variables into
 * what exists, what can be clicked and who stands there. Calc passes a click to Answer, which
 * holds the number back until the screen has left.
 */
#include "screens/extras/select_place.h"

#include <fmt/core.h>

#include "base/text.h"
#include "core/engine/common_game.h"
#include "media/graphics/picture_caches.h"
#include "widgets/drawing.h"

namespace hextale {
namespace {

constexpr int kFirstButtonLayer = 3;

}  // namespace

SelectPlace::SelectPlace(CCommonGame& game)
    : ScriptSelection(game, kModeSelectPlace, "SelectPlace"),
      oneSheet_(settings_.GetFlag("allCharaFlag")),
      charaSize_(settings_.GetSize("charaSize*", {32, 32})),
      charaAnime_(ReadAnimeSetup(settings_, "charaAnime*")),
      buttons_(settings_, settings_.GetInt("placeNumber", 1), /*background=*/nullptr, "place"),
      resultVariable_(
          FindVariable(settings_.GetString("selectedPlaceVarName", Cp932("場所選択番号")))) {
  // The settings number the places from 1, the arrays from 0.
  for (int i = 0; i < buttons_.GetCount(); ++i) places_.push_back(ReadPlace(i + 1));
  LendButtonPictures();
}

SelectPlace::Place SelectPlace::ReadPlace(int number) const {
  const auto key = [number](std::string_view name) { return fmt::format("{}{}", name, number); };
  // The flag holds for the whole screen and the name for one place. A kind that is switched off
  // gives an empty optional, which InitPlace takes as no condition.
  const auto variable = [&](std::string_view flag, std::string_view name) -> std::optional<int> {
    if (!settings_.GetFlag(flag)) return std::nullopt;
    return FindVariable(settings_.GetString(key(name)));
  };
  // A place's own offset falls back to the common one, and both are measured from the place's
  // area. An area at 200, 100 with an offset of 10, -20 puts the character at 210, 80.
  Point offset = settings_.GetPoint("chara*");
  if (settings_.GetFlag("charaCustomFlag")) offset = settings_.GetPoint(key("chara*"), offset);
  return {.appearVariable = variable("placeAppearFlag", "placeAppearVarName"),
          .selectVariable = variable("selectFlag", "placeSelectOkVarName"),
          .charaVariable = variable("charaFlag", "placeCharaVarName"),
          .charaPosition = settings_.GetPoint(key("area*")) + offset};
}

void SelectPlace::LendButtonPictures() {
  // A back script needs the layers itself.
  int layer = HasBackScript() ? kLayerCount : kFirstButtonLayer;
  int shared = 0;
  for (CButton& button : buttons_) {
    button.SetPicture(layer < kLayerCount ? &game_.GetLayerPicture(layer++)
                                          : &GetSharedPicture(shared++));
  }
}

void SelectPlace::Init() {
  LoadBackgroundPicture(settings_.GetString("filenameBG", "idou_bg"));
  if (settings_.GetFlag("charaFlag") && oneSheet_) {
    LoadSysPicture(allCharas_, settings_.GetString("fileNameAllChara", "ta_allchara"));
  }
  for (int i = 0; i < buttons_.GetCount(); ++i) InitPlace(places_[i], buttons_[i]);
  buttons_.LoadPictures();
  buttons_.Reset();
  charaAnime_.SetCount(0);
}

void SelectPlace::InitPlace(Place& place, CButton& button) {
  const auto allows = [this](std::optional<int> variable) {
    return !variable || game_.GetVarOrZero(*variable) != 0;
  };
  const bool present = allows(place.appearVariable);
  const bool open = present && allows(place.selectVariable);
  // A place that is absent or closed shows no character, whatever its variable holds. Zero means
  // nobody, also when characters are not in use.
  place.chara = open && place.charaVariable ? game_.GetVarOrZero(*place.charaVariable) : 0;
  const bool needsChara = place.charaVariable && settings_.GetFlag("charaOnlyFlag", true);
  button.SetExist(present);
  // By default a place that uses characters can be clicked only while one is there. If its
  // variable is 0, the button exists but is disabled.
  button.SetEnable(open && (place.chara >= 1 || !needsChara));

  // A picture from an earlier visit may stay loaded here; it is not drawn, because PrintCharaAnime
  // passes over places without a character.
  if (place.chara < 1 || oneSheet_) return;
  const std::string base = settings_.GetString("fileNameCharaBase", "ta_chara");
  if (!LoadSysPicture(place.picture, fmt::format("{}{}", base, place.chara))) {
    place.picture.Release();
  }
}

int SelectPlace::Calc() {
  if (const std::optional<int> result = CalcOptionButton()) return *result;
  const int place = HandleButtonCode(buttons_.Calc(input_));
  if (place < 0) return CalcShortcutKeys();
  // The buttons count from 0 and the script from 1, so the first place answers 1.
  return Answer(resultVariable_, place + 1, AnswerTime::kWhenFinished);
}

void SelectPlace::PrintChoices() {
  // What is drawn last is on top, so this decides whether the characters cover the buttons or the
  // other way round.
  const bool charasOnTop = settings_.GetFlag("charaPrintUpper", true);
  if (!charasOnTop) PrintCharaAnime();
  buttons_.Print();
  if (charasOnTop) PrintCharaAnime();
}

void SelectPlace::PrintCharaAnime() {
  // Advanced once for each drawing and outside the loop, so that all characters share one step of
  // the animation. Inside the loop it would run faster with more places.
  charaAnime_.Advance();
  for (const Place& place : places_) {
    if (place.chara < 1) continue;
    if (oneSheet_) {
      // On the common sheet each character has a column and its frames go down: character 3 at a
      // width of 32 begins at x 64. A sheet for one character has its frames side by side instead.
      const Rect column = Rect::At({charaSize_.w * (place.chara - 1), 0}, charaSize_);
      charaAnime_.Print(allCharas_, place.charaPosition, column, {0, charaSize_.h});
    } else {
      charaAnime_.Print(place.picture, place.charaPosition, Rect::At({}, charaSize_),
                        {charaSize_.w, 0});
    }
  }
}

}  // namespace hextale
