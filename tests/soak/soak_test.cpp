// A short pass over what hextale-soak does at length. Kills are left to it: their moments
// depend on the real clock.

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace hextale
