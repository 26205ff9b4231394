// "Around town": a day out with one of three friends, which fills the galleries.

#include <fmt/core.h>

#include "media/graphics/screen.h"
#include "media/layers/effect_numbers.h"
#include "sample/extras/albums.h"
#include "sample/extras/town_screens.h"
#include "sample/sound/sounds.h"
#include "sample/story/chapters.h"
#include "sample/story/story.h"

namespace hextale {
namespace {

using namespace art;
using enum Expression;
using enum Figure;

constexpr int kEventLayer = 8;
constexpr int kEventFadeFrames = 10;

// Counts the days played to their end. It is also the Hill Camp's openVariable, so the camp stays
// closed while the count is 0.
constexpr std::string_view kOutingsVariable = "outings";
constexpr std::string_view kMarketHostVariable = "marketHost";

/// As the map numbers them.
enum Place { kMarket = 1, kHarbour, kWoods, kCamp };

// The order has to follow Place: WriteTownMap numbers the entries from 1, and Write compares the
// answer with kMarket to kCamp. Swapping two rows here alone would lead the player to the wrong
// visit.
constexpr TownPlace kPlaces[] = {
    {"Market", Scenery::kCastleTown, {180, 450}, kTownOpenVariable, kMarketHostVariable},
    {"Harbour", Scenery::kHarbour, {610, 450}, kTownOpenVariable},
    {"Old Woods", Scenery::kForest, {180, 190}, kTownOpenVariable},
    {"Hill Camp", Scenery::kNightCamp, {610, 190}, kOutingsVariable},
};

// A row drives both a friend's meeting and the farewell. The voice code also goes into the names
// of the event pictures, so no two friends may share one.
struct Friend {
  Figure figure;
  Scenery scenery;
  std::string_view voice;
  std::string_view title;
  std::string_view found;
  std::string_view wish;
  Place favourite;
  std::string_view delight;
};

// The position counts: a friend's index + 1 is the value tested in kCompanionVariable, so Wren at
// index 1 is answer 2. WriteTownChapter hands the figures to the screen in this order.
constexpr Friend kFriends[] = {
    {kPrincess, Scenery::kWarRoom, "el", "Elin's day off",
     "Elin is in the map room, hiding from a lesson on table manners.",
     "A whole day? I have always wanted to haggle for something. Is the market far?", kMarket,
     "I talked him down from two pennies to three! ...Why are you laughing?"},
    {kRanger, Scenery::kMeadowRoad, "wr", "Wren's shortcut",
     "Wren is waiting by the road. She packed lunch before anyone asked her.",
     "Anywhere suits me. Though the berries in the Old Woods won't pick themselves.", kWoods,
     "Two full baskets, and we only got lost once. Best patrol all year."},
    {kMage, Scenery::kCastleTown, "ma", "Maren looks up",
     "Maren is crossing the square, reading. People have learned to step aside.",
     "Outside? Well... chapter nine says the sea is blue. I should like to check.", kHarbour,
     "It is green in places! I shall write to the author. Thank you, Captain."},
};

/// The figures stand side by side in front of the scenery.
Canvas MakeGroupPicture(Scenery scenery, const std::vector<Actor>& actors, int screens = 1) {
  Canvas picture = MakeScenery(scenery, {kScreenWidth * screens, kScreenHeight});
  // Integer division leaves any remainder at the right edge: six actors on 1600 pixels get 266
  // each, with 4 left over. The list must not be empty, as its size is the divisor.
  const int width = picture.GetSize().w / static_cast<int>(actors.size());
  for (int i = 0; i < std::ssize(actors); ++i) {
    DrawFigure(picture, {i * width, 190, width, 420}, actors[i].figure, actors[i].expression);
  }
  return picture;
}

// The figure's box is the same for both expressions, so the face stays in place when the smile
// replaces the calm picture. The tint goes on before the figure and so colours the scenery alone.
Canvas MakeCloseUp(const Friend& who, Expression expression) {
  Canvas picture = MakeScenery(who.scenery);
  if (expression == kHappy) picture.Cover(kEmber.Faded(0.22));
  picture.Glow({420, 230}, 330, kCream.Faded(0.6));
  DrawFigure(picture, {120, 10, 600, 900}, who.figure, expression);
  return picture;
}

class TownChapter {
 public:
  // script_ refers to the builder inside story_, so story_ has to be declared, and thereby built,
  // before it. name_ is a view, so the text behind it must outlive this object.
  TownChapter(Sample& sample, std::string_view script)
      : sample_(sample), name_(script), story_(sample, script), script_(story_.Script()) {}

  void Write();

 private:
  void MeetFriend(const Friend& who);
  void SayGoodbye(const Friend& who);
  void VisitMarket();
  void VisitHarbour();
  void VisitWoods();
  void VisitCamp();

