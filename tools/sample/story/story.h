// Writing the sample's story: who stands where, who says what, and what the player may choose.
#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "media/layers/effect_numbers.h"
#include "sample/art/figures.h"
#include "sample/art/scenery.h"
#include "sample/sample.h"

namespace hextale {

struct Actor {
  art::Figure figure;
  art::Expression expression = art::Expression::kCalm;
};

/// What there is to see. It takes layer 0 and the layers 4 to 7.
struct Stage {
  art::Scenery scenery;
  std::vector<Actor> actors;  ///< Up to three, from left to right.
  bool veiled = false;        ///< Dimmed, for full-screen pages.
};

/// Adds to one script, and writes the pictures that it needs. Texts are plain UTF-8 with escapes;
/// they are wrapped at blanks and at '\n', and a colour lasts to the end of its line.
///
///     Story story(sample, "voyage");
///     story.Music("story").Show({Scenery::kHarbour, {{Figure::kRanger}}});
///     story.Say(Figure::kRanger, Expression::kHappy, "Fair wind!").Script().EndSubScript();
class Story {
 public:
  Story(Sample& sample, std::string_view script);

  /// For variables, flow, commands and all else that is not here.
  ScriptBuilder& Script() { return script_; }

  /// Goes to that stage by a transition, with the message window off.
  Story& Show(const Stage& stage, int transition = kTransitionCrossFade, int frames = 14);
  Story& Music(std::string_view name);
  Story& Sound(std::string_view name);

  // A window holds four lines.
  /// With the speaker's name and voice.
  Story& Say(art::Figure speaker, std::string_view text);
  /// The speaker, if on the stage, first changes expression.
  Story& Say(art::Figure speaker, art::Expression expression, std::string_view text);
  Story& Narrate(std::string_view text);
  Story& FullPage(std::string_view text);
  /// Adds to a full page.
  Story& Continue(std::string_view text);

  /// A skip run ends here, and finds the stage set. Give it one question row; five options of
  /// up to 29 characters show at once, and more scroll.
  Story& Choose(ScriptBuilder::Choice choice);
  /// The same over whatever the layers show.
  Story& Ask(ScriptBuilder::Choice choice);
  /// Ends a skip run, and sets the stage that it may have cleared.
  Story& Restage();
  /// Ends a skip run, so that the pictures and the music from here on are not left out.
  Story& StopSkipping();

 private:
  void SetStage();
  void PlaceActor(int index);
  /// Writes the picture at its first use.
  std::string NeedPicture(const std::string& name, const std::function<art::Canvas()>& draw);

  Sample& sample_;
  ScriptBuilder& script_;
  Stage stage_{};
  std::set<std::string> pictures_;
  int spokenLines_ = 0;
};

/// The number by which the game knows whose voice it is.
int CharacterOf(Sample& sample, art::Figure figure);

/// The speakers' voices and the colours of their names.
void WriteCast(Sample& sample);

}  // namespace hextale
