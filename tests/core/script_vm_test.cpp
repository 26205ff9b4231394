/*
 * Runs small scripts and checks what they do. ScriptBuilder makes the records, the fixture writes
 * them to a file and loads it, and CScriptVM runs it until it yields. What the script asks of the
 * game arrives at the Recorder, which keeps it as lines of text and holds the variables. Most
 * tests compare those lines, the yields, or digits gathered in the variable `trace`. The last ones
 * damage the records and expect an error or a position inside the file, never a read outside it.
 */
#include "core/script/script_vm.h"

#include <fmt/core.h>

#include <algorithm>
#include <functional>
#include <random>

#include "authoring/script_builder.h"
#include "support/platform_test.h"

#ifdef __SANITIZE_ADDRESS__
// Declared by hand, as it is part of the sanitizer's runtime. Other builds have neither this nor
// the test that uses it.
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*)(const volatile void*, size_t),
                                                         void (*)(const volatile void*));
#endif

namespace hextale {
namespace {

using Code = SystemCommandCode;
using Control = ScriptControlCode;
using Group = ScriptOperatorGroup;
using Yield = ScriptYieldCode;
using Words = std::vector<int32_t>;
using Lines = std::vector<std::string>;

constexpr ScriptKeys kKeys{0x12345678, 0x9E3779B9, 77};

Words AsWords(const std::vector<uint32_t>& words) { return {words.begin(), words.end()}; }

std::string Listed(ScriptArguments values) {
  std::string text;
  for (const int32_t value : values) text += fmt::format(" {}", value);
  return text;
}

// Stands in for the game. Operands and texts are copied into strings at once, so a test can
// compare them after the script has moved on.
struct Recorder : CScriptCallback {
  void SystemCommand(Code code, ScriptArguments operands, std::string_view text) override {
    // Only the low byte of the code is written, in hexadecimal: 0x66660005 appears as 5.
    calls.push_back(
        fmt::format("{:x}{} '{}'", static_cast<uint32_t>(code) & 0xFF, Listed(operands), text));
  }
  void CmdSelect(const ScriptChoice& choice) override {
    calls.push_back(fmt::format("select {}:{} /{} limit {} to {}", choice.number,
                                Listed(choice.questionRows), Listed(choice.choices),
                                choice.timeLimit, choice.timeOutChoice));
  }
  void SetVoiceFileName(std::string_view name) override { calls.emplace_back(name); }
  void Command(int number, ScriptArguments arguments) override {
    calls.push_back(fmt::format("command {}:{}", number, Listed(arguments)));
  }
  void Function(int number, ScriptArguments arguments) override {
    calls.push_back(fmt::format("function {}:{}", number, Listed(arguments)));
  }
  // The number becomes unsigned beside size(), so even a negative one from a damaged script falls
  // inside the array.
  int32_t GetVar(int number) const override { return vars[number % vars.size()]; }
  int32_t GetSystemVar(int number) override { return GetVar(number); }
  void SetVar(int number, int32_t value) override { vars[number % vars.size()] = value; }
  // Called from within Run while a script goes on for long. The function may throw, and the
  // exception then leaves Run.
  void OnLongRun() override {
    ++longRuns;
    if (onLongRun) onLongRun();
  }

  Lines calls;
  int longRuns = 0;
  std::function<void()> onLongRun;
  std::array<int32_t, 1000> vars{};
};

class ScriptVmTest : public PlatformTest {
 protected:
  void Load(const Bytes& file) {
    // Each script gets a new name, because loading the name that is already loaded restarts its
    // code without reading the file.
    const std::string path = ScriptPath(std::to_string(++files));
    folder.Write(path, file);
    ASSERT_TRUE(vm.Load(path));
  }
  /// Loads what was built, and starts an empty script.
  void Load() { Load(std::exchange(s, {}).Build(kKeys)); }
  Yield LoadAndRun() {
    // Without this, a script that runs off its end would give kEndOfCode and leave an error.
    s.EndScript();
    Load();
    return vm.Run();
  }
  /// Appends a digit to the variable `trace`.
  ScriptBuilder::Body Trace(int digit) {
    // Shows the order as well as the choice of what ran: the bodies 1 and then 2 leave 12.
    return [this, digit] { s.Set(trace, trace * 10 + digit); };
  }
  // Sets the variable back to 0, so that the next run starts a new trace.
  int32_t TakeTrace() { return std::exchange(owner.vars[trace.GetNumber()], 0); }
  std::string_view LastError() const { return vm.GetErrors().GetRecent(); }

