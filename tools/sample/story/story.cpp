/*
 * Turns stages, speech and choices into commands of one script, and draws the pictures that those
 * commands name. stage_ holds what the layers should show: Show replaces it, Say with an
 * expression edits it, and SetStage turns it into pictures through PlaceActor and NeedPicture.
 * Window texts and choice rows are measured here, so one that is too long throws instead of
 * reaching the script. WriteCast makes the voices and name colours that Say refers to, from the
 * same table of speakers.
 */
#include "sample/story/story.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

#include "authoring/prose.h"
#include "media/graphics/screen.h"
#include "media/layers/effect_numbers.h"
#include "sample/sound/sounds.h"
#include "sample/story/story_screens.h"

namespace hextale {
namespace {

using namespace art;

constexpr int kSceneryLayer = 0;
constexpr int kFirstActorLayer = 4;
constexpr int kMaxActors = 3;
// Actors take layers 4, 5 and 6, which puts the veil on 4 + 3 = 7. A fourth actor would land on
// the veil's layer.
constexpr int kVeilLayer = kFirstActorLayer + kMaxActors;
constexpr Size kActorSize{360, 540};
constexpr int kExpressionFrames = 3;
constexpr int kVoiceLines = 6;
constexpr int kQuestionColumns = 33;
constexpr int kOptionColumns = 31;  ///< With the bullet.

struct Speaker {
  std::string_view letters;
  int pitch;
  Color nameColor;
};

/// In the order of art::Figure.
constexpr Speaker kSpeakers[kFigureCount] = {
    {"ro", 53, kSky},  {"el", 67, kRose},  {"wr", 64, kMeadow}, {"ma", 61, kPlum.Lighter(0.55)},
    {"br", 46, kSand}, {"co", 50, kEmber},
};

/// The builder ends lines by itself.
std::string Wrap(std::string_view text) {
  std::string wrapped = WrapProse(text, kStoryColumns);
  std::erase(wrapped, '\r');
  return wrapped;
}

// Four lines have three breaks between them, so a fourth '\n' throws, whether it came from
// wrapping or from the text.
std::string WrapForWindow(std::string_view text) {
  const std::string wrapped = Wrap(text);
  if (std::ranges::count(wrapped, '\n') >= kWindowTextLines) {
    throw std::length_error("too long for the message window: " + wrapped);
  }
  return wrapped;
}

// Wraps only to see whether a break appears, and returns the text as it came in. A text with its
// own '\n' is refused too.
std::string CheckedChoiceRow(const std::string& text, int columns) {
  if (WrapProse(text, columns).find('\n') != std::string::npos) {
    throw std::length_error("too long for a choice: " + text);
  }
  return text;
}

Canvas MakeVeil() {
  Canvas veil(kScreenSize);
  veil.Cover(kNight.Faded(0.8));
  veil.Stroke(CutBox({24, 48, 752, 528}, 16), kGold.Faded(0.7), 1.5);
  return veil;
}

}  // namespace

Story::Story(Sample& sample, std::string_view script)
    : sample_(sample), script_(sample.Script(script)) {}

Story& Story::Show(const Stage& stage, int transition, int frames) {
  constexpr int kNoMessage = -1;
  stage_ = stage;
  script_.System(SystemCommandCode::kSetMessageNumberEx, {kNoMessage});
  script_.Transition(transition, frames, [&] { SetStage(); });
  return *this;
}

void Story::SetStage() {
  const std::string scenery = NeedPicture(fmt::format("bg_scenery{}", int(stage_.scenery)),
                                          [&] { return MakeScenery(stage_.scenery); });
  script_.ShowPicture(kSceneryLayer, scenery);
  // The new stage may have fewer actors or no veil, so the layers of the last one are reset before
  // any are filled.
  for (int layer = kFirstActorLayer; layer <= kVeilLayer; ++layer) script_.ResetLayer(layer);
  for (int i = 0; i < std::ssize(stage_.actors); ++i) PlaceActor(i);
  if (stage_.veiled) script_.ShowPicture(kVeilLayer, NeedPicture("ta_veil", MakeVeil));
}

void Story::PlaceActor(int index) {
  const Actor actor = stage_.actors[index];
  const int count = static_cast<int>(stage_.actors.size());
  const int gap = count < kMaxActors ? 340 : 250;
  // Spreads the actors evenly about the middle of the screen: one stands at 0, two at -170 and
  // +170, three at -250, 0 and +250. The gap narrows for three so that the outer ones stay closer
  // in.
  const int middle = kScreenWidth / 2 + (2 * index - count + 1) * gap / 2;
  const Point corner{middle - kActorSize.w / 2, kScreenHeight - kActorSize.h};
  const std::string picture =
      NeedPicture(fmt::format("ta_figure{}_{}", int(actor.figure), int(actor.expression)),
                  [&] { return MakeFigure(actor.figure, actor.expression, kActorSize); });
  script_.ShowPicture(kFirstActorLayer + index, picture, Rect::At(corner, kActorSize));
}

std::string Story::NeedPicture(const std::string& name, const std::function<Canvas()>& draw) {
  // Only the first request for a name draws; later ones return at once. The name must therefore
  // tell pictures apart fully, as the figure and expression numbers do.
  if (!pictures_.insert(name).second) return name;
  const std::string path = name.substr(0, 2) + "\\" + name;
  if (name.starts_with("bg")) {
    draw().SaveJpeg(sample_, path);
  } else {
    draw().SaveMasked(sample_, path);
  }
  return name;
}

Story& Story::Music(std::string_view name) {
  script_.PlayMusic(sample_.Music(name));
  return *this;
}

Story& Story::Sound(std::string_view name) {
  script_.PlaySound(sample_.Sound(name));
  return *this;
}

Story& Story::Say(Figure speaker, std::string_view text) {
  // One counter serves all speakers and runs from 1 to 6, so the seventh spoken line takes number
  // 1 again. WriteCast has to write the same number of lines for each speaker.
  const int line = spokenLines_++ % kVoiceLines + 1;
  script_.Say(ToFullWidth(NameOf(speaker)), WrapForWindow(text),
              GetVoiceName(kSpeakers[int(speaker)].letters, line));
  return *this;
}

Story& Story::Say(Figure speaker, Expression expression, std::string_view text) {
  const auto actor = std::ranges::find(stage_.actors, speaker, &Actor::figure);
  if (actor != stage_.actors.end()) {
    // The change is made in stage_ itself, so a later Restage still draws the new face. The body
    // below refers to the local iterator and has to run before this method returns.
    actor->expression = expression;
    script_.Transition(kTransitionCrossFade, kExpressionFrames,
                       [&] { PlaceActor(static_cast<int>(actor - stage_.actors.begin())); });
  }
  return Say(speaker, text);
}

Story& Story::Narrate(std::string_view text) {
  script_.Narrate(WrapForWindow(text));
  return *this;
}

Story& Story::FullPage(std::string_view text) {
  script_.FullPage(Wrap(text));
  return *this;
}

Story& Story::Continue(std::string_view text) {
  script_.Continue(Wrap(text));
  return *this;
}

Story& Story::Choose(ScriptBuilder::Choice choice) { return Restage().Ask(std::move(choice)); }

Story& Story::Restage() {
  // Skipping has to end first, or the pictures that SetStage asks for could be left out with the
  // rest.
  StopSkipping();
  SetStage();
  return *this;
}

Story& Story::Ask(ScriptBuilder::Choice choice) {
  // Each branch puts this copy back when it is done, so a Show in the first option does not change
  // where the second one starts, and the script after the choice goes on from the stage at the
  // question. The wrappers hold the copy by reference, so they have to run within this call.
  const Stage before = stage_;
  const auto startingFromThisStage = [&](const ScriptBuilder::Body& body) -> ScriptBuilder::Body {
    // An absent body stays absent instead of becoming one that only resets the stage.
    if (!body) return {};
    return [&, body] {
      body();
      stage_ = before;
    };
  };
  for (std::string& row : choice.question) row = CheckedChoiceRow("#枯" + row, kQuestionColumns);
  for (ScriptBuilder::Option& option : choice.options) {
    option = {CheckedChoiceRow("◇ " + option.text, kOptionColumns),
              startingFromThisStage(option.body)};
  }
  choice.onTimeOut = startingFromThisStage(choice.onTimeOut);
  script_.Choose(choice);
  return *this;
}

Story& Story::StopSkipping() {
  script_.Function(sample_.Function("stopf5"));
  return *this;
}

int CharacterOf(Sample& sample, Figure figure) {
  return sample.Character(kSpeakers[int(figure)].letters, NameOf(figure));
}

void WriteCast(Sample& sample) {
  std::string nameColors;
  for (int i = 0; i < kFigureCount; ++i) {
    const auto [letters, pitch, color] = kSpeakers[i];
    const std::string_view name = NameOf(static_cast<Figure>(i));
    const Rgb rgb = color.AsRgb();
    sample.Character(letters, name);
    WriteVoices(sample, letters, pitch, kVoiceLines);
    // The name is in full-width letters here because Say passes it in that form.
    nameColors += fmt::format("{} {} {} {}\r\n", ToFullWidth(name), rgb.r, rgb.g, rgb.b);
  }
  sample.WriteText("spt\\namecol.xtx", nameColors);
}

}  // namespace hextale
