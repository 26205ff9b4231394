#pragma once

#include <array>

#include "effects/common/effect.h"
#include "effects/common/endless.h"

namespace hextale {

/// An endless effect whose sprites, cut from the layer's picture, live in the record and so are
/// saved with it. The `Correct` of `P` keeps its `count` within its `kMaxSprites`.
template <class P, class Sprite>
class EffectSpriteSwarm : public Effect<P> {
 public:
  using Effect<P>::Effect;

  void OnStart(EffectLayerRecord& record, int) override {
    const auto p = record.Read<P>();
    ChangeEach(record, &EffectSpriteSwarm::Launch, LaunchesEverySlot() ? P::kMaxSprites : p.count);
  }

  void Calc(EffectLayerRecord& record, int) override {
    KeepEndless(record);
    ChangeEach(record, &EffectSpriteSwarm::Step, record.Read<P>().count);
  }

  void Draw(EffectLayerRecord& record, int layer) override {
    const CPicture* sheet = this->FindOwnPicture(layer);
    if (!sheet) return;
    const auto p = record.Read<P>();
    const auto work = record.Read<Work>();
    for (int i = 0; i < p.count; ++i) PutSprite(*sheet, work.sprites[i], i, p);
  }

 private:
  struct Work {
    static constexpr int kFirstInt = 45;

    std::array<Sprite, P::kMaxSprites> sprites;
  };

  /// Whether Start launches all the sprites that the record has room for, the count's and the
  /// others, which only take their draws.
  virtual bool LaunchesEverySlot() const { return false; }
  virtual void Launch(Sprite& sprite, const P& p) const = 0;
  virtual void Step(Sprite& sprite, const P& p) const = 0;
  virtual void PutSprite(const CPicture& sheet, const Sprite& sprite, int index,
                         const P& p) const = 0;

  template <class Operation>
  void ChangeEach(EffectLayerRecord& record, Operation change, int count) const {
    const auto p = record.Read<P>();
    auto work = record.Read<Work>();
    for (int i = 0; i < count; ++i) (this->*change)(work.sprites[i], p);
    record.Write(work);
  }
};

}  // namespace hextale
