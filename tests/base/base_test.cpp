/*
 * Pins down how the base helpers behave at their limits, such as integer overflow, split
 * characters and reads past the end.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "base/arithmetic.h"
#include "base/bytes.h"
#include "base/geometry.h"
#include "base/random.h"
#include "base/text.h"

namespace hextale {
namespace {

TEST(Random, FollowsItsKnownSequence) {
  SeedRandom(1);
  for (const int expected : {41, 18467, 6334, 26500}) EXPECT_EQ(Random(), expected);
}

TEST(Arithmetic, NeverTraps) {
  EXPECT_EQ(Divide(INT32_MIN, -1), INT32_MIN);
  EXPECT_EQ(Remainder(INT32_MIN, -1), 0);
  EXPECT_EQ(MulDiv(INT32_MAX, 4, 0), INT32_MAX);
  EXPECT_EQ(Wrap(-1, 360), 359);
  EXPECT_EQ(ToInt(-1e30), INT32_MIN);
  EXPECT_EQ(ToInt(NAN), 0);
  EXPECT_EQ(RoundToInt(-1.4), 0);
  // The first rectangle ends at INT32_MIN + INT32_MAX = -1, so from -3 on 2 rows are shared;
  // across, 5 to 10 leaves 5.
  EXPECT_EQ(Intersect({5, INT32_MIN, INT32_MAX, INT32_MAX}, {0, -3, 10, 10}), (Rect{5, -3, 5, 2}));
}

TEST(Text, ConvertsAndCutsByWholeCharacters) {
  const std::string text = Cp932("a表～①");
  EXPECT_EQ(text, "a\x95\x5C\x81\x60\x87\x40");
  EXPECT_EQ(Utf8(text), "a表～①");
  EXPECT_EQ(Utf8("a\x95"), "a?");
  // The third character would need bytes 4 and 5, so the cut falls after 3.
  EXPECT_EQ(CutText(text, 4), "a\x95\x5C");
  FixedText<5> field;
  field.Set(text);
  EXPECT_EQ(field.View(), "a\x95\x5C");
}

TEST(ByteReader, StaysFailedAfterReadingPastTheEnd) {
  const Bytes bytes{1, 2, 3, 4, 5};
  ByteReader reader(bytes);
  EXPECT_EQ(reader.Read<uint16_t>(), 0x0201);
  EXPECT_EQ(reader.Read<uint32_t>(), 0u);
  // Bytes are left, since the 4-byte read failed with three remaining, but the failure sticks and
  // gives 0.
  EXPECT_EQ(reader.Read<uint8_t>(), 0);
  EXPECT_TRUE(reader.Failed());
}

}  // namespace
}  // namespace hextale
