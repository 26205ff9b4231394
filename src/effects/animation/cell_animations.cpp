// The effects that show pictures one after another: those of several layers, or a sheet's cells.
#include <algorithm>

#include "base/arithmetic.h"
#include "effects/common/chance.h"
#include "effects/common/effect.h"

namespace hextale {
namespace {

struct FlipbookParams {
  int32_t frames = 20;
  int32_t pages = 4;
  int32_t framesPerPage = 1;
  int32_t loops = 0;
  int32_t firstLayer = 12;  ///< Also decides how the pages are put.
  int32_t unused = 0;
  int32_t toPercent = 100;
  int32_t fromPercent = toPercent;
  EaseMode mode = 0;
  int32_t period = 10;
  int32_t endless = 0;

  void Correct() {
    pages = std::max(pages, 1);
    framesPerPage = std::max(framesPerPage, 1);
  }
};

/// Shows the pictures of consecutive layers in turn, each where its layer stands.
class CEffectLayerFlipbook : public Effect<FlipbookParams> {
 public:
  static constexpr EffectTraits kTraits{.drawsLayerPicture = false};
  using Effect::Effect;

  void Calc(EffectLayerRecord& record, int) override {
    const auto p = record.Read<Params>();
    if (p.endless) record.frame %= Saturate(int64_t{p.pages} * p.framesPerPage);
  }

  void Draw(EffectLayerRecord& record, int) override {
    const auto p = record.Read<Params>();
    const int turned = record.frame / p.framesPerPage;
    const int page = p.loops ? turned % p.pages : std::min(turned, p.pages - 1);
    const int shown = std::clamp(Saturate(int64_t{p.firstLayer} + page), 0, kLayerCount - 1);
    const CPicture* picture = FindPicture(shown);
    if (!picture) return;

    const Point at = layers_.GetLayerPosition(shown);
    const Rect source = Rect::At({}, layers_.GetLayerSize(shown));
    if (p.firstLayer == 0 || p.firstLayer == 1) {
      picture->Put(at, source, /*transparent=*/p.firstLayer == 1);
    } else {
      picture->PutTranslucent(at, source,
                              Ease(record, p.fromPercent, p.toPercent, {p.mode, p.period}));
    }
  }
};

/// Any other value counts as kTransparent.
enum class SpriteDrawing : int32_t { kOpaque, kTransparent, kTranslucent };

struct SpriteParams {
  int32_t frames = 20;
  int32_t cellWidth = 64;
  int32_t cellHeight = 64;
  int32_t framesPerCell = 1;
  int32_t toX = 0;
  int32_t toY = 0;
  int32_t fromX = toX;
  int32_t fromY = toY;
  SpriteDrawing drawing = SpriteDrawing::kOpaque;
  int32_t cells = 0;  ///< Above 0, they repeat.
  int32_t toPercent = 100;
  int32_t fromPercent = 100;
  // A sprite counts as changing unless these two are 100 and 0; they do nothing else.
  int32_t firstStillMark = 0;
  int32_t secondStillMark = 0;
  int32_t loopFrames = 0;

  bool IsChanging() const {
    return fromX != toX || fromY != toY || drawing != SpriteDrawing::kOpaque ||
           fromPercent != 100 || firstStillMark != 100 || secondStillMark != 0;
  }
};

/// Runs through the cells of a sheet, row by row, while it moves across the screen.
class CEffectSpriteAnimation : public Effect<SpriteParams> {
 public:
  static constexpr EffectTraits kTraits{.drawsLayerPicture = false};
  using Effect::Effect;

  void Calc(EffectLayerRecord& record, int) override {
    const auto p = record.Read<Params>();
    if (p.loopFrames > 0) record.frame %= p.loopFrames;
  }

  void Draw(EffectLayerRecord& record, int layer) override {
    const auto p = record.Read<Params>();
    const CPicture* sheet = FindOwnPicture(layer);
    if (!sheet || record.HasEnded()) return;
    const Size size{p.cellWidth, p.cellHeight};
    if (size.w <= 0 || size.h <= 0 || !sheet->GetRect().Contains(Rect::At({}, size))) return;

    // The last frame repeats the one before it, so the sprite stops one step short.
    const int steps = std::max(record.frameCount, 2) - 1;
    const int step = std::clamp(record.frame, 0, steps - 1);
    const auto along = [&](int from, int to) { return from + MulDiv(to - from, step, steps); };
    const Point at{along(p.fromX, p.toX), along(p.fromY, p.toY)};

    int cell = step / std::max(p.framesPerCell, 1);
    if (p.cells > 0) cell %= p.cells;
    const int across = sheet->GetWidth() / size.w;
    const Rect source = Rect::At({cell % across * size.w, cell / across * size.h}, size);

    if (p.drawing != SpriteDrawing::kTranslucent) {
      sheet->Put(at, source, /*transparent=*/p.drawing != SpriteDrawing::kOpaque);
    } else if (const int percent = along(p.fromPercent, p.toPercent); percent == 100) {
      sheet->PutMasked(at, source);
    } else {
      sheet->PutTranslucent(at, source, percent);
    }
    if (!p.IsChanging()) AddUpdateRect(Rect::At(at, size));
  }
};

struct RandomCellsParams {
  static constexpr int32_t kOnlyWithVoice = 1;
  static constexpr int32_t kTransparent = 2;

