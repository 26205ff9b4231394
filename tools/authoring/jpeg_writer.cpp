/*
 * Compresses an image in memory with libjpeg, row by row, and returns the file's bytes.
 */
#include <cstdio>
#include <cstdlib>

// Needs the declarations of <cstdio>.
#include <jpeglib.h>

#include "authoring/picture_writer.h"

namespace hextale {

Bytes EncodeJpeg(const Image& image, const JpegOptions& options) {
  jpeg_compress_struct encoder;
  jpeg_error_mgr errors;  // Ends the program with a message.
  encoder.err = jpeg_std_error(&errors);
  jpeg_create_compress(&encoder);
  // Starting from null, the library allocates the buffer itself and leaves it to the caller to
  // free, even after the encoder is destroyed.
  unsigned char* stream = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&encoder, &stream, &size);

  encoder.image_width = image.size.w;
  encoder.image_height = image.size.h;
  encoder.input_components = sizeof(Pixel);
  encoder.in_color_space = JCS_EXT_BGRX;
  // Relies on the colour space set above and resets the other parameters, so quality and sampling
  // must follow it.
  jpeg_set_defaults(&encoder);
  jpeg_set_quality(&encoder, options.quality, TRUE);
  // Component 0 is brightness. The colour components stay at 1 x 1, so a factor of 2 here halves
  // their resolution.
  encoder.comp_info[0].h_samp_factor = options.sampling == JpegSampling::k1x1 ? 1 : 2;
  encoder.comp_info[0].v_samp_factor = options.sampling == JpegSampling::k2x2 ? 2 : 1;
  encoder.restart_interval = options.restartInterval;

  jpeg_start_compress(&encoder, TRUE);
  for (int y = 0; y < image.size.h; ++y) {
    // The library's row type is not const, but compressing only reads the row.
    auto row = reinterpret_cast<JSAMPROW>(const_cast<Pixel*>(&image.pixels[y * image.size.w]));
    jpeg_write_scanlines(&encoder, &row, 1);
  }
  jpeg_finish_compress(&encoder);
  jpeg_destroy_compress(&encoder);

  Bytes bytes(stream, stream + size);
  std::free(stream);
  return bytes;
}

}  // namespace hextale
