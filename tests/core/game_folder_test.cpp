// A folder of one's own, made from what docs/game-folder.md lists, and what the program says when
// a part of it is missing or misread.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>

#include "base/text.h"
#include "core/engine/common_game.h"
#include "core/engine/mode_number.h"
#include "core/script/script_format.h"
#include "drive/player.h"
#include "support/game_folder_doc.h"
#include "support/platform_test.h"

namespace hextale {
namespace {

// The place clicked on the title screen. PlayToFirstPage counts on a click here to start the
// story.
constexpr Point kNewGame{200, 289};

class GameFolder : public PlatformTest {
 protected:
  // Writes the smallest documented folder before the body of each test. A test then removes or
  // rewrites files, which has to happen before PlayToFirstPage starts the player.
  GameFolder() { WriteDocumentedFolder(folder, "first-page"); }

  bool HasDebugLine(std::string_view part) const {
    return std::ranges::any_of(debugLines,
                               [&](const auto& line) { return line.find(part) != line.npos; });
  }

  /// Plays from a cold start until the first page shows, or a little longer.
  void PlayToFirstPage() {
    // The hook is set before the player exists, so that lines written while the program starts are
    // kept too.
    platform.onDebugLine = [this](const std::string& line) { debugLines.push_back(line); };
    Player player;
    firstPageShown = player.UntilMode(kModePrintMessage, 400);
    // A folder that starts at the title gets there on its first page, unless it cannot play.
    if (!firstPageShown && player.IsRunning() && player.UntilMode(kModeTitle, 400)) {
      // A click need not be taken at once, so it is repeated up to 60 times. The mode is looked at
      // after each one, and the clicking stops as soon as the page is there.
      for (int i = 0; i < 60 && !firstPageShown; ++i) {
        player.Click(kNewGame);
        firstPageShown = player.GetGame().GetCurrentMode() == kModePrintMessage;
      }
    }
    if (firstPageShown) {
      // The mode can change before the text is drawn, so some more frames go by first. A picture
      // in which each pixel equals the first one counts as having no text.
      player.Frames(30);
      const auto shown = player.GetPresented();
      pageHasText = std::ranges::any_of(shown, [&](Pixel p) { return p != shown[0]; });
    }
  }

