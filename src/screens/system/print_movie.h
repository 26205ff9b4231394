#pragma once

#include <optional>
#include <string>

#include "core/engine/codec_checker.h"
#include "core/engine/mode_base.h"

namespace hextale {

class CMoviePlayer;

/// Plays a movie over the whole screen until it ends or is clicked away; then the script that
/// started it goes on, or else the next mode. Where movies cannot be played it shows a picture.
class PrintMovie : public CModeBase, public CodecChecker {
 public:
  explicit PrintMovie(CCommonGame& game);

  CodecLevel CheckCodec() override;
  /// The number of the movie in `spt\movielist.xtx`, from 1.
  void SetArguments(std::span<const int32_t> arguments) override;
  void Init() override;
  int Calc() override;
  void Print() override;
  void End() override;

 private:
  std::string ChooseMovie() const;
  void StartMovie();
  bool IsOver() const;

  CMoviePlayer& player_;
  std::string defaultMovie_;
  bool canSkip_;
  int movieVariable_ = -1;

  std::optional<int> scriptMovie_;  ///< While a script waits for this screen.
  bool hasCodecs_ = false;
  bool isPlaying_ = false;
  std::optional<int> gameFrameTime_;  ///< To go back to, while the movie sets the pace.
};

}  // namespace hextale
