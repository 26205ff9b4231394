// What is said in battle, and who arrives late.

#include <vector>

#include "game/rules/battle_talk.h"
#include "sample/tactics/sample_ids.h"
#include "sample/tactics/tactics_sample.h"
#include "sample/tactics/tactics_topics.h"

namespace hextale {
namespace {

using namespace sample_ids;
using enum EventTrigger;

// Builds the battle event records and writes them out: one list for the common events and one for
// each of the three maps. Dialogue makes the basic spoken record, AtTurn adds a turn to it, and
// Reinforcement fills the same kind of record with quite different contents. The Make functions
// gather these into lists, and AddBattleEvents hands the lists to the writers. An enemy speaker is
// given as kEnemySpeaker plus a character's number, and kEnemySpeaker alone stands for the
// commander.
constexpr int16_t kEnemyCommander = kEnemySpeaker;
constexpr int16_t kForEver = -1;

/// Up to three lines of 20 letters, parted by a backslash and an n.
struct Saying {
  int16_t speaker = kNoSpeaker;
  // Longer sayings are raw strings, so that the backslash and the n stay two characters. In an
  // ordinary literal they would become a real line break.
  std::string_view text;
};

/// Said once in a battle.
BattleEventRecord Dialogue(EventTrigger trigger, Saying first, Saying second = {}) {
  // The full level range keeps the speaker's level from ruling the line out. Without a second
  // saying, speaker2 is kNoSpeaker and text2 is made from an empty string.
  return {.trigger = trigger,
          .speaker1 = first.speaker,
          .speaker2 = second.speaker,
          .levelMax = kMaxLevel,
          .count = 1,
          .text1 = Field(first.text),
          .text2 = Field(second.text)};
}

/// A negative turn is a chance in percent.
BattleEventRecord AtTurn(int16_t turn, Saying first, Saying second = {}) {
  BattleEventRecord event = Dialogue(kTurnStart, first, second);
  // Everything else stays as Dialogue set it, so a line with a chance is also said only once.
  event.turn = turn;
  return event;
}

BattleEventRecord Reinforcement(int16_t turn, int16_t side, int16_t type, int16_t level, Cell cell,
                                AiMode aiMode = kAiFighter) {
  // The record has no fields of its own for a unit, so those of a dialogue are reused: the side
  // goes into speaker2, the type into levelMin, the level into levelMax, and the cell into the two
  // tests. The ford's scouts thus have levelMax 1, varTest1 15 and varTest2 4. kReinforcement in
  // speaker1 marks the record as an arrival, so it must not be left out.
  return {.turn = turn,
          .speaker1 = BattleEventRecord::kReinforcement,
          .speaker2 = side,
          .levelMin = type,
          .levelMax = level,
          .varTest1 = static_cast<int16_t>(cell.x),
          .varTest2 = static_cast<int16_t>(cell.y),
          .count = 1,
          .option = aiMode};
}

/// A line of each soldier's, said once in a battle. A soldier in a company is shown with the
/// company's leader, so nobody is named.
constexpr struct {
  EventTrigger trigger;
  Saying saying;
} kSoldierLines[] = {
    {kKill, {kTamsin, "For the Crown!"}},
    {kDamaged, {kOsric, R"(Still standing!\nStill standing.)"}},
    {kKill, {kLinnet, R"(Right between the\nturnips.)"}},
    {kDestroyed, {kPip, R"(I'll be quicker\nnext time!)"}},
    {kKill, {kIsolde, R"(The stars agree\nwith me.)"}},
    {kDamaged, {kFlint, R"(Stone does not\nbruise.)"}},
    {kDestroyed, {kHale, R"(My knees have had\nenough.)"}},
    {kKill, {kAda, R"(One more for the\nOld Pikes.)"}},
    {kDamaged, {kFen, "Ow. Noted."}},
    {kKill, {kMabel, "Got him!"}},
    {kKill, {kGareth, "A clean charge!"}},
    {kKill, {kNell, R"(Loaded, aimed,\nand down.)"}},
};

std::vector<BattleEventRecord> MakeCommonEvents() {
  BattleEventRecord praise =
      Dialogue(kMissionAchieved, {kRowan, R"(Well done! That will\nbe remembered.)"});
  // Overrides the count of 1 from Dialogue, so the praise is not used up by the first victory.
  praise.count = kForEver;
  BattleEventRecord gloomyElin = Dialogue(kDamaged, {kElin, R"(I knew it would\ncome to this.)"});
  // Sets this record apart from Elin's other line in the list, which has the same trigger and
  // speaker.
  gloomyElin.varTest1 = -1;
  // The kill lines name kAnySpeaker as the second speaker but give that one no words. Left out,
  // the second speaker would be kNoSpeaker.
  std::vector<BattleEventRecord> events = {
      Dialogue(kAttack, {kRowan, "This ends today!"},
               {kEnemyCommander, R"(It does, captain.\nFor you.)"}),
      Dialogue(kDamaged, {kRowan, R"(Only a feather or\ntwo. Fly on!)"}),
      Dialogue(kDamaged, {kElin, "A scratch. Forward!"}),
      gloomyElin,
      Dialogue(kKill, {kRowan, "One fewer. Press on!"}, {kAnySpeaker}),
      Dialogue(kKill, {kWren, R"(Did you see that\nshot?)"}, {kAnySpeaker}),
      Dialogue(kKill, {kMaren, R"(The stars said you\nwould fall.)"}, {kAnySpeaker}),
      Dialogue(kDamaged, {kBram, R"(Bah! I've had worse\nfrom my own goat.)"}),
      Dialogue(kWait, {kRowan, R"(I'll keep watch\nfrom up here.)"}),
      Dialogue(kDestroyed, {kRowan, R"(My griffin is hurt.\nHold on without me!)"}),
      Dialogue(kDestroyed, {kElin, R"(Forgive me. I must\nwithdraw.)"}),
      Dialogue(kDestroyed, {kWren, R"(Out of arrows and\nout of luck!)"}),
      Dialogue(kDestroyed, {kMaren, R"(The stars did not\nmention this.)"}),
      Dialogue(kDestroyed, {kBram, R"(I am too old for\nthis.)"}),
      Dialogue(kDestroyed, {kEnemyCommander, R"(Fall back! This is\nnot over.)"}),
      praise,
  };
  for (const auto& [trigger, saying] : kSoldierLines) {
    // Soldiers' kill lines need the same kAnySpeaker as the leaders' lines above. Lines for other
    // triggers go without a second speaker.
    events.push_back(trigger == kKill ? Dialogue(trigger, saying, {kAnySpeaker})
                                      : Dialogue(trigger, saying));
  }
  return events;
}

std::vector<BattleEventRecord> MakeFieldEvents() {
  // Nettle is addressed by number and not as the commander. The sum is an int, which the braces
  // accept for an int16_t only because it is a constant that fits.
  return {
      AtTurn(1, {kRowan, R"(Only two of them.\nBeat their chief and\nthe field is ours.)"},
             {kEnemySpeaker + kNettle, R"(Keep off the\nturnips!)"}),
      AtTurn(2, {kRowan, R"(Scouts cannot reach\nme up here.)"}),
  };
}

std::vector<BattleEventRecord> MakeFordEvents() {
  constexpr int16_t kChief = kEnemySpeaker + kThorn;
  // The chief's call for scouts and their arrival are separate records that merely share turn 3,
  // so moving one means moving the other. The scouts come in on the plain at column 15, row 4,
  // next to the camp.
  return {
      AtTurn(1, {kRowan, R"(Raiders! Beat all\nbut three, and those\nwill run.)"},
             {kChief, R"(The ford is ours,\nand the flour too.)"}),
      Dialogue(kAttack, {kAnySpeaker, "Yield, and go home!"}, {kChief, "Come and make me."}),
      AtTurn(3, {kChief, R"(Scouts! Up from the\nriver, and hold the\ncamp!)"}),
      Reinforcement(3, kEnemySide, Raider(kScouts), 1, {15, 4}, kAiGuard),
  };
}

std::vector<BattleEventRecord> MakeKeepEvents() {
  // Rowan's words answer Corvin's, yet his saying is passed first. The option set below turns the
  // order round, using the same field that holds the AI mode in a reinforcement.
  BattleEventRecord challenge =
      AtTurn(1, {kRowan, R"(Then we will knock\nuntil it opens.)"},
             {kEnemySpeaker + kCorvin, R"(No army has ever\npassed this gate.)"});
  challenge.option = 1;  // Corvin speaks first.
  // Elin's call has a turn of -30, so a 30 percent chance. The griffin arrives on the cell of the
  // enemy's Eyrie and, as no mode is given, as a kAiFighter.
  return {
      challenge,
      AtTurn(-30, {kElin, R"(Everyone, one more\npush!)"},
             {kRowan, R"(You heard her.\nNearly there!)"}),
      Reinforcement(4, kEnemySide, Raider(kGriffin), 2, {13, 2}),
  };
}

}  // namespace

// The map numbers must be the ones under which AddBattleMaps writes its maps, or the talk would
// end up with another battle.
void AddBattleEvents(TacticsSample& tactics) {
  const Sample& sample = tactics.GetSample();
  WriteCommonEvents(sample, MakeCommonEvents());
  WriteMapEvents(sample, kStage, kFieldMap, MakeFieldEvents());
  WriteMapEvents(sample, kStage, kFordMap, MakeFordEvents());
  WriteMapEvents(sample, kStage, kKeepMap, MakeKeepEvents());
}

}  // namespace hextale
