#pragma once

#include <optional>
#include <vector>

#include "core/engine/mode_base.h"
#include "screens/extras/track_list.h"
#include "widgets/number_printer.h"
#include "widgets/slider.h"
#include "widgets/toggle_button.h"

namespace hextale {

/// The music room: a list of tracks and the controls of a player. It starts and ends in silence,
/// and its volume holds only while it is open.
class ListenBGM : public CModeBase {
 public:
  explicit ListenBGM(CCommonGame& game);

  void Init() override;
  int Calc() override;
  void Print() override;

 private:
  /// Numbered as scripts see them.
  enum State { kStopped, kPlaying, kPaused };
  /// In the order of their shared pictures.
  enum Button { kRewind, kPlay, kForward, kPause, kStop };

  void CreateControls();
  void InitVolume();

  int Leave();
  bool CalcButton(Button button, bool takesInput = true);
  void CalcButtons();
  void CalcVolume();
  void CalcRows();

  void Select(int track);
  void Play();
  void PlayOrResume();
  void Skip(int direction);
  void TogglePause();
  void Stop();
  void SetState(State state);
  void ShowButtons(bool play, bool pause, bool stop);

  void PrintTrackAndTime() const;
  void PrintDigits(Point at, int number) const;

  std::optional<TrackList> tracks_;
  std::vector<CCheckButton> buttons_;
  std::optional<CSlider> slider_;
  std::optional<CNumberPrinter> digits_;  ///< Only when the settings ask for them.

  State state_ = kStopped;
  int playedTrack_ = 0;  ///< The last that was started.
  int volume_ = 0;
  int volumeSetting_ = 0;
};

}  // namespace hextale
