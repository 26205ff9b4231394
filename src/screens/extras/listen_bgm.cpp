/*
 * Runs the music room as a small state machine of stopped, playing and paused on top of the music
 * player. Calc first notices a track that has ended, then passes input to the page buttons, the
 * controls, the volume slider and the rows in turn. A change of state goes through SetState, which
 * also informs the scripts, and then ShowButtons, which requests the full redraw that the digits
 * wait for. The selected track and the last one started are kept apart, since the selection can
 * move while music plays.
 */
#include "screens/extras/listen_bgm.h"

#include <algorithm>

#include "base/arithmetic.h"
#include "core/engine/common_game.h"
#include "media/graphics/picture_caches.h"
#include "media/graphics/screen.h"
#include "media/sound/bgm_player.h"

namespace hextale {
namespace {

constexpr int kFirstButtonPicture = 3;
constexpr int kPicturesPerButton = 2;
constexpr int kSliderMaximum = 100;
constexpr Size kDefaultDigitSize{16, 22};

// Maps the volumes from low to high onto a slider from 0 to 100. With the defaults 80 and 100,
// volume 90 is slider 50 and comes back as 90, while volume 40 becomes slider 0 and comes back as
// 80.
struct VolumeRange {
  explicit VolumeRange(const CSettingsView& settings)
      : low(settings.GetInt("volumeMin", 80)), high(settings.GetInt("volumeMax", 100)) {}

  int ToSlider(int volume) const {
    const int above = std::min(high, std::max(volume, low)) - low;
    return MulDiv(above, kSliderMaximum, std::max(high - low, 1));
  }
  int FromSlider(int value) const {
    return std::clamp(low + MulDiv(high - low, value, kSliderMaximum), 0, 100);
  }

