// A window that mists over: blotches fill in the mask of the layer's picture, and the mouse wipes
// them away. The picture's own mask is changed, and stays so. The picture's file should give its
// margins, or only what was visible when it was loaded will ever be drawn.
#include <array>
#include <cmath>
#include <vector>

#include "effects/common/chance.h"
#include "effects/common/effect.h"

namespace hextale {
namespace {

constexpr int kMaxBlotchesPerFrame = 32;
constexpr int kBlotchSize = 32;
constexpr int kBlotchKinds = 4;
constexpr int kEraserSize = 128;
constexpr int kEraserKinds = 2;
/// Blotches and the eraser begin at multiples of this column.
constexpr int kGrid = 8;

constexpr int AlignDown(int x) { return x / kGrid * kGrid; }

struct BlotchParams {
  int32_t frames = 20;
  int32_t eraserSize = 20;
  int32_t alwaysOne = 1;
  int32_t blotchesPerFrame = 5;
  int32_t left = 0;
  int32_t top = 0;
  int32_t width = kScreenWidth;
  int32_t height = kScreenHeight;
  int32_t reloads = 0;  ///< Has the next load of the picture bring its mask back.

  void Correct() {
    eraserSize = eraserSize > kEraserSize / 2 ? kEraserSize : std::max(eraserSize, kGrid);
    alwaysOne = 1;
    blotchesPerFrame = std::clamp(blotchesPerFrame, 0, kMaxBlotchesPerFrame);
    left = std::clamp(left, 0, kScreenWidth - 1);
    top = std::clamp(top, 0, kScreenHeight - 1);
    width = std::clamp(width, 1, kScreenWidth);
    height = std::clamp(height, 1, kScreenHeight);
  }
};

/// Grainy discs, one below the other, that are the stronger the nearer their centres.
class Brushes {
 public:
  Brushes(int size, int count, int (*pickStrength)(int distance)) : size_(size) {
    for (int row = 0; row < size * count; ++row) {
      const int y = row % size - size / 2;
      for (int x = -size / 2; x < size / 2; ++x) {
        strengths_.push_back(std::max(pickStrength(ToInt(std::sqrt(x * x + y * y))), 1));
      }
    }
  }

  /// Adds the part `source` to the picture's mask at `at`, or with a sign of -1 subtracts it.
  void Apply(CPicture& picture, Point at, const Rect& source, int sign) const {
    const Rect area = Intersect(Rect::At(at, source.GetSize()), picture.GetRect());
    const Point shift = source.Origin() - at;
    for (int y = area.y; y < area.Bottom(); ++y) {
      uint8_t* mask = picture.GetMaskRow(y) + area.x;
      const uint8_t* brush = &strengths_[(y + shift.y) * size_ + area.x + shift.x];
      for (int i = 0; i < area.w; ++i) mask[i] = std::clamp(mask[i] + sign * brush[i], 0, 255);
    }
  }

 private:
  int size_;
  std::vector<uint8_t> strengths_;
};

int PickBlotchStrength(int distance) { return 9 + Random() % 8 - distance; }
int PickEraserStrength(int distance) { return (48 - distance) / 2 + Random() % 12 + 6; }

class CEffectBlotches : public Effect<BlotchParams> {
 public:
  static constexpr EffectTraits kTraits{.fixedFrames = 9999, .drawsLayerPicture = false};
  using Effect::Effect;

  void Calc(EffectLayerRecord& record, int layer) override {
    record.frame = 0;
    CPicture& picture = layers_.GetLayerPicture(layer);
    if (!picture.HasMask()) return;
    const auto p = record.Read<Params>();
    if (p.reloads) picture.ClearName();
    AddBlotches(picture, p.blotchesPerFrame);
    const Point mouse = layers_.GetMousePosition();
    if (mouse == lastMouse_ || !kScreenRect.Contains(mouse)) return;
    lastMouse_ = mouse;
    Erase(picture, mouse, p.eraserSize / 2);
  }

  void Draw(EffectLayerRecord& record, int layer) override {
    const auto p = record.Read<Params>();
    if (const CPicture* picture = FindOwnPicture(layer)) {
      picture->Put({p.left, p.top}, {p.left, p.top, p.width, p.height}, true);
    }
  }

 private:
  void AddBlotches(CPicture& picture, int count) const {
    const Size play{picture.GetWidth() - kBlotchSize, picture.GetHeight() - kBlotchSize};
    if (play.w < 0 || play.h < 1) return;
    std::array<Point, kMaxBlotchesPerFrame> places;
    for (int i = 0; i < count; ++i) {
      places[i].x = AlignDown(std::min(Random() % (play.w + kGrid - 1), play.w));
      places[i].y = Random() % play.h;
    }
    const int firstKind = Random() % kBlotchKinds;
    for (int i = 0; i < count; ++i) {
      const int kind = (firstKind + i) % kBlotchKinds;
      blotches_.Apply(picture, places[i], {0, kind * kBlotchSize, kBlotchSize, kBlotchSize}, 1);
    }
  }

  void Erase(CPicture& picture, Point center, int reach) const {
    const Point corner{AlignDown(std::max(center.x - reach, 0)), std::max(center.y - reach, 0)};
    const int right = std::min(AlignDown(center.x + reach + kGrid - 1), kScreenWidth);
    const int bottom = std::min(center.y + reach, kScreenHeight);
    const Size size{std::min(right - corner.x, kEraserSize), bottom - corner.y};
    // Every other time the window lies a quarter of a disc lower, so that strokes differ.
    const Point window{AlignDown((kEraserSize - size.w) / 2),
                       (kEraserSize - size.h) / 2 + kEraserSize / 4 * (Random() % 2)};
    erasers_.Apply(picture, corner, Rect::At(window, size), -1);
  }

  const Brushes blotches_{kBlotchSize, kBlotchKinds, PickBlotchStrength};
  const Brushes erasers_{kEraserSize, kEraserKinds, PickEraserStrength};
  Point lastMouse_{-1, -1};
};

}  // namespace

EffectTable GetBlotchEffects() {
  static constexpr EffectEntry kEffects[] = {Entry<CEffectBlotches>(kEffectBlotches, "Blotches")};
  return kEffects;
}

}  // namespace hextale
