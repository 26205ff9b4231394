#include "media/graphics/jpeg/scan.h"

#include <algorithm>

#include "media/graphics/picture.h"

namespace hextale {
namespace {

constexpr uint8_t kNaturalIndexOfZigZag[kJpegBlockSize] = {
    0,  1,  8,  16, 9,  2,  3,  10, 17, 24, 32, 25, 18, 11, 4,  5,  12, 19, 26, 33, 40, 48,
    41, 34, 27, 20, 13, 6,  7,  14, 21, 28, 35, 42, 49, 56, 57, 50, 43, 36, 29, 22, 15, 23,
    30, 37, 44, 51, 58, 59, 52, 45, 38, 31, 39, 46, 53, 60, 61, 54, 47, 55, 62, 63};

/// What the fast transform needs each coefficient multiplied by: 16384 s(row) s(column), where
/// s(0) = 1 and s(k) = sqrt(2) cos(k pi / 16).
constexpr int32_t kTransformScales[kJpegBlockSize] = {
    16384, 22725, 21407, 19266, 16384, 12873, 8867,  4520,  //
    22725, 31521, 29692, 26722, 22725, 17855, 12299, 6270,  //
    21407, 29692, 27969, 25172, 21407, 16819, 11585, 5906,  //
    19266, 26722, 25172, 22654, 19266, 15137, 10426, 5315,  //
    16384, 22725, 21407, 19266, 16384, 12873, 8867,  4520,  //
    12873, 17855, 16819, 15137, 12873, 10114, 6967,  3552,  //
    8867,  12299, 11585, 10426, 8867,  6967,  4799,  2446,  //
    4520,  6270,  5906,  5315,  4520,  3552,  2446,  1247,  //
};

constexpr int kSixteenZeros = 0xF0;
constexpr int kMaxDcCategory = 16;
constexpr int kMaxMcuSide = 2 * kJpegBlockSide;
/// More than one MCU can take, at six blocks and 32 bits to a coefficient.
constexpr size_t kSpareBytes = 2048;

struct Component {
  const JpegHuffmanTable& dc;
  const JpegHuffmanTable& ac;
  const JpegQuantizers& quantizers;
  int predictor = 0;
};

/// Rounds before it dequantises, so the smallest values of the highest frequencies are coarse or
/// lost. Noise therefore strays far from an exact decoder; photographs by a level on average.
inline void Store(JpegBlock& block, const Component& component, int zigZag, int coefficient) {
  const int index = kNaturalIndexOfZigZag[zigZag];
  const int scaled = (static_cast<int16_t>(coefficient) * kTransformScales[index] + 2048) >> 12;
  block.values[index] = scaled * component.quantizers[zigZag];
}

/// Fills a block of zeros.
bool DecodeBlock(JpegBitReader& reader, Component& component, JpegBlock& block) {
  JpegBitReader bits = reader;  // A local copy stays in registers.
  bits.Refill();
  const JpegHuffmanTable::Code dc = component.dc.Decode(bits);
  if (dc.length == 0 || dc.symbol > kMaxDcCategory) return false;
  if (dc.symbol > 0) component.predictor += bits.TakeSigned(dc.symbol);
  Store(block, component, 0, component.predictor);

  for (int zigZag = 1; zigZag < kJpegBlockSize; ++zigZag) {
    bits.Refill();
    const JpegHuffmanTable::Code ac = component.ac.Decode(bits);
    zigZag += ac.symbol >> 4;
    if (const int category = ac.symbol & 15; category > 0) {
      const int coefficient = bits.TakeSigned(category);
      if (zigZag < kJpegBlockSize) Store(block, component, zigZag, coefficient);
    } else if (ac.symbol != kSixteenZeros) {
      if (ac.length == 0) return false;
      break;
    }
  }
  reader = bits;
  return true;
}

/// Copies the data up to the next marker without the zeros that follow its 0xFF bytes, and takes it
/// and the marker off `data`. Gives the number of bytes copied.
size_t TakeInterval(ByteView& data, uint8_t* out) {
  std::string_view rest = AsText(data);
  size_t size = 0;
  while (!rest.empty()) {
    const size_t plain = std::min(rest.find(static_cast<char>(kJpegMarkerByte)), rest.size());
    std::memcpy(out + size, rest.data(), plain);
    size += plain;
    rest.remove_prefix(plain);
    if (rest.size() < 2 || rest[1] != 0) break;
    out[size++] = kJpegMarkerByte;
    rest.remove_prefix(2);
  }
  const size_t code = rest.find_first_not_of(static_cast<char>(kJpegMarkerByte));
  data = code == rest.npos ? ByteView{} : AsBytes(rest.substr(code + 1));
  return size;
}

/// Blackens the tiles from the one at `at` on, in reading order.
void ClearTilesFrom(Point at, int tileHeight, CPicture& picture) {
  for (int y = at.y; y < picture.GetHeight(); ++y) {
    const int left = y < at.y + tileHeight ? at.x : 0;
    std::fill(picture.GetRow(y) + left, picture.GetRow(y + 1), Pixel{0});
  }
}

class ScanDecoder {
 public:
  ScanDecoder(ByteView data, const JpegFrame& frame, const JpegTables& tables, uint8_t* scratch)
      : data_(data),
        restartInterval_(frame.restartInterval),
        components_{{tables.dc[0], tables.ac[0], tables.quantizers[frame.quantizerIds[0]]},
                    {tables.dc[1], tables.ac[1], tables.quantizers[frame.quantizerIds[1]]},
                    {tables.dc[1], tables.ac[1], tables.quantizers[frame.quantizerIds[2]]}},
        scratch_(scratch),
        bits_(scratch),
        mcu_{frame.sampling} {
    Restart();
  }

