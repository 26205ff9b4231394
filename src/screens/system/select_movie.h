#pragma once

#include "core/engine/mode_base.h"

namespace hextale {

/// Holds the place of a movie gallery, for kModeSelectMovie or kModeSelectMovieChara. It has its
/// settings and nothing else, so it stays until another mode is requested from outside.
class SelectMovie : public CModeBase {
 public:
  SelectMovie(CCommonGame& game, int mode) : CModeBase(game, mode) {
    LoadSettings(mode == kModeSelectMovieChara ? "SelectMovieChara" : "SelectMovie");
  }

  void Init() override {}
  int Calc() override { return kNoMode; }
  void Print() override {}
};

}  // namespace hextale
