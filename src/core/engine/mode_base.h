#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "core/engine/mode_fades.h"
#include "core/engine/mode_number.h"
#include "input/input_context.h"
#include "settings/settings_view.h"
#include "widgets/up_down_buttons.h"

namespace hextale {

class CCommonGame;
class CPicture;

/// The base of every screen. A screen implements Init, Calc and Print; its constructor loads its
/// settings and opts into fades, music, voices, a back script and buttons by reading their keys.
class CModeBase {
 public:
  CModeBase(CCommonGame& game, int modeNumber);
  virtual ~CModeBase();
  CModeBase(const CModeBase&) = delete;
  CModeBase& operator=(const CModeBase&) = delete;

  int GetModeNumber() const { return modeNumber_; }

  /// Called on entering the screen.
  virtual void Init() = 0;
  /// One step; gives the next mode, usually by way of ExitMode, or kNoMode to stay.
  virtual int Calc() = 0;
  virtual void Print() = 0;
  /// Called on leaving the screen.
  virtual void End() {}

  /// The mode to which this screen goes back.
  virtual void SetReturnMode(int mode) { returnMode_ = mode; }
  /// The arguments of the script command that opens this screen.
  virtual void SetArguments(std::span<const int32_t>) {}
  virtual void ResetAfterLoad() {}
  /// Keeps the picture that is on the screen, without overlays, for the fades that follow.
  virtual void CreateExitScreen();

  // What the game calls: the screen's own operations with all that is common around them.
  void GeneralInit();
  int GeneralCalc();
  void GeneralPrint();
  void CalcAsSubMode(bool duringFade);
  void PrintAsSubMode(bool duringFade);
  void FinishFrame();

 protected:
  /// Reads `init\NAME.xtx`.
  void LoadSettings(std::string_view name) { settings_ = CSettingsView::Load(name); }
  /// Loads the settings and opts into a back script, full redraws, music, fades and voices.
  void LoadUsualSettings(std::string_view name, int defaultBgm = -1, bool restartsBgm = false);
  /// The mode that a setting names.
  int GetSettingMode(std::string_view key, int fallback) const;
  /// The script variable that a setting names; -1 for an empty name.
  int FindVariable(std::string_view name) const;
  void ReadFadeSettings() { fades_ = ModeFades::Read(settings_); }
  void ReadVoiceSettings();
  void ReadBgmSettings(int defaultNumber = -1, bool restartsByDefault = false);
  void ReadBackScriptSettings();
  void ReadMustAllPrintFlag() { mustAllPrint_ = settings_.GetFlag("mustAllPrintFlag"); }
  void ReadMiniGameFlag() { leadsToMiniGames_ = settings_.GetFlag("miniGameFlag"); }

  /// Leaves for `mode`: Calc returns what this gives, which is kNoMode while an exit fade runs.
  virtual int ExitMode(int mode);
  /// The same, for a screen that is to come back to this one.
  int Visit(int mode);
  /// Leaves the exit colour, that of the ordinary exit for the special exit too, as the picture
  /// from which the next screen fades in.
  void FillExitScreen();
  void SetFinished() { finished_ = true; }

  bool HasBackScript() const { return backScript_.has_value(); }
  /// Loads `sys\NAME` as the shared background picture, unless a back script draws instead.
  void LoadBackgroundPicture(std::string_view name);
  void PrintBackground();

  virtual void BeforeInit() {}
  virtual void AfterInit() {}
  virtual void BeforeCalc() {}
  virtual void AfterCalc() {}
  virtual void BeforePrint() {}
  virtual void AfterPrint() {}
  virtual void BeforeExitScreen() {}
  /// Called at the end of the frame in which the screen is left, after it has drawn.
  virtual void OnFinished() {}
  virtual void StartModeBgm();
  /// Draws the picture into which the enter fade leads.
  virtual void PrintForCapture();
  /// Whether the enter fade starts from its own colour, and not from what the last screen left.
  virtual bool FadesInFromColor() const { return fades_.enter.type == ModeFade::kCrossFade; }

  // Buttons (mode_buttons.cpp). Read the back-script settings before using these.
  /// What widgets erase themselves with: the shared background, or null under a back script.
  const CPicture* GetWidgetBackground() const;
  // Each of these two puts what it makes into buttonGroup_.
  void CreateBackButton();
  void CreateUpDownButtons();
  /// For Init: reloads the group's pictures, which screens share, and places and resets it.
  void PrepareButtonGroup();
  /// Serves the button that opens the system menu. When it takes this step, gives Calc's result.
  std::optional<int> CalcOptionButton();
  /// Plays the code's sound. Gives the value of a decision, and -1 for any other code.
  int HandleButtonCode(ButtonCode code);
  /// Plays the sound that this button has for that kind of code.
  void PlayButtonSound(const CButton& button, ButtonCode code);

  CCommonGame& game_;
  CInputContext& input_;
  CMouseState& mouse_;
  CPicture& commonBack_;
  CPicture& commonParts_;
  CSettingsView settings_;
  ModeFades fades_;
  /// The settings may leave a screen without either button; the group is safe to use all the same.
  CBackUpDownButtons buttonGroup_{nullptr, nullptr};
  CButton* backButton_ = nullptr;
  CUpDownButtons* upDownButtons_ = nullptr;
  int returnMode_ = kNoMode;
  bool backScriptEnded_ = false;

 private:
  enum class DrawState { kNormal, kEnterFade, kExitFade };

  struct Bgm {
    int number = 0;  ///< From 1.
    bool restart = false;
    int volume = 0;
    int loop = 0;
    int fadeInTime = 0;
  };

  struct BackScript {
    std::string name;
    bool loop = true;
  };

  struct EnterVoice {
    std::string name;
    int waitFrames = 0;
    int countdown = 0;
  };

  void PlayWidgetSound(int sound, int volumeType);
  void CreateEnterScreen();
  void CountFadeDown(int& countdown);
  int CalcExitFade();
  void PrintEnterFade();
  void PrintExitFade();
  void PrintFade(int type, int percent, int step, int length);

  const int modeNumber_;
  std::optional<CBackButton> ownBackButton_;
  std::optional<CUpDownButtons> ownUpDownButtons_;
  Bgm bgm_;
  std::optional<BackScript> backScript_;
  EnterVoice enterVoice_;
  bool mustAllPrint_ = false;
  bool leadsToMiniGames_ = false;
  DrawState drawState_ = DrawState::kNormal;
  int enterCountdown_ = 0;
  int exitCountdown_ = 0;
  int exitCode_ = kNoMode;
  bool finished_ = false;
};

}  // namespace hextale
