// Every draw, filter and primitive against a plain formula, on each instruction set.
#include <hwy/highway.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <random>

#include "media/graphics/primitives.h"
#include "media/graphics/screen_filters.h"
#include "support/graphics_test.h"

namespace hextale {
namespace {

// A width of 70 is no multiple of 4, 8 or 16, so vector loops over a row are left with a
// remainder.
constexpr Size kSize = {70, 23};
// Smaller than the picture on all four sides. Draws of a masked picture that honour the bounds
// must leave the margin alone.
constexpr Rect kBounds = {3, 2, 62, 20};
// The limits of int go in as positions, sizes, percentages and row values, to show that clipping
// and clamping do not overflow.
constexpr int kMin = INT32_MIN;
constexpr int kMax = INT32_MAX;

/// What a formula knows of one pixel.
struct Sample {
  Pixel source;
  Pixel screen;
  // 255 for a picture without a mask.
  int mask;
  // True where the source has the colour of the picture's first pixel, which is the transparent
  // colour of keyed draws.
  bool isKey;
};

using Formula = std::function<Pixel(Sample)>;

// Calls channel(source, screen, shift) for blue, green and red at shifts 0, 8 and 16. Results are
// clamped to 0..255 before they are packed, so formulas may run over or below the range, and the
// top byte comes out as 0.
template <typename Channel>
Pixel EachChannel(Pixel source, Pixel screen, Channel channel) {
  Pixel result = 0;
  for (const int shift : {0, 8, 16}) {
    const int value = channel(int(source >> shift & 255), int(screen >> shift & 255), shift);
    result |= std::clamp(value, 0, 255) << shift;
  }
  return result;
}

// Adds both products and rounds once. With s = d = 1 and a = b = 128 this gives 256 >> 8 = 1,
// where MixTerms() gives 0 + 0 = 0. The draws differ in which of the two they follow, so the
// formulas can't be exchanged.
Pixel MixOnce(Pixel source, int a, Pixel screen, int b) {
  return EachChannel(source, screen, [=](int s, int d, int) { return (s * a + d * b) >> 8; });
}

// Rounds each product down by itself, so the sum can be one lower than that of MixOnce().
Pixel MixTerms(Pixel source, int a, Pixel screen, int b) {
  return EachChannel(source, screen, [=](int s, int d, int) { return s * a / 256 + d * b / 256; });
}

Pixel Offset(Pixel pixel, Rgb by) {
  const int offsets[] = {by.b, by.g, by.r};
  return EachChannel(pixel, 0, [&](int s, int, int shift) { return s + offsets[shift / 8]; });
}

// Mask 0 and mask 255 bypass the mix, so those pixels are exact copies. In between, `whole` is the
// sum of both weights: with 255 instead of 256 the result darkens slightly, as in (255 * 100 + 255
// * 155) >> 8 = 254 for white on white.
Pixel Masked(Sample p, Pixel color, decltype(MixOnce) mix, int whole) {
  if (p.mask == 0) return p.screen;
  return p.mask == 255 ? color : mix(color, p.mask, p.screen, whole - p.mask);
}

Pixel Keyed(Sample p, Pixel color) { return p.isKey ? p.screen : color; }

// Takes the green channel alone as the grey level, unlike FilterScreenGrey, which weighs all three
// channels.
Pixel Grey(Pixel pixel) { return (pixel >> 8 & 255) * 0x010101; }

// Scales one pixel's colour to the other's luminance: the screen's colour to the source's, or the
// reverse with `swap`. The ratio is in units of 1/128: with luminances 100 and 200 it is 200 *
// (32767 / 100) >> 8 = 255, nearly 2, so a channel of 64 becomes 127. Luminance 0 takes the factor
// 32767 to avoid dividing by 0.
Pixel Luminosity(Sample p, bool swap, int level) {
  const auto luminance = [](Rgb c) { return (3736 * c.b + 19234 * c.g + 9798 * c.r) >> 15; };
  const Pixel color = swap ? p.source : p.screen;
  const int own = luminance(ToRgb(color));
  const int ratio = luminance(ToRgb(swap ? p.screen : p.source)) * (own ? 32767 / own : 32767) >> 8;
  const Pixel lit = EachChannel(color, 0, [=](int s, int, int) { return s * ratio >> 7; });
  if (level == 0 || level == 255) return level ? lit : p.screen;
  // Levels up to 255 fade from the screen to the lit colour, and higher ones from the lit colour
  // to the source. Level 400 gives the lit colour a weight of 511 - 400 = 111 and the source 144.
  const int l = level > 255 ? 511 - level : level;
  return EachChannel(lit, level > 255 ? p.source : p.screen,
                     [=](int e, int o, int) { return ((e * l >> 7) + (o * (255 - l) >> 7)) >> 1; });
}

/// A picture and what it was made of.
struct Subject {
  Image image;
  // The part of the picture that draws are expected to cover.
  Rect bounds;
  CPicture picture;

