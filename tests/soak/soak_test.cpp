// A short pass over what hextale-soak does at length. Kills are left to it: their moments
// depend on the real clock.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "soak/damaged_sample.h"
#include "soak/random_play.h"

namespace hextale {
namespace {

using RandomInput = testing::TestWithParam<const char*>;

TEST_P(RandomInput, BreaksNothing) {
  const StartingPoint* start = FindStartingPoint(GetParam());
  ASSERT_TRUE(start);
  EXPECT_EQ(PlayAtRandom(*start, 1, 200).failure, "");
}

INSTANTIATE_TEST_SUITE_P(Soak, RandomInput, testing::Values("title", "message", "catch", "battle"),
                         [](const auto& test) { return std::string(test.param); });

TEST(DamagedSample, AnEmptyFolderIsReported) {
  EXPECT_FALSE(PlayDamagedSample("*", Damage::kMissing).boxes.empty());
}

TEST(DamagedSample, IsPlayedWithoutItsSystemPictures) {
  const DamageReport report = PlayDamagedSample("dwq/sys/*.dwq", Damage::kMissing);
  EXPECT_GT(report.files, 0);
  EXPECT_GT(report.frames, 100);
}

/// A box as the game shows it, or the beginning of one when it ends in '*'.
bool IsShownAs(const std::string& box, std::string_view expected) {
  return expected.ends_with('*') ? box.starts_with(expected.substr(0, expected.size() - 1))
                                 : box == expected;
}

// Each damaged file is reported with the words that players and authors look for, and only where
// nothing can stand in for it; sounds, tables and decorations that are lost leave the game quiet.
TEST(DamagedSample, ShowsTheBoxesOfItsKindOfFile) {
  const struct {
    const char* pattern;
    Damage damage;
    std::vector<std::string_view> boxes;
  } cases[] = {
      {"[cmvw]*", Damage::kMissing, {}},  // voices, movies, sounds and music
      {"dwq/[aes]*", Damage::kMissing, {}},
      {"data/*", Damage::kCutInHalf, {}},
      {"sysdat.hld", Damage::kCutInHalf, {}},
      // The system file keeps what is whole of it; the slots refuse to load.
      {"sav/*.sav", Damage::kCutInHalf, {"LOAD ERROR: sav\\data*"}},
      {"sav/*.org", Damage::kMissing, {"Error: システムファイル:sav\\sysfile.savが見つかりません"}},
      {"spt/scene.dat", Damage::kMissing, {"ERROR: spt\\scene.datがみつからにゃいよ"}},
      {"init/title.xtx", Damage::kMissing, {"file not found: init\\title.xtx"}},
      {"spt/var.fxf", Damage::kMissing, {"file not found: spt\\var.fxf", "var not found: *"}},
      {"dwq/bg/*.dwq", Damage::kCutInHalf, {"SystemCommand LOADDWQ ERROR: bg\\*"}},
      // Files far larger than their kinds can be are refused unread, as damaged ones; a list
      // says that it is too large to hold.
      {"[cmvw]*", Damage::kSwollen, {}},
      {"data/*", Damage::kSwollen, {}},
      {"sysdat.hld", Damage::kSwollen, {}},
      {"spt/*.spt", Damage::kSwollen, {}},
      {"spt/scene.dat", Damage::kSwollen, {}},
      {"plm/*", Damage::kSwollen, {"ERROR: メモリー不足にゃ"}},
      {"sav/*", Damage::kSwollen, {"LOAD ERROR: sav\\data*"}},
      {"init/title.xtx", Damage::kSwollen, {"ERROR: メモリー不足にゃ"}},
      {"spt/var.fxf", Damage::kSwollen, {"ERROR: メモリー不足にゃ", "var not found: *"}},
      {"dwq/bg/*.dwq", Damage::kSwollen, {"SystemCommand LOADDWQ ERROR: bg\\*"}},
  };
  for (const auto& c : cases) {
    const DamageReport report = PlayDamagedSample(c.pattern, c.damage);
    ASSERT_GT(report.files, 0) << c.pattern;
    for (const std::string& box : std::set(report.boxes.begin(), report.boxes.end())) {
      EXPECT_TRUE(
          std::ranges::any_of(c.boxes, [&](auto expected) { return IsShownAs(box, expected); }))
          << c.pattern << " shows " << box;
    }
    for (const std::string_view expected : c.boxes) {
      EXPECT_TRUE(
          std::ranges::any_of(report.boxes, [&](auto& box) { return IsShownAs(box, expected); }))
          << c.pattern << " does not show " << expected;
    }
  }
}

}  // namespace
}  // namespace hextale
