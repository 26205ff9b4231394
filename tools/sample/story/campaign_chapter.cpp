// The campaign: a short first battle in a turnip field, the headquarters and the march to the ford,
// an evening in town, and the battle for the keep. After an ending the player keeps points, skills
// and stock, and goes straight to the headquarters.

#include "sample/story/chapters.h"
#include "sample/story/story.h"
#include "sample/tactics/destinations.h"
#include "sample/tactics/script_calls.h"

namespace hextale {
namespace {

using enum art::Figure;
using enum art::Expression;
using enum art::Scenery;
using enum GameFunctionId;
using namespace sample_ids;

// What kVictory holds after a won battle. The scenes treat every other value as a defeat.
constexpr int kWon = 1;
constexpr int kStartingPoints = 900;
constexpr int kConsolationPoints = 500;
constexpr int kLeaderLevel = 6;
constexpr int kTroopLevel = 4;

/// A company's leader is its first unit, and every unit that joins it later fights under the
/// leader's name and face; so the companies march out with their leaders alone, and each soldier
/// waits in the reserve beside those of the company they wear the colours of. Rowan has no company:
/// the maps bring him along.
constexpr Soldier kFollowers[kPersonalityForceCount][2] = {
    {kTamsin, kOsric}, {kLinnet, kPip}, {kIsolde, kFlint}, {kHale, kAda}};
// With the eight followers these make the twelve soldiers whom the princess mentions in
// WriteMuster, so a change here needs a change there.
constexpr Soldier kReserves[] = {kFen, kMabel, kGareth, kNell};
constexpr UnitType kForHire[] = {kPikemen, kScouts, kArchers, kScorpio, kKnights,
                                 kOnager,  kMages,  kGolem,   kAirship, kDrake};

/// In the order of kSampleDestinations: what the host says, and what comes of it.
constexpr struct {
  art::Scenery scenery;
  std::string_view talk;
  std::string_view outcome;
} kVisits[] = {
    {kWarRoom,
     "I've been colouring the twelve fields in again. I know it's early, but I had the blue out.",
     "Rowan held the ink. They went over the lines only twice."},
    {kForest,
     "You can see his whole garden from up here. He tucks the turnips in at night, you know. With "
     "little blankets.",
     "They watched until dark, and this time nobody fell."},
    {kNightCamp,
     "The stars foretell a great victory. Or light rain. The constellations are much alike.",
     "Rowan packed both a banner and an umbrella."},
    {kCastleTown,
     "Never fight on an empty stomach, lad. I've not had one since the old king's day.",
     "They tested the army's buns, one of each, and found them fit for service."},
};
// Only the number of rows is checked. Their order has to be kept by hand, because WriteEvening
// uses one index for both tables.
static_assert(std::size(kVisits) == std::size(kSampleDestinations));

// Writes the campaign's script from start to end in one pass. The methods play nothing themselves:
// they append commands, so the order of the calls in Write is the order of the story, and both
// sides of an If are written whatever the player will do later.
class Campaign {
 public:
  Campaign(Sample& sample, std::string_view script)
      : sample_(sample), story_(sample, script), script_(story_.Script()) {}

  void Write() {
    SetUp();
    RaiseArmy();
    // A player who has finished the campaign before skips the skirmish and the muster. Both ways
    // meet again at the headquarters before the ford.
    script_.If(Var(GameVar::kEndCount) == 0, [&] {
      WriteSkirmish();
      WriteMuster();
    });
    script_.Else([&] { WriteRematch(); });
    OpenHeadquarters(kFordMap);
    WriteEvening();
    WriteSiege();
    WriteEnding();
    script_.EndSubScript();
  }

