// The opening chapter, which shows every kind of page and of choice on its way.

#include "media/layers/effect_numbers.h"
#include "sample/story/chapters.h"
#include "sample/story/story.h"

namespace hextale {
namespace {

using enum art::Figure;
using enum art::Expression;
using enum art::Scenery;

/// A script of its own, one level below the chapter.
void WriteInscription(Sample& sample) {
  // WriteAmbush calls the script by this name, so the two must match.
  Story story(sample, "inscription");
  story.Sound("chime").Show({kForest, {}, /*veiled=*/true});
  story.FullPage(
      "#枯　　　　　　　　　　　　　　　　　　――　石の歌　――\n\n"
      "　　　　　　　　　　　　　　われは#〔２くにざかい〕国境の石なり。\n"
      "　　　　　　　　　　　　　　雨の日も風の日も、三百年ここに立つ。\n"
      "　　　　　　　　　　　　　　されど、だれも話しかけてはくれぬ。\n"
      "　　　　　　　　　　　　　　#桃さびしくなったら、歩いてゆくぞ。#心 ");
  story.Continue(
      " \n#枯“I am the stone of the border. Three hundred\n"
      "#枯years I have stood here in rain and wind, and\n"
      "#枯nobody ever stops for a chat. If I get lonely,\n"
      "#枯I shall go for a walk.\"");
  // Set only after the last page, so the variable tells that the inscription was read to its end.
  // The return then leads back into the chapter, just before the campfire.
  story.Script().Set(sample.Variable("readInscription"), 1).EndSubScript();
}

// FullPage begins the page and each Continue adds to it, starting with a line break so that the
// new text stands below the old.
void WritePrologue(Story& story) {
  story.Music("story").Show({kMeadowRoad, {}, /*veiled=*/true});
  story.FullPage(
      "#枯Chapter One: The Wandering Boundary Stone\n\n"
      "The kingdom of Sixmarch is so small that its map is printed at nearly full size. It has one "
      "castle, one harbour, and 412 six-sided fields.");
  story.Continue(" \nAt least, it had on Monday.");
  // Twelve of the 412 fields are gone, the same twelve that Corvin claims in WriteCampfire. The
  // numbers have to change together.
  story.Continue(
      " \nBy Friday it was down to #朱400,#白 and the Crown sent for the "
      "Frontier Guard. Both of them.");
}

void WriteAudience(Story& story, const ScriptVar& answer) {
  ScriptBuilder& script = story.Script();
  story.Sound("knock").Show({kWarRoom, {{kCaptain}, {kPrincess}}}, kTransitionCircleOpens);
  story.Say(kPrincess,
            "Captain Rowan! Every night our boundary stone moves three fields closer. "
            "This morning the miller woke up abroad.");
  story.Say(kCaptain, kSurprised, "Stones don't walk, Your Highness. #汗 As a rule.");
  // Makes the block for one answer: it records the number and lets the princess respond. The
  // parameters are captured by value because they are gone when reply returns, while the story and
  // the script outlive the choice and are captured by reference.
  const auto reply = [&](int value, art::Expression expression, std::string_view text) {
    return [=, &story, &script] {
      script.Set(answer, value);
      story.Say(kPrincess, expression, text);
    };
  };
  story.Choose({.question = {"“Will you look into it?\""},
                .options = {{"At once, Your Highness!",
                             reply(1, kHappy, "I knew you would! #桃#心#白 I'm coming too.")},
                            {"After lunch, perhaps?",
                             reply(2, kAngry,
                                   "By then the kitchen will be abroad! #赤#怒#白 We leave now.")},
                            {"Why not print a smaller map?",
                             reply(3, kSad, "We did, on Wednesday. #息 Fetch your boots.")}}});
}

void WritePacking(Story& story, const ScriptVar& keepsake) {
  // The teapot must stay last, because the test after the choice recognises it by the length of
  // this list.
  constexpr std::string_view kStores[] = {
      "A very long rope", "A wheel of cheese", "The second-best lantern", "A map, out of date",
      "Dry socks",        "A book of riddles", "The castle cat #猫 ",     "A teapot and six cups"};
  ScriptBuilder& script = story.Script();
  story.Show({kCastleTown, {{kVeteran}}}, kTransitionRaggedWipeRightSofter);
  story.Say(kVeteran,
            "Forty years I've been the other half of the Guard, lad, and I'll tell you "
            "its secret: pack one thing that you won't need.");
  ScriptBuilder::Choice choice{.question = {"What goes into the pack?"}};
  for (const std::string_view thing : kStores) {
    // Taken before the option is added, so the rope is 1 and the teapot 8.
    const int number = static_cast<int>(choice.options.size()) + 1;
    // The number is captured by value, as it ends with each turn of the loop while the block is
    // run only in Choose.
    choice.options.push_back({std::string(thing), [&, number] { script.Set(keepsake, number); }});
  }
  story.Choose(choice);
  // Holds only for number 8, the teapot. All other things share the veteran's second reply.
  script.If(keepsake == std::ssize(kStores),
            [&] { story.Say(kVeteran, kHappy, "The teapot! You'll make general yet."); });
  script.Else([&] { story.Say(kVeteran, kHappy, "Perfectly useless. I'll carry the teapot."); });
}

void WriteAmbush(Story& story, const ScriptVar& reflex) {
  ScriptBuilder& script = story.Script();
  story.Sound("footsteps").Music("tension").Show({kForest}, kTransitionRaggedWipeRightSofter);
  story.Narrate(
      "A deep furrow led into the forest, as if something heavy had strolled that way. "
      "The birds fell silent …");
  script.Wait(16);
  story.Say(kRanger, "#黄LOOK OUT BELOW!");
  // Works like reply in WriteAudience, but with a narrated result. All results then go on to the
  // same scene, and only the variable remembers the difference.
  const auto outcome = [&](int value, std::string_view text) {
    return [=, &story, &script] {
      script.Set(reflex, value);
      story.Narrate(text);
    };
  };
  story.Choose(
      {.question = {"Someone is falling out of a tree!"},
       .options = {{"Catch her", outcome(1, "Rowan caught her neatly, and most of the branch.")},
                   {"Step aside", outcome(2, "Rowan stepped aside. She landed on Bram.")},
                   {"Salute", outcome(3, "Rowan saluted. She returned it in passing.")}},
       .timeLimit = 6000,
       .onTimeOut = outcome(4, "Rowan was still weighing it up when she landed on him.")});
  story.Music("story").Show({kForest, {{kRanger, kHappy}, {kMage}}});
  story.Say(kRanger,
            "Wren, royal scout! We've found your stone. It's hiding behind that oak, and "
            "Maren says there's writing on it.");
  story.Say(kMage, "古い言葉ですね。読んでみましょう。\n(It's in the old tongue. Let me see.)");
  // Only the call is written here. The script itself follows from WriteInscription, once the
  // chapter is complete.
  script.CallScript("inscription");
}

// Takes place after the inscription has been read, since the call at the end of the ambush returns
// to this point.
void WriteCampfire(Story& story) {
  story.Show({kNightCamp, {{kCaptain}, {kPrincess, kHappy}, {kVeteran}}}, kTransitionCircleOpens);
  story.Narrate(
      "So they made tea, and told the stone all the news of three hundred years. At "
      "midnight it sighed, and shuffled home.");
  story.Sound("horn").Music("tension").Show({kNightCamp, {{kRival, kAngry}}});
  story.Say(kRival,
            "Not so fast! I, Corvin, have already planted #橙turnips#白 in those twelve "
            "fields. Come and take them back, if you dare!");
  story.Show({kNightCamp, {{kCaptain}, {kPrincess}}});
  story.Say(kPrincess, kHappy,
            "Then we shall need a bigger Guard. Back to town, Captain. Tomorrow is yours to plan!");
}

}  // namespace

// The scenes share one Story and append to the same script, so the order of these calls is the
// order in which they play.
void WriteOpeningChapter(Sample& sample, std::string_view script) {
  Story story(sample, script);
  WritePrologue(story);
  WriteAudience(story, sample.Variable("answer"));
  WritePacking(story, sample.Variable("keepsake"));
  WriteAmbush(story, sample.Variable("reflex"));
  WriteCampfire(story);
  // Closes the chapter before the inscription is begun as a separate script. Without it the
  // campfire would not lead back to the hub.
  story.Script().EndSubScript();
  WriteInscription(sample);
}

}  // namespace hextale