  // `from` is a position in the picture and must lie inside it, as nothing is checked here. The
  // caller passes in the screen pixel that the formula is to work on.
  Sample At(Point from, Pixel screen) const {
    const int index = from.y * image.size.w + from.x;
    return {image.pixels[index], screen, image.mask.empty() ? 255 : image.mask[index],
            image.pixels[index] == image.pixels[0]};
  }
};

// Runs each test once per instruction set. A test draws on the real screen, applies the matching
// formula to `expected` in the same order, and compares the two. Both start from the same noise,
// so a stray write shows up anywhere on the screen.
class Drawing : public GraphicsTest, public testing::WithParamInterface<int64_t> {
 protected:
  // Member initialisers run before this body, so the three pictures are made before the
  // instruction set is restricted.
  Drawing() { hwy::SetSupportedTargetsForTest(GetParam()); }
  // Passing 0 lifts the restriction, which would otherwise carry over into later tests.
  ~Drawing() override { hwy::SetSupportedTargetsForTest(0); }

  // Both ends are included, and low must not exceed high.
  int Between(int low, int high) { return low + int(random_() % (high - low + 1)); }

  Subject Make(const char* name, bool withMask, PictureEncoding encoding) {
    Image image = RandomImage(kSize, random_(), withMask);
    const bool paletted = encoding == PictureEncoding::kPaletted;
    for (Pixel& pixel : image.pixels) {
      // Keeps 2 + 3 + 2 bits, hence at most 128 colours, which fit into a palette of 256.
      if (paletted) pixel &= 0xC0E0C0;
      // Spreads the key colour over about a quarter of the pixels. The first pixel comes first in
      // the loop, so it has already been reduced to the palette's colours when it is copied.
      if (Between(0, 3) == 0) pixel = image.pixels[0];
    }
    WritePicture(folder, name, image, {.encoding = encoding, .bounds = kBounds});
    // The bounds go into the file either way, but a picture without a mask is expected to draw
    // whole.
    return {image, withMask ? kBounds : Rect::At({}, kSize), CPicture(name, paletted)};
  }

  /// Near each corner of the screen, then far beyond everything.
  std::vector<Placement> Placements() {
    // One placement lies well inside the screen, as a plain case without clipping.
    std::vector<Placement> all = {{{100, 100}, Rect::At({}, kSize)}};
    // Two rounds over the four corners: bit 0 of i picks right, bit 1 picks bottom, so i = 5 is
    // the top right again. Sources may start before the picture and reach past its end.
    for (int i = 0; i < 8; ++i) {
      all.push_back({{i % 2 * 770 + Between(-40, 20), i / 2 % 2 * 590 + Between(-12, 5)},
                     {Between(-8, 20), Between(-5, 8), Between(20, 90), Between(8, 30)}});
    }
    // Most of these draw nothing. The one at x = -1000000 is visible all the same: its source
    // starts at -1000300, so picture column 0 lands on screen column 300. The last has a negative
    // width and counts as empty.
    all.insert(all.end(), {{{kMax, kMin}, {0, 0, kMax, kMax}},
                           {{kMin, 0}, {kMax, 0, kMax, 9}},
                           {{kMin + 200, 50}, {kMin, 0, kMax, 9}},
                           {{-1000000, 40}, {-1000300, 1, kMax, kMax}},
                           {{5, 5}, {9, 9, -4, 3}}});
    return all;
  }