  /// Runs `body` when the variable has that value.
  void When(std::string_view variable, int value, const ScriptBuilder::Body& body);
  void Ask(std::string_view command);
  /// A replay finds the layers and the music as they were left, so each scene sets them itself.
  void SetScene(std::string_view music, const Stage& stage);
  void ShowEvent(const std::string& name);
  void ShowNewEvent(const EventPicture& event, const Canvas& picture);

  Sample& sample_;
  const std::string_view name_;
  Story story_;
  ScriptBuilder& script_;
  // MeetFriend fills this and SayGoodbye reads it with []. A figure that is missing would get an
  // empty SampleCg without any error, so the meetings have to be written first.
  std::map<Figure, SampleCg> smiles_;
};

// Writes the branches for all friends and places; the variables pick among them when the script
// runs. The bodies capture i by reference, so they have to run before When returns.
void TownChapter::Write() {
  // This has to come before the first question, since the companion screen and three of the four
  // places look at this variable.
  script_.Set(sample_.Variable(kTownOpenVariable), 1);
  script_.Set(sample_.Variable(kMarketHostVariable), static_cast<int>(kVeteran) + 1);
  story_.Narrate(
      "No drills, no letters, and not a cloud in the sky. It would be a pity to spend "
      "such a day alone.");
  Ask("selectheroin");
  for (int i = 0; i < std::ssize(kFriends); ++i) {
    When(kCompanionVariable, i + 1, [&] { MeetFriend(kFriends[i]); });
  }
  Ask("selectplace");
  When(kPlaceVariable, kMarket, [&] { VisitMarket(); });
  When(kPlaceVariable, kHarbour, [&] { VisitHarbour(); });
  When(kPlaceVariable, kWoods, [&] { VisitWoods(); });
  When(kPlaceVariable, kCamp, [&] { VisitCamp(); });
  for (int i = 0; i < std::ssize(kFriends); ++i) {
    When(kCompanionVariable, i + 1, [&] { SayGoodbye(kFriends[i]); });
  }
  const ScriptVar outings = sample_.Variable(kOutingsVariable);
  // The test comes after the addition: a count of 0 becomes 1 and the hint appears, while the next
  // day makes it 2 and skips the hint.
  script_.Add(outings, 1).If(outings == 1, [&] {
    story_.Narrate(
        "The day is kept under Extras, on the title screen. Next time, the Hill Camp "
        "will be open too.");
  });
  script_.EndSubScript();
}

std::string GetEventName(const Friend& who, bool smiling) {
  return fmt::format("ev_{}{}", who.voice, smiling ? "_smile" : "");
}

// Registers two pictures but shows just the calm one; the smile waits in smiles_ for SayGoodbye. A
// second call for the same friend would register the same names again.
void TownChapter::MeetFriend(const Friend& who) {
  const Canvas picture = MakeCloseUp(who, kCalm);
  const int label = script_.Scene([&] {
    SetScene("story", {who.scenery});
    story_.Narrate(who.found);
    ShowNewEvent({kFriendsAlbum, GetEventName(who, false), who.title}, picture);
    story_.Say(who.figure, who.wish);
  });
  AddReplayScene(sample_,
                 {kFriendsAlbum, name_, {label}, who.title, GetVoiceName(who.voice, 1), true},
                 picture);
  // A variant has to follow its picture in the list.
  smiles_[who.figure] = AddEventPicture(
      sample_, {kFriendsAlbum, GetEventName(who, true), who.title, true}, MakeCloseUp(who, kHappy));
}

// With Elin, place 1 shows ev_el_smile, marks it and adds her delight, while places 2 to 4 give
// the common last line. ShowEvent is enough here, because MeetFriend has registered the picture.
void TownChapter::SayGoodbye(const Friend& who) {
  When(kPlaceVariable, who.favourite, [&] {
    ShowEvent(GetEventName(who, true));
    script_.MarkCg(smiles_[who.figure].list, smiles_[who.figure].item);
    story_.Say(who.figure, who.delight);
  });
  // This belongs to the If that When has just added, so nothing may be written to the script
  // between the two.
  script_.Else([&] { story_.Say(who.figure, "That was a good day. Next time I pick the place!"); });
}

void TownChapter::VisitMarket() {
  constexpr std::string_view kTitle = "The pie contest";
  const Canvas picture =
      MakeGroupPicture(Scenery::kCastleTown, {{kVeteran, kHappy}, {kCaptain, kSurprised}});
  const int label = script_.Scene([&] {
    SetScene("headquarters", {Scenery::kCastleTown, {{kVeteran}}});
    story_.Say(kVeteran, "Captain! Just in time. The pie contest is one judge short.");
    ShowNewEvent({kOutingsAlbum, "ev_market", kTitle}, picture);
    story_.Say(kCaptain, "Bram, there are forty pies here.");
    story_.Say(kVeteran, "Aye. Hold the line, lad.");
  });
  AddReplayScene(sample_, {kOutingsAlbum, name_, {label}, kTitle, GetVoiceName("br", 1)}, picture);
}

void TownChapter::VisitHarbour() {
  constexpr std::string_view kTitle = "The long quay";
  const Canvas picture = MakeGroupPicture(Scenery::kHarbour,
                                          {{kVeteran},
                                           {kRanger, kHappy},
                                           {kCaptain, kHappy},
                                           {kPrincess, kHappy},
                                           {kMage, kSurprised},
                                           {kRival}},
                                          /*screens=*/2);
  const int arrival = script_.Scene([&] {
    SetScene("story", {Scenery::kHarbour});
    story_.Sound("horn").Narrate("A horn sounds over the water. The spring fleet is coming home.");
  });
  // This part sets neither music nor layers and relies on the arrival for both, so it has to stay
  // behind it in the script and in the replay's labels. One gallery entry and one mark cover both
  // views of the quay.
  const int quay = script_.Scene([&] {
    ShowNewEvent({kOutingsAlbum, "ev_quay", kTitle}, picture);
    story_.Narrate("Word travels fast. Soon everyone we know is lined up along the quay...");
    ShowEvent("ev_quay_2");
    story_.Narrate(
        "...even a stranger in a dark cloak, who insists that he only came for the fish.");
  });
  const int evening = script_.Scene([&] {
    SetScene("story", {Scenery::kHarbour, {{kCaptain, kHappy}}});
    story_.Say(kCaptain, "Twelve ships out, twelve ships home. That is my kind of report.");
  });
  AddReplayScene(sample_,
                 {kOutingsAlbum, name_, {arrival, quay, evening}, kTitle, GetVoiceName("ro", 1)},
                 picture);
}

void TownChapter::VisitWoods() {
  constexpr std::string_view kTitle = "The monster";
  const Canvas picture =
      MakeGroupPicture(Scenery::kForest, {{kCaptain, kSurprised}, {kRanger, kHappy}});
  const int label = script_.Scene([&] {
    SetScene("tension", {Scenery::kForest, {{kCaptain, kAngry}}});
    story_.Sound("footsteps").Say(kCaptain, "Something is moving in the ferns. Stay behind me.");
    story_.Music("story");
    ShowNewEvent({kOutingsAlbum, "ev_woods", kTitle}, picture);
    story_.Say(kRanger, "It's a hedgehog, Captain. I think it accepts your surrender.");
  });
  AddReplayScene(sample_, {kOutingsAlbum, name_, {label}, kTitle, GetVoiceName("wr", 2)}, picture);
}

// The camp can be chosen once kOutingsVariable is no longer 0. No friend has it as a favourite, so
// the farewell after this visit is the common line.
void TownChapter::VisitCamp() {
  constexpr std::string_view kTitle = "Falling stars";
  const Canvas picture = MakeGroupPicture(
      Scenery::kNightCamp, {{kRanger, kHappy}, {kPrincess, kSurprised}, {kMage, kHappy}});
  const int label = script_.Scene([&] {
    SetScene("title", {Scenery::kNightCamp});
    story_.Narrate("By the time we reach the top it is dark, and the others have the kettle on.");
    ShowNewEvent({kOutingsAlbum, "ev_camp", kTitle}, picture);
    story_.Say(kPrincess,
               "There! A falling star. Quick, everyone, wish for another day like this.");
  });
  AddReplayScene(sample_, {kOutingsAlbum, name_, {label}, kTitle, GetVoiceName("el", 2)}, picture);
}

void TownChapter::When(std::string_view variable, int value, const ScriptBuilder::Body& body) {
  script_.If(sample_.Variable(variable) == value, body);
}

void TownChapter::Ask(std::string_view command) { script_.Command(sample_.Command(command)); }

// The reset comes first, as after Show it would clear the stage that was just set.
void TownChapter::SetScene(std::string_view music, const Stage& stage) {
  script_.ResetLayers();
  story_.Music(music).Show(stage);
}

void TownChapter::ShowEvent(const std::string& name) {
  script_.Transition(kTransitionCrossFade, kEventFadeFrames,
                     [&] { script_.ShowPicture(kEventLayer, name); });
}

// Registering comes first because it returns the list and item that MarkCg needs. It happens while
// the sample is written, whereas showing and marking go into the script and take effect when the
// player gets there.
void TownChapter::ShowNewEvent(const EventPicture& event, const Canvas& picture) {
  const SampleCg cg = AddEventPicture(sample_, event, picture);
  ShowEvent(event.name);
  script_.MarkCg(cg.list, cg.item);
}

}  // namespace

void WriteTownChapter(Sample& sample, std::string_view script) {
  std::vector<Figure> companions;
  for (const Friend& who : kFriends) companions.push_back(who.figure);
  WriteCompanionScreen(sample, companions);
  WriteTownMap(sample, kPlaces);
  TownChapter(sample, script).Write();
}

}  // namespace hextale
