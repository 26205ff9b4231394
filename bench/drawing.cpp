// Whole-screen draws against pixman and memcpy.
#include <pixman.h>

#include <memory>

#include "benchmark.h"
#include "media/graphics/screen_filters.h"
#include "support/graphics_test.h"

namespace hextale {
namespace {

constexpr int kPercent = 40;

using PixmanImage = std::shared_ptr<pixman_image_t>;

// Takes over the reference that a pixman create call returns, and drops it when the last shared
// pointer goes.
PixmanImage Own(pixman_image_t* image) { return {image, pixman_image_unref}; }

// The image uses `pixels` in place, so they have to outlive it. The stride is in bytes: a width of
// 640 gives 2560.
PixmanImage WrapPixels(Pixel* pixels, Size size) {
  return Own(
      pixman_image_create_bits(PIXMAN_x8r8g8b8, size.w, size.h, pixels, size.w * sizeof(Pixel)));
}

PixmanImage WrapPixels(CPicture& picture) {
  return WrapPixels(picture.GetPixels(), picture.GetSize());
}

// Reads the mask as one byte of alpha per pixel, with rows `width` bytes apart. Pixman accepts
// only strides that are multiples of four, so the width must be one too.
PixmanImage WrapMask(CPicture& picture) {
  const auto [width, height] = picture.GetSize();
  auto* bits = reinterpret_cast<uint32_t*>(picture.GetMask());
  return Own(pixman_image_create_bits(PIXMAN_a8, width, height, bits, width));
}

PixmanImage ConstantAlpha() {
  // Pixman's colour channels have 16 bits, so 40 percent becomes 65535 * 40 / 100 = 26214. As a
  // mask only the alpha counts, and the black does not darken the source.
  const pixman_color_t color = {0, 0, 0, 0xFFFF * kPercent / 100};
  return Own(pixman_image_create_solid_fill(&color));
}

// The captured copies keep the images alive as long as the work. The screen buffer is looked up
// here, not at each run, so the screen has to exist before this call. A null `mask` composites the
// source unmasked.
Work CompositeOnScreen(pixman_op_t op, const PixmanImage& source, const PixmanImage& mask) {
  return [=, screen = WrapPixels(GetScreenBuffer(), kScreenSize)] {
    pixman_image_composite32(op, source.get(), mask.get(), screen.get(), 0, 0, 0, 0, 0, 0,
                             kScreenWidth, kScreenHeight);
  };
}

struct Scene : GraphicsBench {
  // The base class is complete before this body runs, so the graphics system is there when the
  // noise is drawn.
  Scene() { FillScreenWithNoise(1); }

  // The peer blends at kPercent, so `draw` has to use the same percentage for the ratio to compare
  // like with like.
  double AgainstConstantAlpha(const Work& draw) {
    return TimeRatio(draw, CompositeOnScreen(PIXMAN_OP_OVER, WrapPixels(picture), ConstantAlpha()));
  }

  CPicture picture = RandomPicture(kScreenSize, 2, true);
};

double MeasureStretch(Size from) {
  const GraphicsBench graphics;
  CPicture picture = RandomPicture(from, 1);
  const PixmanImage source = WrapPixels(picture);
  // Pixman's transform leads from screen coordinates back to source coordinates, hence source size
  // over screen size. A source half as wide as the screen gets 0.5, which is 32768 in 16.16 fixed
  // point.
  pixman_transform_t transform;
  pixman_transform_init_scale(&transform, pixman_int_to_fixed(from.w) / kScreenWidth,
                              pixman_int_to_fixed(from.h) / kScreenHeight);
  pixman_image_set_transform(source.get(), &transform);
  // Nearest sampling reads one source pixel for each screen pixel, so the peer spends no time on
  // interpolation.
  pixman_image_set_filter(source.get(), PIXMAN_FILTER_NEAREST, nullptr, 0);
  return TimeRatio([&] { picture.PutStretch(kScreenRect, picture.GetRect(), 100, false); },
                   CompositeOnScreen(PIXMAN_OP_SRC, source, nullptr));
}

// The lambda holds its own copy of `filter`, because the argument is gone when the benchmark is
// measured. The returned object is built directly in its array element, so each filter registers
// once.
Benchmark FilterBenchmark(const std::string& name, const Work& filter) {
  return {"filter-" + name, 3.0, [filter] {
            const Scene scene;
            return TimeRatio(filter, ScreenCopy());
          }};
}

const Benchmark kMaskBlit("mask-blit", 0.5, [] {
  Scene scene;
  CPicture& picture = scene.picture;
  return TimeRatio([&] { picture.PutWhole({}, true); },
                   CompositeOnScreen(PIXMAN_OP_OVER, WrapPixels(picture), WrapMask(picture)));
});

const Benchmark kTranslucentBlit("translucent-blit", 0.75, [] {
  Scene scene;
  return scene.AgainstConstantAlpha(
      [&] { scene.picture.PutOpaqueTranslucent({}, kScreenRect, kPercent); });
});

const Benchmark kScreenCrossFade("screen-cross-fade", 0.75, [] {
  Scene scene;
  const CPicture other = RandomPicture(kScreenSize, 3);
  return scene.AgainstConstantAlpha([&] { scene.picture.PutScreenCrossFade(other, kPercent); });
});

const Benchmark kEnlarge("opaque-stretch-up", 1.5, [] { return MeasureStretch({640, 480}); });
const Benchmark kReduce("opaque-stretch-down", 1.5, [] { return MeasureStretch({1024, 768}); });

const Benchmark kOpaquePut("opaque-put", 1.2, [] {
  const Scene scene;
  return TimeRatio([&] { scene.picture.PutWhole({}, false); }, ScreenCopy());
});

const Benchmark kFilters[] = {
    FilterBenchmark("fill",
                    [] {
                      FilterScreenFill({10, 20, 30});
                    }),
    FilterBenchmark("blend",
                    [] {
                      FilterScreenBlend(kPercent, {10, 20, 30});
                    }),
    FilterBenchmark("scale",
                    [] {
                      FilterScreenScale({90, 80, 70});
                    }),
    FilterBenchmark("add",
                    [] {
                      FilterScreenAdd({10, -20, 30});
                    }),
    FilterBenchmark("grey", FilterScreenGrey),
    FilterBenchmark("negative", FilterScreenNegative),
};

}  // namespace
}  // namespace hextale