  /// Calls visit(pixel of the picture, pixel of the expected screen) for all that is drawn.
  template <typename Visit>
  void ForEachDrawn(Rect bounds, Placement where, Visit visit) {
    for (int y = bounds.y; y < bounds.Bottom(); ++y) {
      for (int x = bounds.x; x < bounds.Right(); ++x) {
        // Computed in 64 bits because positions and sources reach the limits of int.
        const int64_t toX = int64_t{where.at.x} + x - where.source.x;
        const int64_t toY = int64_t{where.at.y} + y - where.source.y;
        if (!where.source.Contains(Point{x, y})) continue;
        // Must come before expected.At(), which is given screen coordinates that exist.
        if (toX < 0 || toX >= kScreenWidth || toY < 0 || toY >= kScreenHeight) continue;
        visit(Point{x, y}, expected.At(toX, toY));
      }
    }
  }

  void Expect(const Subject& subject, Rect bounds, Placement where, const Formula& formula) {
    // Changes `expected` and compares nothing. The formula reads what earlier calls left there, so
    // overlapping draws need their Expect() calls in the order of drawing.
    ForEachDrawn(bounds, where, [&](Point from, Pixel& to) { to = formula(subject.At(from, to)); });
  }

  void ResetScreen() {
    // Made once from a fixed seed, so each reset gives the same noise to the screen and to
    // `expected`.
    static const Image noise = RandomImage(kScreenSize, 99);
    expected = noise;
    std::ranges::copy(noise.pixels, GetScreenBuffer());
  }

  void SetUp() override { ResetScreen(); }