 private:
  ScriptVar Var(GameVar variable) { return GameVariable(sample_, variable); }
  void Set(GameVar variable, const ScriptExpr& value) { script_.Set(Var(variable), value); }
  void Call(GameFunctionId function, const std::vector<ScriptExpr>& arguments = {}) {
    CallGameFunction(sample_, script_, function, arguments);
  }
  // Ends any skipping of text before the script hands over to another screen of the game.
  void Open(std::string_view command) {
    story_.StopSkipping();
    script_.Command(sample_.Command(command));
  }

  void SetUp();
  void RaiseArmy();
  /// Leaves the player only that location to march to.
  void OpenHeadquarters(int map);

  void WriteSkirmish();
  /// Leads into the headquarters for the first time.
  void WriteMuster();
  void WriteRematch();
  void WriteEvening();
  void WriteSiege();
  void WriteDefeat();
  void WriteEnding();

  Sample& sample_;
  Story story_;
  // Refers to the builder that story_ gives out, so it must be declared, and thereby initialised,
  // after story_.
  ScriptBuilder& script_;
};

// Runs at the start of every campaign, a rematch included, so the maps cleared and the tempers
// begin afresh. It does not set kEndCount, which Write tests soon after.
void Campaign::SetUp() {
  Call(kVekInit);
  Set(GameVar::kStage, kStage);
  Set(GameVar::kMapsCleared, 0);
  Set(GameVar::kHeadquartersMusic, sample_.Music("headquarters"));
  Set(GameVar::kDestinationMusic, sample_.Music("story"));
  Set(GameVar::kPlayerBattleMusic, sample_.Music("battle"));
  Set(GameVar::kEnemyBattleMusic, sample_.Music("tension"));

  // Each point is merely a pair of numbers: x is the kindness and y the brightness of that
  // company's leader.
  constexpr Point kTempers[kPersonalityForceCount] = {{30, 30}, {-15, 45}, {-25, -20}, {25, 20}};
  for (int force = 0; force < kPersonalityForceCount; ++force) {
    // Adding the force's number to the first variable relies on the four variables of a kind lying
    // side by side, in the order of the forces. The same holds for the others written this way.
    Set(GameVar::kKindness + force, kTempers[force].x);
    Set(GameVar::kBrightness + force, kTempers[force].y);
    Set(GameVar::kAffection + force, 30);
  }
}

void Campaign::RaiseArmy() {
  for (int force = 0; force < kPersonalityForceCount; ++force) {
    Set(GameVar::kAppeared + force, 1);
    Set(GameVar::kSkillSlots + force, 3);
    Set(GameVar::kSkillPoints + force, 5);
    // The leaders must follow kElin without a gap and in the order of kFollowers, or a company
    // would get another leader's soldiers.
    Call(kSetFUnit, {force, kElin + force, kLeaderLevel});
    for (const Soldier soldier : kFollowers[force]) Call(kAddUnit, {soldier, kTroopLevel});
  }
  for (const Soldier soldier : kReserves) Call(kAddUnit, {soldier, kTroopLevel});
  for (const UnitType type : kForHire) Call(kWeapEnter, {Guard(type), 0});
  // The numbers passed run from kFirstCustom - 1 to kFirstCustom + kCustomCount - 2, one below the
  // constants, just as OpenHeadquarters passes its stage and maps.
  for (int i = 0; i < kCustomCount; ++i) Call(kSkillEnter, {kFirstCustom - 1 + i, 1});
  Call(kCalcPoint, {1, kStartingPoints});
}

// The map must be kFordMap or kKeepMap. Any other would switch both off and leave nowhere to march
// to.
void Campaign::OpenHeadquarters(int map) {
  for (const int location : {kFordMap, kKeepMap}) {
    Call(location == map ? kBaseDspOn : kBaseDspOff, {kStage - 1, location - 1});
  }
  // WriteSkirmish leaves this at 1 to go straight to its battle. Without the reset the player
  // could not recruit or train here.
  Set(GameVar::kSkipHeadquarters, 0);
  Open(kHeadquartersCommand);
}

void Campaign::WriteSkirmish() {
  story_.Music("tension").Show({kMeadowRoad, {{kCaptain}, {kRanger, kSurprised}}});
  story_.Say(kRanger,
             "Captain! Two of Corvin's raiders are guarding the nearest of his #橙turnip#白 "
             "fields. Only two!");
  story_.Say(kCaptain, "Then my griffin and I will start there, while the companies muster.");
  story_.Say(kRanger, kHappy,
             "Click a unit, then where it should go, then whom it should hit. Or press #黄Auto#白 "
             "and look thoughtful.");
  // The skirmish uses the same command as the headquarters. The flag and the map chosen here take
  // the player past the preparations and into the turnip field, and both must be set before the
  // command runs.
  Set(GameVar::kSkipHeadquarters, 1);
  Set(GameVar::kMap, kFieldMap);
  Open(kHeadquartersCommand);
  // The game counts only the battles that were chosen on the area map.
  script_.If(Var(GameVar::kVictory) == kWon, [&] { Set(GameVar::kMapsCleared, 1); });
}

// Must come straight after the skirmish, because kVictory still has to hold the result of that
// battle when the princess speaks of it.
void Campaign::WriteMuster() {
  story_.Sound("horn").Music("story").Show({kWarRoom, {{kCaptain}, {kPrincess, kHappy}}});
  script_.If(Var(GameVar::kVictory) == kWon,
             [&] { story_.Say(kPrincess, kHappy, "One field back, and not a turnip bruised!"); });
  script_.Else([&] {
    story_.Say(kPrincess, kSad, "They kept the field. Never mind: there are eleven more.");
  });
  story_.Say(kPrincess,
             "Corvin's raiders hold the mill at Mill Ford. Four #黄companies#白 stand ready, and "
             "twelve soldiers in the reserve would march under their leaders' banners.");
  story_.Say(kPrincess,
             "#黄Recruit#白 and #黄Train#白 as you please, give each company its skills, and then "
             "#黄March.");
}

// Stands in for both the skirmish and the muster, so it has no battle and does not look at
// kVictory.
void Campaign::WriteRematch() {
  story_.Music("tension").Show({kMeadowRoad, {{kCaptain}, {kRival, kAngry}}});
  story_.Say(kRival, "A new year, Captain, and a new crop. This time it's #橙parsnips!");
  story_.Say(kCaptain, kHappy,
             "And this time we kept our savings and all that we learned. To headquarters, "
             "everyone, and then to the ford!");
}

// Reads the result of the ford first, before anything else can change it. A defeat there alters
// only what is said, and the story goes on to the keep either way.
void Campaign::WriteEvening() {
  story_.Music("story").Show({kCastleTown, {{kPrincess}, {kVeteran}}});
  script_.If(Var(GameVar::kVictory) == kWon, [&] {
    story_.Say(kPrincess, kHappy, "The ford is ours, and the miller is back from abroad!");
  });
  script_.Else([&] {
    story_.Say(kPrincess, kSad, "We lost the ford. Luckily they went home to do the watering.");
  });
  story_.Say(kVeteran,
             "Corvin has shut himself up in Crow Keep. We march at dawn, lad. Spend the "
             "evening with a friend.");

  // The button's number picks the variable and the host is its value, so the table may list the
  // hosts in another order than the buttons.
  for (const auto& [host, place, button] : kSampleDestinations) {
    Set(GameVar::kDestination + button, host);
  }
  Open(kDestinationCommand);
  // Writes one block for each host. At most one of them runs, as each compares the same chosen
  // character with a different host.
  for (int i = 0; i < std::ssize(kVisits); ++i) {
    const Character host = kSampleDestinations[i].host;
    // The hosts are company leaders, so the distance from kElin is the number of the force, as in
    // RaiseArmy.
    const int force = host - kElin;
    script_.If(Var(GameVar::kChosenCharacter) == host, [&] {
      story_.Show({kVisits[i].scenery, {{FigureOf(host), kHappy}}});
      story_.Say(FigureOf(host), kVisits[i].talk).Narrate(kVisits[i].outcome);
      story_.Sound("chime").Narrate("#桃#心#白 Their company can carry more skills now.");
      // If nothing else has changed them since the start, affection rises from 30 to 70, the skill
      // slots from 3 to 5 and the skill points from 5 to 9.
      script_.Add(Var(GameVar::kAffection + force), 40);
      script_.Add(Var(GameVar::kSkillSlots + force), 2);
      script_.Add(Var(GameVar::kSkillPoints + force), 4);
    });
  }
  // Zero means that the player chose no destination. The evening then passes without a reward.
  script_.If(Var(GameVar::kChosenDestination) == 0, [&] {
    story_.Show({kNightCamp}).Narrate("Rowan went to bed early and dreamed of root vegetables.");
  });
}

void Campaign::WriteSiege() {
  story_.Sound("horn").Show({kWarRoom, {{kCaptain}, {kPrincess, kHappy}}});
  story_.Say(kPrincess,
             "Crow Keep at last. Take every company that you can, and bring #黄archers#白: "
             "Corvin's drake rules the sky.");
  // Placed after the council scene and before the headquarters, so another try skips the talk but
  // lets the player recruit and train again.
  script_.Label("siege");
  OpenHeadquarters(kKeepMap);
  // A victory passes over this block to the ending. After a defeat both answers lead away, one
  // back to the label and one out of the script, so a lost siege never reaches the ending.
  script_.If(Var(GameVar::kVictory) != kWon, [&] { WriteDefeat(); });
}

void Campaign::WriteDefeat() {
  story_.Music("story").Show({kNightCamp, {{kCaptain, kSad}, {kVeteran}}});
  story_.Say(kVeteran,
             "Beaten by a gardener. Never mind, lad: nobody's worse than muddy, and the "
             "town has passed the hat round.");
  // Paid before the question and after every defeat, so two lost sieges bring 1000 points.
  Call(kCalcPoint, {1, kConsolationPoints});
  // Giving up returns to the caller without raising kEndCount. A player without an earlier ending
  // will therefore start with the skirmish again next time.
  story_.Choose({.question = {"What now?"},
                 .options = {{"Try again", [&] { script_.Jump("siege"); }},
                             {"Let him keep his turnips", [&] { script_.EndSubScript(); }}}});
}

void Campaign::WriteEnding() {
  story_.Music("story").Show({kMeadowRoad, {{kPrincess}, {kRival, kSad}}});
  story_.Say(kRival,
             "Take your fields, then. My own country is all crags. I only wanted to see "
             "something come up.");
  story_.Say(kPrincess, kSurprised,
             "Is that all? Sixmarch has 412 fields and nobody who can grow "
             "so much as cress!");
  story_.Say(kPrincess, kHappy, "Kneel, Corvin. Arise, Royal Gardener.");
  story_.Say(kRival, kHappy, "… May I bring the drake? He's very good with slugs.");
  // This is what makes Write choose the rematch the next time the campaign starts.
  script_.Add(Var(GameVar::kEndCount), 1);
  Call(kSceanFinish);
  story_.Sound("chime").Show({kCastleTown, {}, /*veiled=*/true});
  story_.FullPage(
      "That autumn the whole kingdom ate turnip soup, and was polite about it.\n\n"
      "The boundary stone has not stirred since. Corvin stops by every morning to tell it how the "
      "seedlings are doing.");
  story_.Continue(
      " \n#枯The End\n\nMarch to the frontier again, and your points, skills and "
      "recruits for hire will be waiting.");
}

}  // namespace

// The object lasts only for this call, so the blocks that capture it must have been written by the
// time Write returns.
void WriteCampaignChapter(Sample& sample, std::string_view script) {
  Campaign(sample, script).Write();
}

}  // namespace hextale
