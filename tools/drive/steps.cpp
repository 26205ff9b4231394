/*
 * Interprets steps files. RunSteps cuts each line into a step name and its argument words, puts
 * the words into a fresh Call and hands both to RunStep, which looks the name up in kSteps, checks
 * the argument count and whether the game runs, and calls the step's function. A step reports
 * trouble by setting the call's `failure`; the first text found there ends the file, and RunSteps
 * returns it with path, line number and line in front. State that outlasts a line lives in the
 * player and the game, not in the Call.
 */
#include "drive/steps.h"

#include <fmt/core.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "base/random.h"
#include "base/text.h"
#include "core/engine/common_game.h"
#include "drive/battle_player.h"
#include "drive/mini_game_player.h"
#include "drive/player.h"
#include "game/modes/game_mode_number.h"
#include "game/rules/unit_rules.h"

namespace hextale {
namespace {

/// One line of a steps file while it runs.
struct Call {
  // The index is not checked here: RunStep has already compared the number of words with the
  // step's usage. A step may therefore only ask for arguments that its usage names.
  int Int(int i) const { return ParseInt(words[i]); }
  Point At() const { return {Int(0), Int(1)}; }
  /// A mode, by its number or by the name that settings use.
  int Mode(int i) const { return ModeNameToNumber(words[i]); }
  /// A variable, by its number or by its name.
  int Variable(int i) const {
    // Only a word made up of digits is a number: 12 is an index, while flag12 is looked up as a
    // name, and so is -1 because of its minus sign.
    const bool isNumber = words[i].find_first_not_of("0123456789") == std::string::npos;
    return isNumber ? Int(i) : Game().GetVariableIndex(Cp932(words[i]));
  }
  CCommonGame& Game() const { return player.GetGame(); }

  void Expect(bool holds, std::string otherwise) {
    // A failed check does not leave the step; a step that must not go on has to return by itself.
    // A check that holds leaves an earlier failure in place, but a second failed one replaces it.
    if (!holds) failure = std::move(otherwise);
  }
  void ExpectMode(int mode) {
    const int current = Game().GetCurrentMode();
    Expect(current == mode, fmt::format("the mode is {}", current));
  }