  // Has to stay above the three pictures: members are initialised in the order of declaration, and
  // Make() draws its numbers from here.
  std::mt19937 random_{7};
  Subject keyed = Make("keyed", false, PictureEncoding::kTrueColor);
  Subject masked = Make("masked", true, PictureEncoding::kTrueColor);
  Subject paletted = Make("paletted", false, PictureEncoding::kPaletted);
  // What the screen should hold; filled by ResetScreen() before a test begins.
  Image expected;
};

// One instance for each instruction set that is both compiled in and supported by this processor.
INSTANTIATE_TEST_SUITE_P(On, Drawing, testing::ValuesIn(hwy::SupportedAndGeneratedTargets()),
                         [](const auto& target) { return hwy::TargetName(target.param); });

using Draw = std::function<void(const CPicture&, Point, Rect)>;

// Binds the arguments that follow position and source, by value, so that different methods fit
// into one table of cases. The method's result is dropped.
template <typename Method, typename... Arguments>
Draw Call(Method method, Arguments... arguments) {
  return [=](const CPicture& picture, Point at, Rect source) {
    (picture.*method)(at, source, arguments...);
  };
}

TEST_P(Drawing, BlitsFollowTheirFormulasAndTouchNothingElse) {
  using P = CPicture;
  // Red and green move up and down, and 300 takes blue to 255 whatever it was, so both ends of the
  // clamping are covered.
  static constexpr Rgb kBy = {40, -70, 300};
  const Formula copy = [](Sample p) { return p.source; };
  const Formula keyedCopy = [](Sample p) { return Keyed(p, p.source); };
  const Formula maskedCopy = [](Sample p) { return Masked(p, p.source, MixTerms, 256); };
  const Formula keyedGrey = [](Sample p) { return Keyed(p, Grey(p.source)); };
  const Formula nothing = [](Sample p) { return p.screen; };
  // `a` is the strength out of 256. Full mask mixes with weights that add up to 256; a partial
  // mask first scales the strength and then adds up to 255.
  const auto maskedTranslucent = [](int a) {
    return [a](Sample p) {
      if (p.mask == 255) return MixOnce(p.source, a, p.screen, 256 - a);
      const int m = p.mask * a >> 8;
      return p.mask == 0 ? p.screen : MixOnce(p.source, m, p.screen, 255 - m);
    };
  };
  // Percentages become weights rounded down: 33 is 84 of 256 and 70 is 179. Values beyond 0..100
  // are clamped, hence the plain copy for kMax and nothing for -5. Cases marked `nothing` are
  // methods that leave the screen alone for that kind of picture.
  const struct {
    const Subject& subject;
    Draw draw;
    Formula formula;
  } cases[] = {
      {masked, Call(&P::Put, false), copy},
      {keyed, Call(&P::Put, true), keyedCopy},
      {masked, Call(&P::Put, true), maskedCopy},
      {paletted, Call(&P::Put, false), copy},
      {paletted, Call(&P::Put, true), keyedCopy},
      {masked, Call(&P::PutMasked), maskedCopy},
      {keyed, Call(&P::PutMasked), nothing},
      {masked, Call(&P::PutOpaqueTranslucent, 33),
       [](Sample p) { return MixOnce(p.source, 84, p.screen, 172); }},
      {keyed, Call(&P::PutOpaqueTranslucent, kMax), copy},
      {keyed, Call(&P::PutOpaqueTranslucent, -5), nothing},
      {paletted, Call(&P::PutOpaqueTranslucent, 50), nothing},
      {keyed, Call(&P::PutTranslucent, 70),
       [](Sample p) { return Keyed(p, MixOnce(p.source, 179, p.screen, 77)); }},
      {masked, Call(&P::PutTranslucent, 70), maskedTranslucent(179)},
      {masked, Call(&P::PutMaskedTranslucent, 100), maskedTranslucent(256)},
      {masked, Call(&P::PutMaskedTranslucent, 0), maskedTranslucent(0)},
      {keyed, Call(&P::PutMaskedTranslucent, 50), nothing},
      {paletted, Call(&P::PutTranslucent, 50), nothing},
      {keyed, Call(&P::PutAdd), [](Sample p) { return MixOnce(p.source, 256, p.screen, 256); }},
      {paletted, Call(&P::PutAdd), nothing},
      {masked, Call(&P::PutAddColor, false, kBy), [](Sample p) { return Offset(p.source, kBy); }},
      {keyed, Call(&P::PutAddColor, true, kBy),
       [](Sample p) { return Keyed(p, Offset(p.source, kBy)); }},
      {masked, Call(&P::PutAddColor, true, kBy),
       [](Sample p) { return Masked(p, Offset(p.source, kBy), MixOnce, 255); }},
      {keyed, Call(&P::PutMonochrome, false), [](Sample p) { return Grey(p.source); }},
      {keyed, Call(&P::PutMonochrome, true), keyedGrey},
      {paletted, Call(&P::PutMonochrome, true), keyedGrey},
      {masked, Call(&P::PutMonochrome, false),
       [](Sample p) { return Masked(p, Grey(p.source), MixOnce, 255); }},
      {masked, Call(&P::PutLuminosity, false, 9),
       [](Sample p) { return Luminosity(p, false, p.mask); }},
      {keyed, Call(&P::PutLuminosity, true, 400),
       [](Sample p) { return Luminosity(p, true, 400); }},
      {keyed, Call(&P::PutSilhouette, Rgb{1, 2, 3}), nothing},
  };
  for (const auto& c : cases) {
    ResetScreen();
    for (const Placement& where : Placements()) {
      c.draw(c.subject.picture, where.at, where.source);
      // An empty picture must draw nothing, so `expected` gets no matching step.
      c.draw(CPicture(), where.at, where.source);
      Expect(c.subject, c.subject.bounds, where, c.formula);
    }
    EXPECT_TRUE(ScreenEquals(expected)) << "case " << &c - cases;
  }
}

TEST_P(Drawing, ScreenWidePicturesAreClippedLikeAnyOther) {
  const Image image = RandomImage({kScreenWidth, 9}, 3);
  const Subject wide = {image, Rect::At({}, image.size), ToPicture(image)};
  // Nine rows at y = -4 lose four at the top and at y = 596 five at the bottom. At x = 0 picture
  // and screen rows coincide over their full width; x = 1 pushes the last column off.
  for (const Point at : {Point{0, -4}, {0, 596}, {1, 300}}) {
    EXPECT_TRUE(wide.picture.PutWhole(at, false));
    Expect(wide, wide.bounds, {at, wide.bounds}, [](Sample p) { return p.source; });
  }
  // False because the first row below the screen leaves nothing to draw.
  EXPECT_FALSE(wide.picture.PutWhole({0, 600}, false));
  EXPECT_TRUE(ScreenEquals(expected));
}

TEST_P(Drawing, SilhouetteFillsWhatDiffersFromTheFirstMaskValue) {
  const Placement where = {{-2, 30}, {4, 5, 40, 10}};
  masked.picture.PutSilhouette(where.at, where.source, {1, 2, 3});
  // The reference value is the mask of the first pixel left after clipping. The source starts at
  // column 4, but two columns fall off the left edge, so that pixel is {6, 5}.
  const int first = masked.At({6, 5}, 0).mask;
  Expect(masked, kBounds, where, [&](Sample p) { return p.mask != first ? 0x010203 : p.screen; });
  EXPECT_TRUE(ScreenEquals(expected));
}

TEST_P(Drawing, CrossFadeSharesEachPixelBetweenBothPicturesAndTheScreen) {
  const Subject other = Make("other", true, PictureEncoding::kTrueColor);
  const Point shift = {5, -2};
  for (const auto& [at, source] : Placements()) {
    const int percentA = Between(0, 100), percentB = Between(0, 100);
    masked.picture.PutCrossFade(at, source, percentA, percentB, other.picture,
                                source.Origin() + shift);
    ForEachDrawn(kBounds, {at, source}, [&](Point from, Pixel& to) {
      // A pixel is drawn only where both pictures have it inside their bounds.
      if (!kBounds.Contains(from + shift)) return;
      // Weights are out of 0x4000. Here percentages round to the nearest, unlike in the other
      // draws: 60 gives 15410 / 100 = 154, not 153. A full mask then gives 154 * 64 = 9856.
      const auto share = [](int percent, int mask) {
        const int weight = (256 * percent + 50) / 100;
        return mask == 255 ? weight * 64 : weight * mask >> 2;
      };
      const Sample a = masked.At(from, to), b = other.At(from + shift, to);
      const int wa = share(percentA, a.mask), wb = share(percentB, b.mask);
      to = EachChannel(a.source, to, [&](int s, int d, int bit) {
        const int t = b.source >> bit & 255;
        // The screen takes what the two pictures leave of 0x4000. With percentages of 70 and 60
        // under full masks that is 16384 - 11456 - 9856 = -4928, so the screen is subtracted and
        // the sum is clamped.
        return (4 * s * wa >> 16) + (4 * t * wb >> 16) + (4 * d * (0x4000 - wa - wb) >> 16);
      });
    });
  }
  // The second picture needs a mask as well; without one the call is refused and draws nothing.
  EXPECT_FALSE(masked.picture.PutCrossFade({}, kBounds, 50, 50, keyed.picture, {}));
  EXPECT_TRUE(ScreenEquals(expected));
}

TEST_P(Drawing, RowDrawsTakeOneValuePerSourceRow) {
  // Cut rows mix with weights that add up to 256, shifted rows with 255.
  const Formula plain = [](Sample p) { return Masked(p, p.source, MixTerms, 256); };
  const Formula raster = [](Sample p) { return Masked(p, p.source, MixTerms, 255); };
  // 17 values are fewer than the picture's 23 rows, so the rows beyond the last value must stay
  // undrawn.
  std::vector<int32_t> values = {kMin, kMax};
  while (values.size() < 17) values.push_back(Between(-20, 80));
  // Shifted rows cover the whole picture, even for a masked one, while the cut rows keep to its
  // bounds.
  const Rect whole = masked.picture.GetRect();

  for (const auto& [at, source] : Placements()) {
    // Splits a placement into strips one row high. Value i belongs to row i of the source
    // rectangle, even if rows above it are clipped away.
    const auto forEachRow = [&, at = at, source = source](auto expectRow) {
      for (int i = 0; i < std::min<int>(source.h, values.size()); ++i) {
        expectRow(Placement{at + Point{0, i}, {source.x, source.y + i, source.w, 1}}, values[i]);
      }
    };
    const auto shifted = [](Placement row, int offset) {
      // Added in 64 bits and clamped, since a row at the edge of int may be shifted further out.
      row.at.x = std::clamp<int64_t>(int64_t{row.at.x} + offset, kMin, kMax);
      return row;
    };
    // An edge is a column of the picture: this call draws the columns before it, and PutRowsFrom
    // the columns from it on. A negative edge therefore leaves nothing here and the full row
    // there.
    masked.picture.PutRowsUpTo(at, source, true, values);
    forEachRow([&](Placement row, int edge) {
      Expect(masked, Intersect(kBounds, {0, 0, edge, 99}), row, plain);
    });
    masked.picture.PutRowsFrom(at, source, true, values);
    forEachRow([&](Placement row, int edge) {
      Expect(masked, Intersect(kBounds, {std::max(edge, 0), 0, 99, 99}), row, plain);
    });
    ASSERT_TRUE(ScreenEquals(expected)) << "cut " << at << source;

    keyed.picture.PutRaster(at, source, false, values);
    forEachRow([&](Placement row, int offset) {
      Expect(keyed, whole, shifted(row, offset), [](Sample p) { return p.source; });
    });
    masked.picture.PutRaster(at, source, true, values);
    forEachRow(
        [&](Placement row, int offset) { Expect(masked, whole, shifted(row, offset), raster); });
    // These three combinations draw nothing, so `expected` has no matching steps before the
    // comparison.
    keyed.picture.PutRaster(at, source, true, values);
    paletted.picture.PutRaster(at, source, false, values);
    masked.picture.PutRowsFrom(at, source, false, values);
    ASSERT_TRUE(ScreenEquals(expected)) << "raster " << at << source;
  }
}

/// The source coordinate of screen coordinate `to`.
int Stretched(int to, int destination, int length, int source, int sourceLength) {
  // Start and step are rounded down to 1/65536, and the start is taken at the first visible
  // coordinate, so clipping affects the rounding. Stretching 70 columns over 171 from x = -31
  // starts at 831655 and steps by 26827; screen column 100 is 3514355 / 65536, column 53. A
  // negative source length makes the step negative, which mirrors.
  const double ratio = double(sourceLength) / length;
  const int first = std::max(destination, 0);
  const double start = std::floor((source + ratio * (double(first) - destination)) * 65536);
  return int(std::floor((start + std::floor(ratio * 65536) * (to - first)) / 65536));
}

TEST_P(Drawing, StretchStepsInFixedPointAndMirrors) {
  const struct {
    const Subject& subject;
    int percent;
    bool transparent;
    Formula formula;
  } modes[] = {
      {masked, 30, false, [](Sample p) { return p.source; }},
      {masked, 100, true, [](Sample p) { return Masked(p, p.source, MixTerms, 255); }},
      {masked, 60, true,
       [](Sample p) {
         // 60 percent is 153 of 256, scaled by the mask. The weights add up to 255.
         const int w = 153 * p.mask >> 8;
         return p.mask == 0 ? p.screen : MixTerms(p.source, w, p.screen, 255 - w);
       }},
      {keyed, 150, true, [](Sample p) { return Keyed(p, p.source); }},
      {keyed, 60, true, [](Sample p) { return Keyed(p, MixTerms(p.source, 153, p.screen, 102)); }},
      {paletted, 100, false, [](Sample p) { return p.screen; }},
  };
  // The first two hang over opposite corners and the third is mirrored both ways. In the fourth
  // the step rounds down to 0 (30 * 65536 / 2000000 is 0.98), so all visible columns show the same
  // source column.
  const std::pair<Rect, Rect> stretches[] = {{{-31, -9, 171, 60}, {0, 0, 70, 23}},
                                             {{780, 590, 33, 17}, {4, 3, 66, 20}},
                                             {{300, 200, 97, 41}, {69, 22, -69, -22}},
                                             {{-1000000, 400, 2000000, 3}, {5, 5, 30, 9}}};
  for (const auto& mode : modes) {
    const CPicture& picture = mode.subject.picture;
    for (const auto& [to, from] : stretches) {
      picture.PutStretch(to, from, mode.percent, mode.transparent);
      // The visible part decides which pixels are expected; Stretched() still gets the unclipped
      // rectangle.
      const Rect visible = ClipRectToScreen(to);
      for (int y = visible.y; y < visible.Bottom(); ++y) {
        for (int x = visible.x; x < visible.Right(); ++x) {
          const Point p = {Stretched(x, to.x, to.w, from.x, from.w),
                           Stretched(y, to.y, to.h, from.y, from.h)};
          expected.At(x, y) = mode.formula(mode.subject.At(p, expected.At(x, y)));
        }
      }
    }
    // Sources that leave the picture or have no width are refused: the first ends one column too
    // far, and the second runs upwards from row 3 by four rows. Nothing is expected of these or of
    // the destination at the limits of int below.
    for (const Rect outside : {Rect{1, 0, 70, 23}, {0, 3, 9, -4}, {-1, 0, 5, 5}, {0, 0, 0, 5}}) {
      picture.PutStretch({0, 0, 99, 99}, outside, mode.percent, mode.transparent);
    }
    picture.PutStretch({kMin, kMax, kMax, kMax}, kBounds, mode.percent, mode.transparent);
    ASSERT_TRUE(ScreenEquals(expected)) << "mode " << &mode - modes;
  }
}

TEST_P(Drawing, ScreenBlendsUseWindowsThatFit) {
  // Three columns and two rows larger than the screen, so {3, 2} is the last window that fits.
  const Image image = RandomImage({803, 602}, 5);
  const CPicture picture = ToPicture(image);
  const auto expect = [&](auto formula) {
    for (int y = 0; y < kScreenHeight; ++y) {
      for (int x = 0; x < kScreenWidth; ++x) expected.At(x, y) = formula(x, y);
    }
  };
  picture.PutScreenBlend(33, {3, 2});
  // Neither strength 0, nor windows one step too far, nor a second picture smaller than the screen
  // may change anything. Only the first blend is therefore expected.
  picture.PutScreenBlend(0);
  picture.PutScreenBlend(50, {4, 0});
  picture.PutScreenBlend(50, {0, -1});
  picture.PutScreenCrossFade(keyed.picture, 50);
  expect([&](int x, int y) { return MixOnce(image.At(x + 3, y + 2), 84, expected.At(x, y), 171); });
  EXPECT_TRUE(ScreenEquals(expected));

  // The weights 76 and 179 belong to the first and the second picture and add up to 255. The
  // screen's former contents play no part.
  picture.PutScreenCrossFade(picture, 70, {1, 0}, {2, 1});
  expect(
      [&](int x, int y) { return MixOnce(image.At(x + 1, y), 76, image.At(x + 2, y + 1), 179); });
  EXPECT_TRUE(ScreenEquals(expected));
}

TEST_P(Drawing, FiltersAndBoxesFollowTheirFormulas) {
  // Hangs over the left and bottom edges, with a height that would overflow int if it were added
  // to y. What remains visible is 53 by 20.
  static constexpr Rect kBox = {-7, 580, 60, kMax};
  const struct {
    std::function<void()> draw;
    Rect area;
    std::function<Pixel(Pixel)> formula;
  } cases[] = {
      {[] {
         // Red keeps its low byte, 0x12. A channel of -1 repeats the one before it, so green is
         // 0x12 as well.
         FilterScreenFill({0x112, -1, 7});
       },
       kScreenRect, [](Pixel) { return 0x121207; }},
      {[] {
         FilterScreenBlend(30, {200, 90, -1});
       },
       kScreenRect,
       [](Pixel p) {
         // The percentage is the screen's share, and the colour gets the rest. Both are taken of
         // 32767 and rounded down: 30 gives 9830 and 70 gives 22936. Blue, given as -1, repeats
         // green's 90.
         return EachChannel(0xC85A5A, p, [](int c, int d, int) {
           return (2 * d * 9830 >> 16) + (2 * c * 22936 >> 16);
         });
       }},
      {[] {
         FilterScreenBlend(50, {300, -1, 20});
       },
       kScreenRect,
       [](Pixel p) {
         return EachChannel(0, p, [](int, int d, int shift) {
           // Green repeats red's 300 unclamped; the limit applies to the finished sum.
           const int c = shift == 0 ? 20 : 300;
           return (2 * d * 16383 >> 16) + (2 * c * 16383 >> 16);
         });
       }},
      {[] {
         FilterScreenBlend(80, {10, -40, -40}, 50);
       },
       kScreenRect,
       [](Pixel p) {
         // A third argument sets the colour's share separately, so the shares may exceed 100
         // together. Negative values other than -1 are real and darken the screen.
         return EachChannel(0, p, [](int, int d, int shift) {
           const int c = shift == 16 ? 10 : -40;
           return (2 * d * 26213 >> 16) + (2 * c * 16383 >> 16);
         });
       }},
      {[] {
         FilterScreenBlend(500, {99, -1, -1}, 100);
       },
       kScreenRect,
       [](Pixel p) {
         // 500 is clamped to 100 percent. Full weight is 32767 of 32768, so a channel loses 1
         // unless it is 0: 2 * 99 * 32767 >> 16 is 98.
         return Offset(Offset(p, {-1, -1, -1}), {98, 98, 98});
       }},
      {[] {
         FilterScreenScale({150, 50, -1});
       },
       kScreenRect, [](Pixel p) { return (p & 0xFF0000) | (p >> 1 & 0x7F7F); }},
      {[] {
         FilterScreenAdd({20, -1, kSameOffset});
       },
       kScreenRect,
       [](Pixel p) {
         // For offsets -1 is a real value, so repeating the channel before needs kSameOffset
         // instead.
         return Offset(p, {20, -1, -1});
       }},
      {FilterScreenGrey, kScreenRect,
       [](Pixel p) {
         // Blue and green are rounded together and red separately, and the weights add up to 255.
         // White therefore becomes 178 + 75 = 253.
         const Rgb c = ToRgb(p);
         return (((29 * c.b + 150 * c.g) >> 8) + (76 * c.r >> 8)) * 0x010101;
       }},
      {FilterScreenNegative, kScreenRect, [](Pixel p) { return 0xFFFFFF - p; }},
      {[] {
         FillBox(kBox, {1, 2, 3});
       },
       kBox, [](Pixel) { return 0x010203; }},
      {[] {
         FillBoxTranslucent(kBox, {250, 2, 99}, 33);
       },
       kBox, [](Pixel p) { return MixOnce(0xFA0263, 84, p, 172); }},
      {[] {
         AddColorBox(kBox, {kMin, 30, -30});
       },
       kBox,
       [](Pixel p) {
         // Offsets are limited to -255 before they are added, so kMin can't overflow.
         return Offset(p, {-255, 30, -30});
       }},
  };
  for (const auto& c : cases) {
    ResetScreen();
    c.draw();
    const Rect area = ClipRectToScreen(c.area);
    for (int y = area.y; y < area.Bottom(); ++y) {
      // The pixels of a row are adjacent, so the formula can be applied in place from the row's
      // first pixel.
      Pixel* row = &expected.At(area.x, y);
      std::transform(row, row + area.w, row, c.formula);
    }
    EXPECT_TRUE(ScreenEquals(expected)) << "case " << &c - cases;
  }
}

TEST_P(Drawing, EllipseCoversRoundedSpans) {
  AddColorEllipse({4, 2}, {10, 3}, {9, -9, 0});
  // A radius of 0 draws nothing, and neither does an ellipse far off the screen whose edges would
  // overflow int.
  AddColorEllipse({50, 50}, {0, 9}, {9, 9, 9});
  AddColorEllipse({kMin, kMax}, {kMax, kMax}, {9, 9, 9});
  // Last column of each row for centre {4, 2} and radii {10, 3}. In row 0, two above the centre,
  // the half-width is 10 * sqrt(1 - 4/9) = 7.45, so the span ends at 4 + 7 = 11. The left half is
  // cut off at column 0 except in row 5, where the lone column 4 remains.
  const int lastColumns[] = {11, 13, 14, 13, 11, 4};
  for (int y = 0; y < 6; ++y) {
    for (int x = y == 5 ? 4 : 0; x <= lastColumns[y]; ++x) {
      expected.At(x, y) = Offset(expected.At(x, y), {9, -9, 0});
    }
  }
  EXPECT_TRUE(ScreenEquals(expected));
}

}  // namespace
}  // namespace hextale
