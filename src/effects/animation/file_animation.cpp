// A film whose frames are screen-sized pictures of 256 colours, each in a file of its own.
#include <fmt/core.h>

#include <algorithm>
#include <optional>

#include "effects/common/effect.h"
#include "media/graphics/dwq_reader.h"
#include "platform/file.h"

namespace hextale {
namespace {

struct FileAnimationParams {
  int32_t frames = 20;
  int32_t animation = 0;
  int32_t framesPerFile = 1;
  int32_t readsOnlyOnce = 0;  ///< Trusts the screen to keep a file's picture until the next.
};

/// The headers, a whole palette and a screen of rows: all that is drawn of a frame file. What
/// follows them, such as a mask, is not read.
constexpr int64_t kMaxFrameFileSize = sizeof(DwqHeader) + sizeof(BitmapHeaders) +
                                      sizeof(DwqReader::Palette) + kScreenWidth * kScreenHeight;

/// The rows are taken to be as wide as the screen, whatever the headers say.
void DrawFrameFile(ByteView contents) {
  ByteReader file(contents);
  file.Take(sizeof(DwqHeader));
  const auto headers = file.Read<BitmapHeaders>();
  const auto palette = DwqReader::ReadPalette(file, headers);
  if (headers.bitCount != 8 || !palette) return;
  for (int y = 0; y < kScreenHeight; ++y) {
    // After the file's end the rows are empty.
    std::ranges::transform(file.Take(kScreenWidth), GetScreenRow(y),
                           [&](uint8_t index) { return (*palette)[index]; });
  }
}

class CEffectFileAnimation : public Effect<FileAnimationParams> {
 public:
  static constexpr EffectTraits kTraits{.drawsLayerPicture = false};
  using Effect::Effect;

  void OnStart(EffectLayerRecord&, int) override { lastRead_.reset(); }
  void Resume(EffectLayerRecord&, int) override { lastRead_.reset(); }

  void Draw(EffectLayerRecord& record, int) override {
    constexpr int kThreeDigits = 1000;
    const auto p = record.Read<Params>();
    const int frame = std::clamp(record.frame, 0, std::max(record.frameCount, 1) - 1);
    const int number = frame / std::max(p.framesPerFile, 1);
    if (p.readsOnlyOnce && number == lastRead_) return;
    lastRead_ = number;
    const auto contents = ReadFileStart(
        fmt::format("dwq\\an\\an{:03}{:03}.dwq", p.animation % kThreeDigits, number % kThreeDigits),
        kMaxFrameFileSize);
    if (contents) DrawFrameFile(*contents);
  }

 private:
  std::optional<int> lastRead_;
};

}  // namespace

EffectTable GetFileAnimationEffects() {
  static constexpr EffectEntry kEffects[] = {
      Entry<CEffectFileAnimation>(kEffectFileAnimation, "File animation")};
  return kEffects;
}

}  // namespace hextale