  int low;
  int high;
};

}  // namespace

ListenBGM::ListenBGM(CCommonGame& game) : CModeBase(game, kModeListenBgm) {
  LoadSettings("ListenBGM");
  ReadBackScriptSettings();
  ReadFadeSettings();
  ReadVoiceSettings();
  tracks_.emplace(game, settings_, GetWidgetBackground());
  CreateControls();
  CreateBackButton();
  CreateUpDownButtons();
}

void ListenBGM::CreateControls() {
  int picture = kFirstButtonPicture;
  // The order must be that of the enum Button, which indexes buttons_. The buttons take their
  // pictures from 3, 5, 7, 9 and 11 on.
  for (const char* name : {"rew", "play", "ff", "pause", "stop"}) {
    buttons_.emplace_back(settings_, GetWidgetBackground(), name).UseSharedPictures(picture);
    picture += kPicturesPerButton;
  }
  slider_ = CSlider({.bar = &GetSystemPicture(settings_.GetString("fileNameVolume", "ta_opt_bar")),
                     .maximum = kSliderMaximum,
                     .area = Rect::At(settings_.GetPoint("volumePrint*", {53, 464}),
                                      settings_.GetSize("volumeSize*", {338, 17})),
                     .background = GetWidgetBackground()});
  if (!settings_.GetFlag("trackAndTimePrintFlag", true)) return;
  digits_ = CNumberPrinter(
      {.font = &GetSystemPicture(settings_.GetString("filenameNumber", "ta_bgm_num1")),
       .digitSize = settings_.GetSize("fontSize*", kDefaultDigitSize)});
}

void ListenBGM::Init() {
  LoadBackgroundPicture(settings_.GetString("filenameBG", "bgm_bg"));
  for (CCheckButton& button : buttons_) {
    button.LoadPictures();
    button.SetState(0);
  }
  PrepareButtonGroup();
  tracks_->Reset();
  // Each track counts as a page, so the up and down buttons step through the list.
  buttonGroup_.SetPageMax(tracks_->GetCount());
  Select(0);
  // Set before Stop, whose SetState hands this number to the scripts.
  playedTrack_ = 0;
  InitVolume();
  Stop();
}

void ListenBGM::InitVolume() {
  const VolumeRange range(settings_);
  // The setting is kept as read, because the volume played may differ after passing through the
  // slider's range. Leave writes the kept value back.
  volumeSetting_ = game_.GetConfig(kConfigBgmVolume);
  slider_->SetValue(range.ToSlider(volumeSetting_));
  volume_ = range.FromSlider(slider_->GetValue());
  game_.GetBgmPlayer().SetVolume(volume_);
}

int ListenBGM::Calc() {
  // A track that isn't looped ends by itself; without this check the buttons would go on showing
  // it as playing.
  if (state_ == kPlaying && !game_.GetBgmPlayer().IsPlaying()) Stop();
  if (state_ == kPlaying) tracks_->AnimateCursor();

  const ButtonCode code = buttonGroup_.Calc(input_);
  if (HandleButtonCode(code) == CBackUpDownButtons::kBack) return Leave();
  if (IsDecided(code)) {
    Select(buttonGroup_.GetPage());
    return kNoMode;
  }
  CalcButtons();
  CalcVolume();
  CalcRows();
  return kNoMode;
}

int ListenBGM::Leave() {
  game_.SetConfig(kConfigBgmVolume, volumeSetting_);
  game_.GetBgmPlayer().Stop();
  game_.StopBgm();
  game_.SetBackScriptActive(false);
  return ExitMode(kModeOmake);
}

bool ListenBGM::CalcButton(Button button, bool takesInput) {
  CCheckButton& widget = buttons_[button];
  if (!takesInput) {
    widget.Idle();
    return false;
  }
  if (HandleButtonCode(widget.Calc(input_)) < 0) return false;
  widget.Reset();
  return true;
}

void ListenBGM::CalcButtons() {
  // Each button acts at once, so the conditions below already see the new state: once a skip has
  // started a track, kPlay takes no input.
  if (CalcButton(kStop, state_ != kStopped)) Stop();
  if (CalcButton(kRewind)) Skip(-1);
  if (CalcButton(kForward)) Skip(1);
  const bool playsSelected = state_ == kPlaying && playedTrack_ == tracks_->GetSelected();
  if (CalcButton(kPlay, !playsSelected)) PlayOrResume();
  if (CalcButton(kPause, state_ != kStopped)) TogglePause();
}

void ListenBGM::CalcVolume() {
  const std::optional<int> value = slider_->Calc(mouse_);
  if (!value) return;
  const int volume = VolumeRange(settings_).FromSlider(*value);
  // By default 100 slider steps cover only 20 volumes, so many small moves change nothing.
  if (volume == volume_) return;
  volume_ = volume;
  game_.GetBgmPlayer().SetVolume(volume_);
}

void ListenBGM::CalcRows() {
  if (!mouse_.IsClicked(kLeftButton)) return;
  const std::optional<int> track = tracks_->FindTrackAt(mouse_.GetPosition());
  if (!track) return;
  // A click on the selected row resumes a paused track and otherwise calls Play for that row.
  if (*track == tracks_->GetSelected()) return PlayOrResume();
  Select(*track);
  Play();
}

void ListenBGM::Select(int track) {
  tracks_->Select(track);
  buttonGroup_.SetPage(tracks_->GetSelected());
  RequestFullRedraw();
}

void ListenBGM::Play() {
  if (tracks_->GetCount() == 0) return;
  const TrackList::Track& track = tracks_->GetTrack(tracks_->GetSelected());
  // An unheard track starts nothing and leaves state_ and playedTrack_ alone. For a heard one
  // playedTrack_ has to change before SetState, which passes it on.
  if (track.heard) {
    playedTrack_ = tracks_->GetSelected();
    game_.GetBgmPlayer().Play(track.music, settings_.GetFlag("bgmLoopFlag") ? kLoopForever : 1,
                              volume_, settings_.GetInt("musicFadeInTime", 0),
                              settings_.GetInt("musicFadeOutTime", 20));
    SetState(kPlaying);
  }
  ShowButtons(/*play=*/state_ == kPlaying, /*pause=*/false, /*stop=*/false);
}

void ListenBGM::PlayOrResume() { state_ == kPaused ? TogglePause() : Play(); }

// Goes straight to Play, so a skip while paused plays the neighbour instead of resuming.
void ListenBGM::Skip(int direction) {
  Select(tracks_->FindHeardNeighbour(direction));
  Play();
}

void ListenBGM::TogglePause() {
  // Callers rule out kStopped, so anything but playing means paused here.
  const bool pauses = state_ == kPlaying;
  pauses ? game_.GetBgmPlayer().Pause() : game_.GetBgmPlayer().Resume();
  SetState(pauses ? kPaused : kPlaying);
  ShowButtons(/*play=*/!pauses, /*pause=*/pauses, /*stop=*/false);
}

void ListenBGM::Stop() {
  game_.GetBgmPlayer().Stop();
  SetState(kStopped);
  ShowButtons(/*play=*/false, /*pause=*/false, /*stop=*/true);
}

void ListenBGM::SetState(State state) {
  // Indexed by State, so the order must follow that enum.
  constexpr const char* kRestartKeys[] = {"stopRestartScriptFlag", "playRestartScriptFlag",
                                          "pauseRestartScriptFlag"};
  state_ = state;
  game_.SetListenBgmVariables(state, playedTrack_ + 1);
  if (HasBackScript() && settings_.GetFlag(kRestartKeys[state])) game_.RestartBackScript();
}

void ListenBGM::ShowButtons(bool play, bool pause, bool stop) {
  buttons_[kPlay].SetState(play);
  buttons_[kPause].SetState(pause);
  buttons_[kStop].SetState(stop);
  RequestFullRedraw();
}

void ListenBGM::Print() {
  PrintBackground();
  for (CCheckButton& button : buttons_) button.Print();
  tracks_->Print();
  // The digits change only with something that redraws the whole screen.
  if (digits_ && state_ != kPaused && IsFullRedraw()) PrintTrackAndTime();
  buttonGroup_.Print();
  slider_->Print(/*force=*/false, settings_.GetFlag("volumeSliderTransFlag", true));
}

void ListenBGM::PrintTrackAndTime() const {
  if (tracks_->GetCount() == 0) return;
  // While stopped the digits follow the selection. A track of 245 seconds shows 04 and 05.
  const int track = state_ == kPlaying ? playedTrack_ : tracks_->GetSelected();
  const int seconds = tracks_->GetTrack(track).seconds;
  PrintDigits(settings_.GetPoint("minutePrint*", {276, 101}), seconds / 60);
  PrintDigits(settings_.GetPoint("secondPrint*", {334, 101}), seconds % 60);
  PrintDigits(settings_.GetPoint("trackPrint*", {162, 101}), track + 1);
}

void ListenBGM::PrintDigits(Point at, int number) const {
  // Keeps the last two digits: 7 gives 07, and 105 gives 05.
  digits_->PrintDigit(at + settings_.GetPoint("fontNext*", {digits_->GetAdvance(), 0}),
                      number % 10);
  digits_->PrintDigit(at, number / 10 % 10);
}

}  // namespace hextale
