// Our JPEG decoder against libjpeg-turbo at its fastest settings.
#include <cmath>
#include <cstdio>
#include <cstdlib>

// Needs the declarations of <cstdio>.
#include <jpeglib.h>

#include "benchmark.h"
#include "media/graphics/jpeg_decoder.h"
#include "support/graphics_test.h"

namespace hextale {
namespace {

/// Waves of colour under some grain, which compress about as a painted background does.
Image PaintScenery() {
  Image image = RandomImage(kScreenSize, 1);
  for (int y = 0; y < kScreenHeight; ++y) {
    for (int x = 0; x < kScreenWidth; ++x) {
      // The grain is 0 to 15 and the wave 20 to 220, so a channel stays within 20 to 235 and
      // ToPixel cuts nothing off.
      const int grain = image.At(x, y) % 16;
      const auto wave = [grain](double phase) { return int(120 + 100 * std::sin(phase)) + grain; };
      image.At(x, y) = ToPixel({wave(x / 40.0), wave(y / 25.0), wave(x * y / 9000.0)});
    }
  }
  return image;
}

// The picture must have the size of the encoded image, since its height decides how many rows are
// asked for.
void DecodeWithPeer(const Bytes& stream, CPicture& picture) {
  jpeg_decompress_struct decoder;
  jpeg_error_mgr errors;
  // The error handler has to be in place before the decoder is created, as creation may already
  // report through it.
  decoder.err = jpeg_std_error(&errors);
  jpeg_create_decompress(&decoder);
  jpeg_mem_src(&decoder, stream.data(), stream.size());
  jpeg_read_header(&decoder, TRUE);
  // Reading the header sets the defaults, so these choices come after it and before the start of
  // decompression. Blue first with a filler byte last is how a Pixel lies in little-endian memory,
  // so rows decode straight into the picture.
  decoder.out_color_space = JCS_EXT_BGRX;
  decoder.dct_method = JDCT_IFAST;
  decoder.do_fancy_upsampling = FALSE;
  std::vector<JSAMPROW> rows;
  for (int y = 0; y < picture.GetHeight(); ++y) {
    rows.push_back(reinterpret_cast<JSAMPROW>(picture.GetRow(y)));
  }
  jpeg_start_decompress(&decoder);
  for (size_t done = 0; done < rows.size();) {
    // One call may deliver fewer rows than asked for, so each call goes on at the first row still
    // to be filled.
    done += jpeg_read_scanlines(&decoder, &rows[done], rows.size() - done);
  }
  jpeg_finish_decompress(&decoder);
  jpeg_destroy_decompress(&decoder);
}

double MeasureDecoding(JpegSampling sampling) {
  const Bytes stream = EncodeJpeg(PaintScenery(), {.sampling = sampling});
  CPicture picture(kScreenSize);
  CJpegDecoder decoder;
  const auto decode = [&] {
    // A failed decode could end early and pass for a fast one, so it stops the program.
    if (decoder.Decode(stream, picture) != JpegResult::kDecoded) std::abort();
  };
  return TimeRatio(decode, [&] { DecodeWithPeer(stream, picture); });
}

const Benchmark kFull("jpeg-1x1", 1.5, [] { return MeasureDecoding(JpegSampling::k1x1); });
const Benchmark kHalf("jpeg-2x1", 1.5, [] { return MeasureDecoding(JpegSampling::k2x1); });
const Benchmark kQuarter("jpeg-2x2", 1.5, [] { return MeasureDecoding(JpegSampling::k2x2); });

}  // namespace
}  // namespace hextale