  // These outlive the player, which is local to PlayToFirstPage, so that tests can check them
  // after it has returned.
  std::vector<std::string> debugLines;
  bool firstPageShown = false;
  bool pageHasText = false;
};

TEST_F(GameFolder, TheSmallestOneShowsItsPageWithoutABox) {
  PlayToFirstPage();
  EXPECT_TRUE(firstPageShown);
  EXPECT_TRUE(pageHasText);
  EXPECT_EQ(platform.boxes, std::vector<std::string>{});
  EXPECT_EQ(platform.errorLines, std::vector<std::string>{});
}

TEST_F(GameFolder, ItsTitleStartsTheStoryWithoutABox) {
  WriteDocumentedFolder(folder, "title");
  PlayToFirstPage();
  EXPECT_TRUE(firstPageShown);
  EXPECT_EQ(platform.boxes, std::vector<std::string>{});
  // The title has no pictures, and says so.
  EXPECT_TRUE(HasDebugLine("picture not found: dwq\\sys\\title_bg.dwq"));
  EXPECT_TRUE(HasDebugLine("picture not found: dwq\\sys\\logo1.dwq"));
}

TEST_F(GameFolder, WithoutTheSystemScriptSaysSoOnStandardError) {
  folder.Remove("spt\\sys.spt");
  PlayToFirstPage();
  EXPECT_FALSE(firstPageShown);
  // An assertion rather than an expectation, since the next line reads the first element.
  ASSERT_EQ(platform.errorLines.size(), 1u);
  EXPECT_NE(platform.errorLines[0].find("spt\\sys.spt is missing"), std::string::npos);
}

// The smallest folder is no larger than it has to be.
TEST(SmallestGameFolder, LacksNothingWithoutABoxOrALostPage) {
  // Each pass takes one file away from a fresh folder. The file counts as needed if the page then
  // does not show or a box appears. The fixture would share one folder among the passes, so this
  // test makes its own.
  for (const std::string& name : ListDocumentedFiles("first-page")) {
    const TestFolder folder;
    HeadlessPlatform platform(folder.GetRoot());
    WriteDocumentedFolder(folder, "first-page");
    folder.Remove(name);
    Player player;
    const bool pageShown = player.UntilMode(kModePrintMessage, 400);
    EXPECT_TRUE(!pageShown || !platform.boxes.empty()) << name << " is not needed";
  }
}

/// The system script scrambled with the keys that the game's settings do not quite give.
void ScrambleSystemScript(const TestFolder& folder, ScriptKeys keys) {
  // Works on whole words of four bytes, and a shorter rest stays as it is: of 10 bytes, the words
  // at 0 and 4 change and the last two bytes do not. The index of the word goes into the
  // scrambling, so words must be counted from the start of the file.
  Bytes bytes = folder.Read("spt\\sys.spt");
  for (size_t i = 0; i + 4 <= bytes.size(); i += 4) {
    uint32_t word;
    std::memcpy(&word, &bytes[i], 4);
    word = keys.Scramble(word, static_cast<uint32_t>(i / 4));
    std::memcpy(&bytes[i], &word, 4);
  }
  folder.Write("spt\\sys.spt", bytes);
}

// One change to the folder and the parts of debug lines that must follow from it. The name in
// `what` is used only in the message of a failed check.
struct QuietCase {
  std::string_view what;
  std::function<void(const TestFolder&)> change;
  std::vector<std::string_view> lines;
};

const QuietCase kQuietCases[] = {
    {"hexadecimal keys without 0x",
     [](const TestFolder& f) {
       // The script's step and add step equal the settings, as 0x10 is 16. Only the start key
       // differs, because DEADBEEF without 0x is read as 0, and that alone spoils the first word.
       ScrambleSystemScript(f, {0xDEADBEEF, 0x1234, 0x10});
       f.WriteText("init\\game.xtx",
                   "scriptKeyStart DEADBEEF\r\nscriptKeyStep 0x1234\r\nscriptAddStep 16\r\n");
     },
     {"scriptKeyStart DEADBEEF is read as 0", "spt\\sys.spt: its first word reads as"}},
    {"a pack beyond the pack level",
     [](const TestFolder& f) { f.Write("dwq\\sys0.gtb", Bytes(4)); },
     {"dwq\\sys0.gtb is not read, since dwqPackLevel"}},
    {"a key without its value",
     [](const TestFolder& f) { f.WriteText("init\\game.xtx", "autoNameWindowFlag\r\nx 1\r\n"); },
     {"init\\game.xtx line 1: 1 cells"}},
    {"a doubled comma",
     [](const TestFolder& f) { f.WriteText("init\\logo.xtx", "a 1\r\nlogoNumber,,1\r\n"); },
     {"init\\logo.xtx line 2: 3 cells"}},
    {"a blank before a comma",
     [](const TestFolder& f) { f.WriteText("init\\logo.xtx", "logoNumber ,1\r\na 1\r\n"); },
     {"init\\logo.xtx line 1: 3 cells"}},
    {"a byte-order mark",
     [](const TestFolder& f) {
       // The literal is split after the mark because a hexadecimal escape takes in as many digits
       // as follow: the `a` would become part of \xBF.
       f.Write("init\\opening.xtx", AsBytes("\xEF\xBB\xBF"
                                            "a 1\r\n"));
     },
     {"init\\opening.xtx begins with a UTF-8 byte-order mark"}},
    {"UTF-16",
     [](const TestFolder& f) {
       // The length is given because the text holds zeros, at the first of which a plain string
       // would end. The literal is split so that \0 and 1 are not read as the single escape \01.
       f.Write("init\\title.xtx", AsBytes(std::string_view("a\0 \0"
                                                           "1\0",
                                                           6)));
     },
     {"init\\title.xtx holds a zero byte at byte 1"}},
};

// The parameter is an index into kQuietCases.
class QuietGivingUp : public GameFolder, public testing::WithParamInterface<int> {};

TEST_P(QuietGivingUp, HasItsDebugLine) {
  const QuietCase& c = kQuietCases[GetParam()];
  c.change(folder);
  PlayToFirstPage();
  for (const std::string_view line : c.lines)
    EXPECT_TRUE(HasDebugLine(line)) << c.what << ": " << line;
}

// The end of the range is left out, so the indices run from 0 to the last case, and a new row in
// the table is tested without a change here.
INSTANTIATE_TEST_SUITE_P(Cases, QuietGivingUp, testing::Range(0, int(std::size(kQuietCases))));

}  // namespace
}  // namespace hextale
