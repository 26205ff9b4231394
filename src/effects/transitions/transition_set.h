#pragma once

#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "effects/transitions/transition.h"
#include "media/layers/effect_numbers.h"

namespace hextale {

/// The transitions are numbered from 0.
inline constexpr int kTransitionCount = 88;

/// A short English description of a transition; empty when there is none of that number.
std::string_view GetTransitionName(int number);

/// Owns one object of every numbered transition.
class CTransitionSet {
 public:
  /// Two draws of the random generator.
  struct RandomRow {
    int start;
    int end;
  };

  CTransitionSet();
  CTransitionSet(const CTransitionSet&) = delete;
  CTransitionSet& operator=(const CTransitionSet&) = delete;

  /// Null when there is none of that number.
  CTransition* GetTransition(int number);

  /// CTransition::Run by number; an unknown number draws nothing.
  void Run(int number, const CPicture* source, const CPicture* target, int step, int length,
           Point sourceOffset = {}, Point targetOffset = {});

  /// One for each screen row, drawn when first asked for and then kept.
  std::span<const RandomRow> GetRandomRows();

 private:
  std::vector<std::unique_ptr<CTransition>> transitions_;
  std::vector<RandomRow> randomRows_;
};

}  // namespace hextale