  int32_t frames = 20;
  int32_t cellWidth = 32;
  int32_t cellHeight = 32;
  int32_t cells = 2;
  int32_t sourceLayer = kOwnLayer;
  int32_t runsBack = 0;
  int32_t flags = 0;
  int32_t framesPerCell = 1;
  int32_t pauseFrames = 40;
  int32_t jitterPercent = 80;
  int32_t voicePauseFrames = 4;
  int32_t voiceJitterPercent = 80;
  int32_t cutPercent = 0;  ///< The chance that a run leaves its last cell out.
};

struct RandomCellsWork {
  static constexpr int kFirstInt = 42;

  int32_t step = 0;  ///< Counts through the pause and the run after it.
  int32_t pause = 0;

  int32_t GetRunFrame() const { return step - pause; }
};

RandomCellsWork BeginPause(const RandomCellsParams& p) {
  const bool withVoice = p.flags & p.kOnlyWithVoice;
  const int32_t mean = withVoice ? p.voicePauseFrames : p.pauseFrames;
  const int32_t jitterPercent = withVoice ? p.voiceJitterPercent : p.jitterPercent;
  const int32_t spread = std::max(jitterPercent * mean * 2 / 100, 1);
  return {.pause = std::max(mean + RandomWithin(spread) - spread / 2, 1)};
}

/// For a frame of a run. Tells whether the run goes on, and may cut it short.
bool ContinueRun(RandomCellsWork& work, const RandomCellsParams& p) {
  const bool reachesLastCell = work.GetRunFrame() == p.framesPerCell * (p.cells - 1);
  if (p.cutPercent != 0 && reachesLastCell && RandomPercent(p.cutPercent)) {
    if (!p.runsBack) return false;
    work.step += 2 * p.framesPerCell;
  }
  return work.GetRunFrame() < p.framesPerCell * (p.runsBack ? 2 * p.cells - 2 : p.cells);
}

/// Runs through a strip of cells now and then, as eyes blink and lips move.
class CEffectRandomCells : public Effect<RandomCellsParams> {
 public:
  static constexpr EffectTraits kTraits{.fixedFrames = 9999, .drawsLayerPicture = false};
  using Effect::Effect;

  void OnStart(EffectLayerRecord& record, int) override {
    record.Write(BeginPause(record.Read<Params>()));
  }

  void Calc(EffectLayerRecord& record, int) override {
    const auto p = record.Read<Params>();
    auto work = record.Read<RandomCellsWork>();
    record.frame = 0;
    if (++work.step >= work.pause && !ContinueRun(work, p)) {
      work = BeginPause(p);
      RequestFullRedraw();
    }
    record.Write(work);
  }

  void Draw(EffectLayerRecord& record, int layer) override {
    const auto p = record.Read<Params>();
    const auto work = record.Read<RandomCellsWork>();
    const bool lacksVoice = (p.flags & p.kOnlyWithVoice) && !layers_.IsVoicePlaying();
    const CPicture* strip = FindSourcePicture(p.sourceLayer, layer);
    if (work.step < work.pause || lacksVoice || !strip) return;

    int cell = work.GetRunFrame() / std::max(p.framesPerCell, 1);
    if (p.runsBack && cell >= p.cells) cell = 2 * p.cells - cell - 1;
    const Size size{p.cellWidth, p.cellHeight};
    const Point at = layers_.GetLayerPosition(GetSourceLayer(p.sourceLayer, layer));
    strip->Put(at, Rect::At({std::max(cell, 0) * size.w, 0}, size), p.flags & p.kTransparent);
    AddUpdateRect(Rect::At(at, size));
  }
};

}  // namespace

EffectTable GetCellAnimationEffects() {
  static constexpr EffectEntry kEffects[] = {
      Entry<CEffectLayerFlipbook>(kEffectLayerFlipbook, "Layer flip-book"),
      Entry<CEffectSpriteAnimation>(kEffectSpriteAnimation, "Sprite animation"),
      Entry<CEffectRandomCells>(kEffectRandomCells, "Random cells"),
  };
  return kEffects;
}

}  // namespace hextale
