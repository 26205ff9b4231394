// The effects that carry the layer's picture across the screen.
#include <algorithm>
#include <cmath>

#include "base/arithmetic.h"
#include "effects/common/effect.h"

namespace hextale {
namespace {

/// Gives the layer's own glide a length, and makes its end last.
class CEffectMove : public Effect<LengthParams> {
 public:
  static constexpr EffectTraits kTraits{.end = EffectEnd::kNormalDisplay, .redrawsAtEnd = true};
  using Effect::Effect;

  bool Finish(EffectLayerRecord& record, int layer) override {
    record.dest = record.destTo;
    record.source = record.sourceTo;
    return Effect::Finish(record, layer);
  }
};

/// With any other value the picture stays in place.
enum class Path : int32_t {
  kStraight,
  kSlowAtBothEnds,
  kCurved,  ///< From the layer's position, bent towards the first point, to the second.
};

struct MoveFadeParams {
  int32_t frames = 20;
  Path path = Path::kStraight;
  int32_t transparent = 1;  ///< Counts only at full opacity.
  int32_t moveLoops = 1;
  int32_t moveFrames = frames;
  Easing moveEasing;
  // Relative to the layer's position.
  int32_t fromX = 0;
  int32_t fromY = 0;
  int32_t toX = 0;
  int32_t toY = 0;
  int32_t toPercent = 100;
  int32_t fromPercent = toPercent;
  int32_t fadeLoops = moveLoops;
  int32_t fadeFrames = moveFrames;
  EaseMode fadeMode = moveEasing.mode;
  int32_t fadePeriod = moveEasing.period;

  void Correct() {
    moveFrames = std::max(moveFrames, 1);
    fadeFrames = std::max(fadeFrames, 1);
  }
};

struct MoveFadeWork {
  static constexpr int kFirstInt = 46;

  int32_t moveFrame = 0;
  int32_t fadeFrame = 0;
};

constexpr int32_t kWholeWay = 1000;

int32_t CountOn(int32_t frame, int32_t frames, bool loops) {
  const int64_t next = int64_t{std::max(frame, 0)} + 1;
  return static_cast<int32_t>(loops ? next % frames : std::min<int64_t>(next, frames));
}

/// One coordinate, at `way` of kWholeWay.
int32_t FollowPath(Path path, int32_t from, int32_t to, int32_t way) {
  constexpr double kShareOfOneStep = 1.0 / kWholeWay;
  switch (path) {
    case Path::kStraight:
      return from + MulDiv(to - from, way, kWholeWay);
    case Path::kSlowAtBothEnds: {
      const double share = (1 - std::cos(way * kShortPi * kShareOfOneStep)) / 2;
      return from + RoundToInt(share * (to - from));
    }
    case Path::kCurved: {
      const double share = way * kShareOfOneStep;
      return RoundToInt(share * (2 * (1 - share) * from + share * to));
    }
  }
  return 0;
}

/// Moves and fades the picture, each by a clock of its own that outlasts the effect's length.
class CEffectMoveFade : public Effect<MoveFadeParams> {
 public:
  static constexpr EffectTraits kTraits{.drawsLayerPicture = false};
  using Effect::Effect;

  void OnStart(EffectLayerRecord& record, int) override { record.Write(MoveFadeWork{}); }

  void Calc(EffectLayerRecord& record, int) override {
    const auto p = record.Read<Params>();
    const auto work = record.Read<MoveFadeWork>();
    record.Write(MoveFadeWork{CountOn(work.moveFrame, p.moveFrames, p.moveLoops),
                              CountOn(work.fadeFrame, p.fadeFrames, p.fadeLoops)});
  }

  void Draw(EffectLayerRecord& record, int layer) override {
    const auto p = record.Read<Params>();
    const auto work = record.Read<MoveFadeWork>();
    const int percent = EaseValue(work.fadeFrame, p.fadeFrames, p.fromPercent, p.toPercent,
                                  p.fadePeriod, p.fadeMode);
    const CPicture* picture = FindOwnPicture(layer);
    if (!picture || percent <= 0) return;

    const int way = EaseValue(work.moveFrame, p.moveFrames, 0, kWholeWay, p.moveEasing.period,
                              p.moveEasing.mode);
    const Point at = record.dest.Origin() + Point{FollowPath(p.path, p.fromX, p.toX, way),
                                                  FollowPath(p.path, p.fromY, p.toY, way)};
    if (percent == 100) {
      picture->PutWhole(at, p.transparent);
    } else {
      picture->PutTranslucent(at, picture->GetRect(), percent);
    }
  }
};

}  // namespace

EffectTable GetMoveEffects() {
  static constexpr EffectEntry kEffects[] = {
      Entry<CEffectMove>(kEffectMove, "Move"),
      Entry<CEffectMoveFade>(kEffectMoveFade, "Move and fade"),
  };
  return kEffects;
}

}  // namespace hextale