  // RunSteps fills the first three fields by position, so their order matters.
  Player& player;
  std::ostream& out;
  std::filesystem::path folder;  ///< Of the steps file.
  std::vector<std::string> words;
  std::string failure;
};

/// The companies are a row of digits, such as 14 for the first and the fourth.
void StartSortieStep(Call& c) {
  std::vector<int> companies;
  // Each character becomes one number, so 14 gives the companies 1 and 4, in that marching order.
  // A company above 9 cannot be written this way.
  for (const char digit : c.words[2]) companies.push_back(digit - '0');
  c.Expect(StartSortie(c.player, c.Int(0), c.Int(1), companies),
           "a company is empty, or the map has no point left for it");
}

void UntilMode(Call& c) {
  // The result can be dropped, because ExpectMode looks at the mode again and names the current
  // one if it is wrong.
  c.player.UntilMode(c.Mode(0), c.Int(1));
  c.ExpectMode(c.Mode(0));
}

void ClickUntilMode(Call& c) {
  for (int i = 0; i < c.Int(3) && c.Game().GetCurrentMode() != c.Mode(2); ++i) {
    // Clicks fall on every other frame, and both branches run exactly one, so MAXFRAMES counts
    // frames and not clicks: a limit of 5 allows clicks at 0, 2 and 4.
    i % 2 == 0 ? c.player.Click(c.At()) : c.player.Frames(1);
  }
  c.ExpectMode(c.Mode(2));
}

void ExpectVar(Call& c) {
  const int32_t value = c.Game().GetVar(c.Variable(0));
  c.Expect(value == c.Int(1), fmt::format("the variable is {}", value));
}

void PrintVar(Call& c) {
  c.out << fmt::format("var {} = {}\n", c.words[0], c.Game().GetVar(c.Variable(0)));
}

void ExpectPoints(Call& c) {
  const int points = Tables().system.points;
  c.Expect(points == c.Int(0), fmt::format("the points are {}", points));
}

void ExpectForce(Call& c) {
  // Forces are numbered from 1 while the range check counts from 0. It has to come before
  // GetForce, so that a wrong number ends as a failed step and is not used for a lookup.
  if (!InRange(c.Int(0) - 1, kPlayerForceCount)) return c.Expect(false, "no such force");
  const ForceRecord& force = Tables().GetForce(c.Int(0));
  c.Expect(force.CountUnits() == c.Int(1) && force.SumSkillCost() == c.Int(2),
           fmt::format("it has {} units and skills for {} points", force.CountUnits(),
                       force.SumSkillCost()));
}

// The file is looked for beside the including one, not in the working directory; an absolute path
// replaces the folder. The inner failure already has its own place, and the outer RunSteps puts
// the place of the include step in front of it.
void Include(Call& c) { c.failure = RunSteps(c.player, c.folder / c.words[0], c.out); }

void Restart(Call& c) {
  c.player.Restart();
  c.Expect(c.player.IsRunning(), "the game did not start");
}

void UntilOrders(Call& c) { c.Expect(WaitForOrders(c.player, c.Int(0)), "no order is awaited"); }

void ChargeUntilResult(Call& c) {
  const auto goesOn = [&] { return c.Game().GetCurrentMode() == kModeBattleMap; };
  for (int turn = 0; turn < c.Int(0) && goesOn(); ++turn) {
    Charge(c.player);
    // The charge can itself finish the battle, so the mode is checked again before the turn is
    // ended.
    if (goesOn() && !EndTurn(c.player)) return c.Expect(false, "the turn cannot be ended");
  }
  // Running out of turns also ends here, and fails because the mode is then still that of the
  // battle map.
  c.ExpectMode(kModeBattleResult);
}

/// The side 0 stands for an empty cell.
void ExpectUnit(Call& c) {
  const stUnit* unit = FindUnitAt(c.At());
  const int side = unit ? unit->side : 0;
  c.Expect(side == c.Int(2), fmt::format("the side is {}", side));
}

void ExpectOwner(Call& c) {
  const int owner = Tables().map.GetChip(c.At()).GetMapObject().owner;
  c.Expect(owner == c.Int(2), fmt::format("the owner is {}", owner));
}

/// What is seen of one list of a gallery is written as a 1 or a 0 for each of its items.
void ExpectSeen(Call& c, int count, bool (CCommonGame::*isSeen)(int, int) const, int percent) {
  std::string seen;
  // Four items of which the first and third were seen give 1010. The text must match in full, so
  // the expected word also fixes the number of items.
  for (int i = 0; i < count; ++i) seen += (c.Game().*isSeen)(c.Int(0), i) ? '1' : '0';
  c.Expect(seen == c.words[1] && percent == c.Int(2), fmt::format("it is {} {}", seen, percent));
}

void ExpectSeenCgs(Call& c) {
  ExpectSeen(c, c.Game().GetCgCount(c.Int(0)), &CCommonGame::IsCgSeen,
             c.Game().GetCgCharaPercent(c.Int(0)));
}

void ExpectSeenScenes(Call& c) {
  ExpectSeen(c, c.Game().GetSceneCount(c.Int(0)), &CCommonGame::IsSceneSeen,
             c.Game().GetSceneCharaPercent(c.Int(0)));
}

void ExpectCg(Call& c) {
  const int item = c.Game().GetGalleryChoice().cgNumber;
  c.Expect(item == c.Int(0), fmt::format("the CG is {}", item));
}

struct Step {
  std::string_view usage;  ///< The step's name and one word for each of its arguments.
  void (*run)(Call&);
  // False for steps that make sense with the game closed. An include is one of them, since its
  // file may begin with a restart; its own steps are still checked one by one.
  bool needsGame = true;
};

// The usage texts are also what RunStep parses: the name ends at the first space, and each further
// space stands for one argument. Keep to single spaces, and write an argument as one word. Names
// must differ, because the first match is the one that runs.
constexpr Step kSteps[] = {
    {"frames N", [](Call& c) { c.player.Frames(c.Int(0)); }},
    {"move X Y", [](Call& c) { c.player.Move(c.At()); }},
    {"click X Y", [](Call& c) { c.player.Click(c.At()); }},
    {"rclick X Y", [](Call& c) { c.player.Click(c.At(), kRightButton); }},
    {"mclick X Y", [](Call& c) { c.player.Click(c.At(), kMiddleButton); }},
    {"press X Y", [](Call& c) { c.player.Press(c.At()); }},
    {"release", [](Call& c) { c.player.Release(); }},
    {"wheel 1|-1", [](Call& c) { c.player.Wheel(c.Int(0)); }},
    {"key CODE", [](Call& c) { c.player.Key(c.Int(0)); }},
    {"key-down CODE", [](Call& c) { c.player.HoldKey(c.Int(0), true); }},
    {"key-up CODE", [](Call& c) { c.player.HoldKey(c.Int(0), false); }},
    {"until-mode MODE MAXFRAMES", UntilMode},
    {"click-until-mode X Y MODE MAXFRAMES", ClickUntilMode},
    {"expect-mode MODE", [](Call& c) { c.ExpectMode(c.Mode(0)); }},
    {"expect-var INDEX VALUE", ExpectVar},
    {"print-var INDEX", PrintVar},
    {"expect-seen-cgs LIST ITEMS PERCENT", ExpectSeenCgs},
    {"expect-seen-scenes GROUP ITEMS PERCENT", ExpectSeenScenes},
    {"expect-cg ITEM", ExpectCg},
    {"create-mode MODE",
     [](Call& c) { c.Expect(c.Game().CreateMode(c.Mode(0)), "none was made"); }},
    {"clear-mini-game MAXFRAMES",
     [](Call& c) { c.Expect(PlayMiniGame(c.player, c.Int(0)), "it is not cleared"); }},
    {"seed N", [](Call& c) { SeedRandom(c.Int(0)); }},
    {"start-battle STAGE MAP", [](Call& c) { StartBattle(c.player, c.Int(0), c.Int(1)); }},
    {"start-sortie STAGE MAP COMPANIES", StartSortieStep},
    {"until-orders MAXFRAMES", UntilOrders},
    {"click-cell X Y", [](Call& c) { ClickCell(c.player, c.At()); }},
    {"end-turn", [](Call& c) { c.Expect(EndTurn(c.player), "the turn cannot be ended"); }},
    {"charge-until-result MAXTURNS", ChargeUntilResult},
    {"expect-unit X Y SIDE", ExpectUnit},
    {"expect-owner X Y SIDE", ExpectOwner},
    {"expect-points N", ExpectPoints},
    {"expect-force NUMBER UNITS SKILLCOST", ExpectForce},
    {"shot FILE.png", [](Call& c) { c.Expect(c.player.Shot(c.words[0]), "cannot write it"); }},
    {"quit", [](Call& c) { c.player.Quit(); }},
    {"expect-closed", [](Call& c) { c.Expect(!c.player.IsRunning(), "the game runs"); }, false},
    {"restart", Restart, false},
    {"include FILE.steps", Include, false},
};

void RunStep(const std::string& name, Call& call) {
  for (const Step& step : kSteps) {
    // A usage without arguments, such as release, has no space; find then gives npos, and substr
    // takes the whole text.
    if (step.usage.substr(0, step.usage.find(' ')) != name) continue;
    // There is one space for each argument: "click X Y" has two spaces and so wants two words. Too
    // many words fail just as too few do.
    if (std::ranges::count(step.usage, ' ') != std::ssize(call.words)) {
      call.failure = fmt::format("expected \"{}\"", step.usage);
    } else if (step.needsGame && !call.player.IsRunning()) {
      call.failure = "the game is closed";
    } else {
      step.run(call);
    }
    return;
  }
  call.failure = "no such step";
}

}  // namespace

std::string RunSteps(Player& player, const std::string& path, std::ostream& out) {
  std::ifstream file(path);
  if (!file) return fmt::format("cannot read {}", path);
  std::string line;
  for (int number = 1; std::getline(file, line); ++number) {
    // A # starts a comment wherever it stands, even inside a word, so a file name cannot contain
    // one. Without it, find gives npos and the whole line stays.
    std::istringstream words(line.substr(0, line.find('#')));
    std::string name;
    // Empty lines and those with only a comment are skipped, but they still count in `number`, so
    // that a reported place matches the file.
    if (!(words >> name)) continue;
    Call call{player, out, std::filesystem::path(path).parent_path()};
    for (std::string word; words >> word;) call.words.push_back(word);
    RunStep(name, call);
    // The text shows the whole line, as in: a.steps:3: click 5: expected "click X Y".
    if (!call.failure.empty())
      return fmt::format("{}:{}: {}: {}", path, number, line, call.failure);
  }
  return {};
}

}  // namespace hextale