  Recorder owner;
  // Declared after the owner, which it refers to and which must outlive it.
  CScriptVM vm{owner, kKeys};
  ScriptBuilder s;
  const ScriptVar x{100};
  const ScriptVar trace{101};
  int files = 0;
};

TEST_F(ScriptVmTest, RunsAFileScrambledByHand) {
  // Each record begins with its length in words, so the code takes 8 + 5 + 3 words after the 19 of
  // the header. Word 5 of the header gives 38, where the place of the text is found, word 36. Word
  // 18 gives 39, the place of the constant 123456. A word added or removed here moves these
  // places.
  const uint32_t plain[] = {19,         0,          0,          0,          1,
                            38,         0,          0,          0,          0,
                            0,          0,          0,          0,          0,
                            0,          0,          0,          39,  // header
                            8,          0x66660005, 0,          0xA0000000, 3,
                            0x80000064, 0x91000000, 0xA000003D,                 // x = c0
                            5,          0x66660006, 0x22220002, 0,          9,  // message
                            3,          0x66660002, 0x5556000B,                 // end
                            0,          0x6C6C6548, 0x6F,       36,         123456};
  ByteWriter file;
  uint32_t key = kKeys.start;
  uint32_t add = 0;
  for (const uint32_t word : plain) {
    // The loader has to undo this in reverse, first the key and then the sum. Both grow after each
    // word, from the start key and 0: the first word, 19, is stored as 0x1234566B.
    file.Write<uint32_t>((word - add) ^ key);
    key += kKeys.keyStep;
    add += kKeys.addStep;
  }
  Load(file.GetBytes());
  EXPECT_EQ(vm.Run(), Yield::kMessage);
  EXPECT_EQ(owner.vars[100], 123456);
  EXPECT_EQ(owner.calls, Lines{"2 9 'Hello'"});
  EXPECT_EQ(vm.Run(), Yield::kEndOfGame);
  // A script that has ended stays at its end however often it is run.
  EXPECT_EQ(vm.Run(), Yield::kEndOfGame);
  EXPECT_FALSE(vm.GetErrors().HasError());
}

TEST_F(ScriptVmTest, AFailedLoadKeepsTheCodeFromItsStartAndTheSameNameRestarts) {
  // Nothing has been loaded yet, so running and searching must fail without any code to look at.
  for (const char* path : {"", "spt\\missing.spt"}) EXPECT_FALSE(vm.Load(path));
  EXPECT_EQ(vm.Run(), Yield::kFailed);
  EXPECT_EQ(vm.FindCase(-1, 1), -1);
  s.Subroutine("sub", [&] { s.Wait(1).Wait(2); }).Call("sub");
  ASSERT_EQ(LoadAndRun(), Yield::kWait);

  // 75 bytes, one fewer than the 19 words of a header.
  folder.Write("spt\\short.spt", Bytes(18 * 4 + 3));
  for (const std::string path : {"spt\\missing.spt", "spt\\short.spt"}) {
    // Moves on inside the subroutine, so that the place and call depth have something to be reset
    // from.
    vm.Run();
    EXPECT_FALSE(vm.Load(path));
    EXPECT_EQ(LastError(), "Script File not found:" + path);
    EXPECT_EQ(vm.GetPC(), 0);
    EXPECT_EQ(vm.GetPosition().calls.depth, 0);
  }
  EXPECT_EQ(vm.Run(), Yield::kWait);
  // The file is gone and the name is in capitals, yet loading succeeds, since the code is still in
  // memory.
  folder.Remove("spt\\1.spt");
  EXPECT_TRUE(vm.Load("SPT\\1.SPT"));
  EXPECT_EQ(vm.GetPosition().calls.depth, 0);
  vm.Run();
  // The single "4 2" comes from the run before the first failed load. After that the script starts
  // from its first wait each time.
  EXPECT_EQ(owner.calls, (Lines{"4 1 ''", "4 2 ''", "4 1 ''", "4 1 ''", "4 1 ''"}));
}

TEST_F(ScriptVmTest, APlaceIsCheckedInTheLoadedCodeOrElseInItsFile) {
  s.Wait(1).Wait(2).Wait(3).Wait(4);
  ASSERT_EQ(LoadAndRun(), Yield::kWait);
  for (int wait = 0; wait < 2; ++wait) vm.Run();
  // Taken after the third wait, so it lies inside the long script but beyond the end of the short
  // one.
  const ScriptPosition deep = vm.GetPosition();
  const ScriptPosition beyond{.pc = 1 << 20};
  folder.Write("spt\\short.spt", ScriptBuilder().Wait(1).EndScript().Build(kKeys));
  // What is loaded is what Load would give, so its file is not read.
  folder.Remove("spt\\1.spt");
  const struct {
    const char* path;
    ScriptPosition position;
    bool could;
  } cases[] = {{"spt\\1.spt", deep, true},      {"SPT\\1.SPT", deep, true},
               {"spt\\1.spt", beyond, false},   {"spt\\short.spt", {}, true},
               {"spt\\short.spt", deep, false}, {"spt\\missing.spt", {}, false}};
  for (const auto& c : cases) {
    EXPECT_EQ(vm.CouldLoad(c.path, c.position), c.could) << c.path << " " << c.position.pc;
  }
  // Works although the file was removed, which shows that the questions above did not replace the
  // loaded code.
  EXPECT_TRUE(vm.Load("spt\\1.spt"));
}

TEST_F(ScriptVmTest, TheCodeEndsAtAnEmptyRecordOrAtTheCapacity) {
  Trace(1)();
  // The end of the first record. A machine with just this much room runs that record and no other.
  const int capacity = s.GetAssembler().GetPosition();
  Trace(2)();
  Load();
  EXPECT_EQ(vm.Run(), Yield::kEndOfCode);
  EXPECT_EQ(LastError(), "これ以上のスクリプトはありません");
  EXPECT_EQ(TakeTrace(), 12);

  CScriptVM small(owner, kKeys, capacity);
  ASSERT_TRUE(small.Load("spt\\1.spt"));
  EXPECT_EQ(small.Run(), Yield::kEndOfCode);
  EXPECT_EQ(TakeTrace(), 1);
}

TEST_F(ScriptVmTest, ExactlyOneBranchRunsAndOnlyAboveZeroIsTrue) {
  // Minus one is not true, though it is not zero either. So -5 passes over the first branch and
  // takes the second, and -1 the third.
  s.If(x, Trace(1)).ElseIf(x == -5, Trace(2)).ElseIf(x != 0, Trace(3)).Else(Trace(4));
  // Without a block, the body is one record.
  s.Control(Control::kIf, s.GetAssembler().Encode(x == 0));
  Trace(5)();
  s.If(x == 7, Trace(6)).If(1, Trace(9)).EndScript();
  Load();
  // For 7 the first branch gives 1, the record after the single If is passed over, x == 7 gives 6,
  // and the last block gives 9. For 0 they are 4, 5 and 9.
  for (const auto& [value, expected] : {std::pair{7, 169}, {-5, 29}, {-1, 39}, {0, 459}}) {
    owner.vars[100] = value;
    // Run(0) starts again at the first record, so one loaded script serves for each value.
    EXPECT_EQ(vm.Run(0), Yield::kEndOfScript);
    EXPECT_EQ(TakeTrace(), expected) << value;
  }
}

TEST_F(ScriptVmTest, LoopsJumpsAndCalls) {
  // The subroutine is called with 3, 2 and 1 in x, which leaves 321. The second loop never starts,
  // because -1 is not true, and the jump passes over the 9.
  s.Set(x, 3).While(x, [&] { s.Call("note").Add(x, -1); });
  s.Subroutine("note", [&] { s.Set(trace, trace * 10 + x); });
  s.Set(x, -1).While(x, Trace(8)).Jump("end").If(1, Trace(9)).Label("end");
  EXPECT_EQ(LoadAndRun(), Yield::kEndOfScript);
  EXPECT_EQ(TakeTrace(), 321);

  s.Set(x, 0).Label("again").Add(x, 1).Call("again");
  EXPECT_EQ(LoadAndRun(), Yield::kFailed);
  // The first pass has depth 0, so x is one more than the depth. The 254th call is refused, with
  // 253 still open.
  EXPECT_EQ(owner.vars[100], 254);
  EXPECT_EQ(vm.GetPosition().calls.depth, 253);
  EXPECT_EQ(LastError(), "サブルーチンコールが255段を超えました");

  s.Control(Control::kReturn);
  EXPECT_EQ(LoadAndRun(), Yield::kFailed);
  EXPECT_EQ(LastError(), "return without subエラー");

  // The depth is far beyond what calls can reach, and the places to return to are negative. Run
  // has to refuse this rather than use the depth as an index.
  ScriptPosition damaged{.pc = vm.GetPC(), .calls = {.depth = 9999}};
  damaged.calls.returnPositions.fill(-8);
  vm.SetPosition(damaged);
  EXPECT_EQ(vm.Run(), Yield::kFailed);
}

TEST_F(ScriptVmTest, ASpinningScriptGivesItsOwnerATurnThatMayUnwindIt) {
  struct Unwound {};
  int32_t recordsRun = 0;
  owner.onLongRun = [&] {
    recordsRun = owner.vars[x.GetNumber()];
    // An exception rather than a flag, since the script has no end and Run would not return by
    // itself.
    throw Unwound{};
  };
  s.Label("spin").Add(x, 1).Jump("spin");
  Load();
  EXPECT_THROW(vm.Run(), Unwound);
  // Half of them were jumps.
  EXPECT_LE(recordsRun * 2, CScriptVM::kRecordsPerLongRunCheck);
  EXPECT_GT(recordsRun, 0);

  // A script that yields at every record and is run again at once spins just as well.
  owner.onLongRun = [] { throw Unwound{}; };
  s.Label("again").Wait(1).Jump("again");
  Load();
  // Each run passes a wait or a jump at least, so the limit is reached within this number of runs.
  // This works only if records are counted across runs and not anew in each.
  EXPECT_THROW(for (int run = 0; run < CScriptVM::kRecordsPerLongRunCheck; ++run) vm.Run(),
               Unwound);
}

TEST_F(ScriptVmTest, ALongScriptThatEndsIsNotCutShort) {
  s.Set(x, 0).While(x < 100000, [&] { s.Add(x, 1); }).Wait(1);
  Load();
  EXPECT_EQ(vm.Run(), Yield::kWait);
  EXPECT_EQ(owner.vars[x.GetNumber()], 100000);
  // Each pass of the loop runs several records, so the owner gets more turns than the number of
  // passes alone would give.
  EXPECT_GT(owner.longRuns, 100000 / CScriptVM::kRecordsPerLongRunCheck);
}

TEST_F(ScriptVmTest, AChoiceRunsOneCaseOrGoesOnAfterItsBlock) {
  s.Choose({.options = {{"a", Trace(1)}, {"b", Trace(2)}}}).If(1, Trace(9));
  s.Choose({.question = {"q"}, .options = {{"a"}}, .timeLimit = 500, .timeOutOption = 1});
  Load();
  // The value 3 fits neither case, so FindCase leads past the block and only the 9 is added.
  for (const auto& [value, expected] : {std::pair{1, 19}, {2, 29}, {3, 9}}) {
    owner.calls.clear();
    ASSERT_EQ(vm.Run(0), Yield::kSelect);
    EXPECT_EQ(vm.Run(vm.FindCase(-1, value)), Yield::kSelect);
    EXPECT_EQ(TakeTrace(), expected);
  }
  // Choices and questions are numbers of strings. Both blocks have the option "a" and share string
  // 0, while the question, kept with a star before it, is string 2.
  EXPECT_EQ(owner.calls, (Lines{"select 0: / 0 1 limit 0 to 0", "select 1: 2 / 0 limit 500 to 1"}));
  EXPECT_EQ(vm.GetString(2), "*q");

  // A case that stands alone, without the choice that should lead to it. Searching past it finds
  // no other and ends with an error.
  s.Control(Control::kCase, {1});
  Load();
  EXPECT_EQ(vm.FindCase(kScriptHeaderWords, 2), -1);
  EXPECT_EQ(LastError(), "case発見できずA");
  // A start outside the script gives no case instead of a read beyond it.
  EXPECT_EQ(vm.FindCase(9999, 2), -1);
}

TEST_F(ScriptVmTest, SeeksMessagesChoicesAndScenes) {
  s.Say("A", "one").FullPage("two").Command(1);
  s.Choose({.question = {"q"}, .options = {{"a", Trace(1)}}}).Subroutine("sub", {}).Call("sub");
  s.Scene(Trace(2));
  // The builder counts scenes from 1 and JumpToScene from 0, so this second scene is reached below
  // as 1.
  EXPECT_EQ(s.Scene(Trace(3)), 2);
  Load();
  // Messages are counted from 0, and the script goes on after the one found: the next yield is the
  // command and not the message.
  ASSERT_TRUE(vm.SeekMessage(1));
  EXPECT_EQ(vm.Run(), Yield::kCommand);
  ASSERT_TRUE(vm.JumpToScene(1));
  EXPECT_EQ(vm.Run(), Yield::kEndOfReplayPart);
  ASSERT_TRUE(vm.SeekSelect(0));
  // A search that fails leaves the place alone, so the choice found just before can still be
  // answered below.
  EXPECT_FALSE(vm.SeekMessage(2) || vm.SeekSelect(1) || vm.JumpToScene(2) || vm.JumpToScene(-1));
  EXPECT_EQ(vm.Run(vm.FindCase(-1, 1)), Yield::kEndOfReplayPart);
  // The 3 comes from the second scene, the 1 from the option chosen, and the 2 from the first
  // scene, which the script runs into after the choice.
  EXPECT_EQ(TakeTrace(), 312);
}

TEST_F(ScriptVmTest, HandsOverOperandsAndYieldsWhereTheScreenHasToAct) {
  // 70000 does not fit in 16 bits. Both waits reach the owner, but the yields below contain only
  // one.
  s.Function(4, {x + 70000, -3}).Command(5).Wait(0).Wait(3).Say("A", "b", "vo01").StopVoice(2);
  s.Transition(6, 20, [&] { s.LoadPicture(3, "bg1").MarkCg(1, 2); });
  // The last code is not a known command. It is passed over without an error, and no line for it
  // appears below.
  s.System(Code::kSetKeyLock, {1}).DebugText(Code::kDebugText, "t").System(Code{0x33330099});
  s.DebugText(Code::kSetDebugTitle2, "u").CallScript("sub").Control(Control::kYieldPoint);
  s.EndSubScript();
  Load();
  for (const Yield yield :
       {Yield::kCommand, Yield::kWait, Yield::kMessage, Yield::kTransition, Yield::kCallScript,
        Yield::kYieldPoint, Yield::kEndOfSubScript, Yield::kEndOfSubScript}) {
    EXPECT_EQ(vm.Run(), yield);
  }
  // The name of a voice comes before its command, and the pictures inside a transition before the
  // transition itself.
  EXPECT_EQ(owner.calls,
            (Lines{"function 4: 70000 -3", "command 5:", "4 0 ''", "4 3 ''", "1b 0 ''", "vo01",
                   "8 0 0 0 0 ''", "1 0 'A\r\nb'", "", "8 -1 2 ''", "11 ''", "15 3 'bg1'",
                   "18 1 2 ''", "5 6 20 ''", "5a 1 ''", "42 't'", "51 'u'", "a 'sub'"}));
}

// Only the sanitizer can count allocations without replacing the allocator.
#ifdef __SANITIZE_ADDRESS__
TEST_F(ScriptVmTest, RunningAllocatesNothing) {
  // Recorder builds strings and would allocate itself, so the calls this script makes are answered
  // with nothing.
  struct Silent : Recorder {
    void SystemCommand(Code, ScriptArguments, std::string_view) override {}
    void CmdSelect(const ScriptChoice&) override {}
    void SetVoiceFileName(std::string_view) override {}
    void Function(int, ScriptArguments) override {}
  } silent;
  s.While(x < 3, [&] { s.Add(x, 1).Function(1, {x * 99999}).Call("sub"); });
  s.Subroutine("sub", [&] { s.Say("A", "a text too long for a short string", "vo"); });
  // Assigning to the number 1 is an error, so reporting one must not allocate either.
  s.Evaluate({1, Group::kPlain, '=', 2}).Choose({.options = {{"a"}}});
  Load();
  CScriptVM quiet(silent, kKeys);
  // Loaded before the count begins, since only running is measured.
  ASSERT_TRUE(quiet.Load("spt\\1.spt"));

  // The hook is a plain function pointer, so its lambda cannot capture and needs a static
  // variable. As there is one for each thread, allocations on other threads are not counted.
  static thread_local int allocations = 0;
  __sanitizer_install_malloc_and_free_hooks([](const volatile void*, size_t) { ++allocations; },
                                            [](const volatile void*) {});
  const int before = allocations;
  int yields = 0;
  while (quiet.Run() != Yield::kEndOfCode) ++yields;
  EXPECT_EQ(allocations - before, 0);
  // Three messages from the loop and one choice.
  EXPECT_EQ(yields, 4);
}
#endif

struct Tree {
  ScriptExpr expression;
  int32_t value;
};

/// Builds an expression and, in 64-bit C++, its value.
Tree RandomTree(std::mt19937& random, int depth, const Recorder& owner) {
  // One branch in five stops early, so the trees differ in shape. At depth 0 a leaf is forced,
  // which ends the recursion.
  if (depth == 0 || random() % 5 == 0) {
    // The ends of the 16-bit and 32-bit ranges, where an operand changes its form or a result
    // overflows.
    constexpr int32_t kEdges[] = {0, 1, -1, 2, 32767, 32768, -32767, -32768, INT32_MIN, INT32_MAX};
    // Numbers 95 to 104, the same ones that the test fills before it builds any tree.
    const int variable = 95 + random() % 10;
    if (random() % 3 == 0) return {ScriptVar(variable), owner.vars[variable]};
    const int32_t value = random() % 2 ? kEdges[random() % 10] : random() % 2000 - 1000;
    return {value, value};
  }
  const Tree left = RandomTree(random, depth - 1, owner);
  const Tree right = RandomTree(random, depth - 1, owner);
  const ScriptExpr& l = left.expression;
  const ScriptExpr& r = right.expression;
  // In 64 bits no product of two operands overflows, nor does INT32_MIN / -1. The result is cut to
  // 32 bits only at the end.
  const int64_t a = left.value;
  const int64_t b = right.value;
  // The whole table is calculated before one row is picked, so division by zero must be kept out
  // even of rows that are not used. The script takes a divisor of 0 as 1, which makes a / 0 equal
  // to a, and a % 0 equal to 0.
  const std::pair<ScriptExpr, int64_t> results[] = {
      {l + r, a + b},
      {l - r, a - b},
      {l * r, a * b},
      {l / r, a / (b ? b : 1)},
      {l % r, a % (b ? b : 1)},
      {l & r, a & b},
      {l ^ r, a ^ b},
      {l | r, a | b},
      {l && r, a && b},
      {l || r, a || b},
      {l < r, a < b},
      {l > r, a > b},
      {l <= r, a <= b},
      {l >= r, a >= b},
      {l == r, a == b},
      {l != r, a != b},
      {{l, Group::kDoubled, '^', r}, !a != !b},
      {{l, Group::kDoubled, '=', r}, a == b},
      {{l, Group::kAssigning, '=', r}, a == b},
      {ScriptExpr::NotInPlace(l + r), static_cast<int32_t>(a + b) == 0}};
  // Arithmetic gets the larger share, or nearly every result would be 0 or 1.
  const auto& [expression, value] = results[random() % (random() % 2 ? 8 : std::size(results))];
  return {expression, static_cast<int32_t>(value)};
}

TEST_F(ScriptVmTest, RandomExpressionsEqualAnIndependentEvaluation) {
  // A fixed seed, so that a failure can be repeated.
  std::mt19937 random(4);
  // The shift spreads the values over small and large sizes of either sign.
  for (int i = 95; i < 105; ++i) owner.vars[i] = static_cast<int32_t>(random()) >> random() % 32;
  Words expected;
  // The results go to 200 and above, away from the variables that the trees read. Otherwise one
  // result would change the operands of the next.
  for (int i = 200; i < 1000; ++i) {
    const Tree tree = RandomTree(random, 4, owner);
    s.Set(ScriptVar(i), tree.expression);
    expected.push_back(tree.value);
  }
  // The quotient does not fit in 32 bits, and the same division in C++ is undefined. The script
  // gives INT32_MIN back.
  s.Set(ScriptVar(0), ScriptExpr(INT32_MIN) / -1);
  EXPECT_EQ(LoadAndRun(), Yield::kEndOfScript);
  EXPECT_EQ(Words(owner.vars.begin() + 200, owner.vars.end()), expected);
  EXPECT_EQ(owner.vars[0], INT32_MIN);
  EXPECT_FALSE(vm.GetErrors().HasError());
}

TEST_F(ScriptVmTest, AssigningOperatorsStoreAndGiveTheVariable) {
  // Each formula changes x as it is evaluated, so x is set to 7 again for each case: x -= 9 leaves
  // -2 in x and also hands -2 to `trace`.
  const auto update = [&](char c, int value) { return ScriptExpr(x, Group::kAssigning, c, value); };
  const std::pair<ScriptExpr, int> cases[] = {
      {update('+', 32767), 32774},   {update('-', 9), -2}, {update('*', 3), 21},
      {update('/', 0), 7},           {update('%', 0), 0},  {update('&', 2), 2},
      {update('^', 2), 5},           {update('|', 8), 15}, {update('!', 0), 1},
      {ScriptExpr::NotInPlace(x), 0}};
  for (const auto& [expression, expected] : cases) {
    s.Set(x, 7).Set(trace, expression);
    LoadAndRun();
    EXPECT_EQ(owner.vars[100], expected);
    EXPECT_EQ(TakeTrace(), expected);
  }
}

TEST_F(ScriptVmTest, AMalformedFormulaIsZeroAndTheScriptGoesOn) {
  // The number 1 as a word of a formula. Most cases below are too many or too few of these for
  // their operator.
  constexpr uint32_t kOne = 0x90000001;
  const std::pair<std::vector<uint32_t>, std::string_view> cases[] = {
      {std::vector<uint32_t>(256, kOne), "計算式が複雑すぎますにゃ"},
      {{kOne, 0xC0000000}, "計算式につかえないものがあります"},
      {{kOne, kOne}, "ポーランド演算スタックがへんです"},
      {{0x93000000}, "変数でも数値でもにゃいのに・・・"},
      {{kOne, kOne, 0xA000003D}, "代入演算エラー(変数以外に代入しています)"},
      {{0xA0000021}, "単項演算エラー(パラメータ不足)"},
      {{kOne, 0xA200002B}, "代入演算エラー(パラメータ不足)"},
      {{kOne, 0xA400003C}, "演算エラー(パラメータ不足)5"},
      {{kOne, kOne, 0xA000003C}, "不当な演算子エラー1"},
      {{kOne, kOne, 0xA500002B}, "不当な演算子エラー5"},
      {{kOne, kOne, 0xA100002B}, "存在しにゃいかつかえない演算子です"}};
  for (auto [words, error] : cases) {
    // Two arguments follow: a formula, which is a marker, the number of its words and the words,
    // and then a plain number. The size is read before the insertion makes the vector longer.
    words.insert(words.begin(), {2, kScriptExpressionMarker, static_cast<uint32_t>(words.size())});
    words.push_back(0xC0000005);
    s.GetAssembler().Emit(ScriptRecordKind::kFunction, 1, AsWords(words));
    EXPECT_EQ(LoadAndRun(), Yield::kEndOfScript);
    EXPECT_EQ(LastError(), error);
    // The formula gives 0, and the plain number after it is still read from its right place,
    // 0xC0000005 as a signed value.
    EXPECT_EQ(owner.calls.back(), "function 1: 0 -1073741819");
  }
}

TEST_F(ScriptVmTest, WhatPointsOutsideTheScriptStopsIt) {
  // Each body builds one record that points outside the script or claims more than it holds:
  // places before or after the code, numbers of strings and constants that do not exist, and lists
  // longer than their record.
  const ScriptBuilder::Body cases[] = {
      [&] { s.Control(Control::kJump, {-4}); },
      [&] { s.Control(Control::kJump, {9999}); },
      [&] { s.Control(Control::kCall, {0}); },
      [&] { s.Control(Control::kCallScript, {9999}); },
      [&] { s.Control(Control::kElse).Control(Control::kOpenBlock, {-3}); },
      [&] { s.Control(Control::kElse).Control(Control::kOpenBlock, {INT32_MAX}); },
      [&] { s.Control(Control::kIf, AsWords({0x9100FFFF})); },
      [&] {
        // The formula claims two words and has only one.
        s.Control(Control::kWhile, AsWords({kScriptExpressionMarker, 2, 0x90000001}));
      },
      [&] { s.GetAssembler().Emit(ScriptRecordKind::kCommand, 1, {257}); },
      [&] { s.GetAssembler().Emit(ScriptRecordKind::kCommand, 1, {1}); },
      [&] {
        s.GetAssembler().Emit(Code::kWindowMessage, {-1, 0});
      },
      [&] {
        s.GetAssembler().Emit(Code::kStartEffect, {3, 0, 0});
      },
      [&] {
        s.GetAssembler().Emit(Code::kVoice, {2, 9999, 0});
      },
      [&] {
        s.GetAssembler().Emit(Code::kSelect, {1, 9999, 0});
      },
      [&] {
        s.GetAssembler().Emit(Code::kSelect, {0, 0, 0, 0, 1});
      }};
  for (const auto& damage : cases) {
    damage();
    EXPECT_EQ(LoadAndRun(), Yield::kFailed) << files;
    EXPECT_EQ(LastError(), "Script is damaged");
    // The record is refused before anything is handed to the owner, so no half-read command gets
    // through.
    EXPECT_EQ(owner.calls, Lines{});
  }
  // One error for each case, so a damaged record is not reported twice.
  EXPECT_EQ(vm.GetErrors().GetCount(), 15);
}

TEST_F(ScriptVmTest, SurvivesDamageToAnyWord) {
  // No jumps: one that is bent backwards makes an endless loop, which is a script's right.
  s.If(x + 99999 < 0, Trace(1)).ElseIf(x, Trace(2)).Else([&] { s.Say("A", "b", "vo"); });
  s.Choose({.question = {"q"}, .options = {{"a"}, {"b", [&] { s.Command(1, {x, x * 2}); }}}});
  s.Scene([&] { s.LoadPicture(1, "bg").Call("sub").EndScript(); });
  s.Label("sub").StartEffect(1, 2, {3}).Control(Control::kReturn);
  // Built without keys, so a word written over the file is the very word that the machine sees.
  const Bytes intact = s.Build();
  // Replaces one word at a time with each of six values and leaves the rest intact, so the damage
  // reaches header, code and tables alike.
  for (size_t offset = 0; offset < intact.size(); offset += sizeof(int32_t)) {
    for (const int32_t word : {0, -1, 2, 60, INT32_MAX, INT32_MIN}) {
      Bytes file = intact;
      std::memcpy(&file[offset], &word, sizeof(word));
      folder.Write("spt\\damaged.spt", file);
      // A new machine each time, because one that had already loaded this name would restart the
      // old code instead of reading the changed file.
      CScriptVM damaged(owner);
      ASSERT_TRUE(damaged.Load("spt\\damaged.spt"));
      for (int run = 0; run < 8; ++run) {
        // If the first run stops at a choice, its second case is taken; otherwise the script just
        // goes on. A fixed number of passes is enough, as the script has no loop.
        damaged.Run(damaged.Run() == Yield::kSelect ? damaged.FindCase(-1, 2) : -1);
      }
      damaged.SeekMessage(5);
      damaged.SeekSelect(5);
      damaged.JumpToScene(0);
      // The position is counted in words. Wherever the damage led, it must still lie between the
      // start and the end of the file.
      ASSERT_GE(damaged.GetPC(), 0);
      ASSERT_LE(damaged.GetPC() * sizeof(int32_t), file.size());
    }
  }
}

}  // namespace
}  // namespace hextale