  bool DecodeInto(CPicture& picture) {
    const Size tile = mcu_.GetPixelSize();
    for (int y = 0; y < picture.GetHeight(); y += tile.h) {
      for (int x = 0; x < picture.GetWidth(); x += tile.w) {
        if (!DecodeMcu()) {
          // What a damaged scan left undecoded would otherwise show an earlier picture.
          ClearTilesFrom({x, y}, tile.h, picture);
          return false;
        }
        Render(Rect::At({x, y}, tile), picture);
      }
    }
    return true;
  }

 private:
  void Restart() {
    bitCount_ = TakeInterval(data_, scratch_) * 8;
    bits_ = JpegBitReader(scratch_);
    mcusSinceRestart_ = 0;
    for (Component& component : components_) component.predictor = 0;
  }

  bool DecodeMcu() {
    if (restartInterval_ != 0 && mcusSinceRestart_ == restartInterval_) Restart();
    ++mcusSinceRestart_;
    for (int i = 0; i < mcu_.sampling.w * mcu_.sampling.h; ++i) {
      if (!DecodeBlock(bits_, components_[0], mcu_.luma[i])) return false;
    }
    return DecodeBlock(bits_, components_[1], mcu_.blue) &&
           DecodeBlock(bits_, components_[2], mcu_.red) && bits_.GetBitsRead() <= bitCount_;
  }

  void Render(const Rect& tile, CPicture& picture) {
    if (picture.GetRect().Contains(tile)) {
      RenderJpegMcu(mcu_, picture.GetRow(tile.y) + tile.x, picture.GetWidth());
      return;
    }
    Pixel whole[kMaxMcuSide * kMaxMcuSide];
    RenderJpegMcu(mcu_, whole, kMaxMcuSide);
    const Rect inside = Intersect(tile, picture.GetRect());
    for (int y = 0; y < inside.h; ++y) {
      std::copy_n(&whole[y * kMaxMcuSide], inside.w, picture.GetRow(tile.y + y) + tile.x);
    }
  }

  ByteView data_;  ///< What follows the current restart interval.
  int restartInterval_;
  Component components_[kJpegComponents];
  uint8_t* scratch_;
  JpegBitReader bits_;
  size_t bitCount_ = 0;
  int mcusSinceRestart_ = 0;
  JpegMcu mcu_;
};

}  // namespace

bool DecodeJpegScan(ByteView data, const JpegFrame& frame, const JpegTables& tables, Bytes& scratch,
                    CPicture& picture) {
  scratch.resize(std::max(scratch.size(), data.size() + kSpareBytes));
  return ScanDecoder(data, frame, tables, scratch.data()).DecodeInto(picture);
}

}  // namespace hextale
