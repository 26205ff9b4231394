#pragma once

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/bytes.h"
#include "base/color.h"
#include "base/geometry.h"
#include "core/engine/config_type.h"
#include "core/engine/game_hooks.h"
#include "core/engine/mode_number.h"
#include "core/engine/sound_memory.h"
#include "core/engine/story_state.h"
#include "core/script/script_callback.h"
#include "input/input_context.h"
#include "media/layers/effect_layers.h"
#include "settings/settings_view.h"
#include "widgets/button_code.h"

namespace hextale {

class BossComingScreen;
class CBackingStore;
class CBackScript;
class CBgmPlayer;
class CButton;
class CCommonGame;
class CDisplay;
class CEffectLayersFront;
class CFont;
class CGraphicsSystem;
class CLoadMeter;
class CModeBase;
class CMoviePlayer;
enum CodecLevel : int;
class CPicture;
class CSceneVoiceList;
class CScriptVM;
class CSoundBuffer;
class CSoundDevice;
class CStringTable;
class CSystemFile;
class CTextPrinter;
class CUpDownButtons;
class NestedLevelHost;
class SubModeTable;
class Window;
enum class ScriptYieldCode : int32_t;
struct CgItem;
struct Completion;
struct CSaveSlotLayout;
struct FrameTiming;
struct GameStatus;
struct ModeState;
struct ProgressState;
struct SavedGame;
struct SaveState;
struct ScriptState;
struct SoundState;
struct VariableState;
struct WidgetState;
struct WindowEvent;
struct WindowState;

/// Makes one of the engine's screens; null for a number that has none.
using ModeFactory = std::unique_ptr<CModeBase> (*)(int mode, CCommonGame& game);

/// The engine's game object. It owns every service and every screen, runs the frames, and is what
/// screens and scripts talk to. Each section below is defined in the source file that it names,
/// and the larger ones keep their state in a struct of their own. A game derives from it and fills
/// in the hooks of GameHooks.
class CCommonGame : public CScriptCallback, public GameHooks {
 public:
  CCommonGame(Window& window, CSystemFile& systemFile, ModeFactory modeFactory,
              EffectFactory effectFactory = nullptr);
  ~CCommonGame() override;

  // ---- Construction and what the game owns (common_game.cpp) ----

  const CSettingsView& GetSettings() const { return settings_; }
  CSystemFile& GetSystemFile() { return systemFile_; }
  Window& GetWindow() { return window_; }
  CInputContext& GetInputContext() { return input_; }
  CMouseState& GetMouseState() { return input_.mouse; }

  /// Two screen-sized pictures that all screens share, one for backgrounds and one for parts.
  CPicture& GetCommonBackPicture() { return *commonBackPicture_; }
  CPicture& GetCommonPartsPicture() { return *commonPartsPicture_; }
  /// The screen before (0) and after (1) a fade or a transition.
  CPicture& GetCapturePicture(int which) { return *capturePictures_[which != 0]; }

  /// Undoes all that a running story may have switched on.
  void ResetToStart();

  /// Brings the system file up to date with the game and writes it.
  void SaveSystemFile();

  // ---- The player's settings (game_config.cpp) ----

  /// Unknown types read as 0 and ignore what is set.
  int GetConfig(ConfigType type) const;
  void SetConfig(ConfigType type, int value);

  // ---- Modes, sub modes and nested levels (game_modes.cpp) ----

  /// Has the factory make the mode, unless it exists or the settings disable it.
  bool CreateMode(int mode);
  /// Stores a mode that the game made itself, under the mode's own number.
  void AddMode(std::unique_ptr<CModeBase> mode);
  bool IsModeDisabled(int mode) const;
  /// Null when there is none.
  CModeBase* GetMode(int mode);
  /// The mode as a class or an interface; null when it is absent or something else.
  template <typename T>
  T* GetModeAs(int mode) {
    return dynamic_cast<T*>(GetMode(mode));
  }

  int GetCurrentMode() const;
  int GetModeOfLevel(int level) const;
  /// Makes the mode current without ending or entering any.
  void SetCurrentMode(int mode);
  /// The mode to which the game switches at the end of this frame.
  int GetNextMode() const;
  void SetNextMode(int mode);
  /// Goes on to the next mode, as the end of a frame does.
  void SwitchMode();
  int GetLastTextMode() const;
  void RememberTextMode(int mode);
  void InitMode(int mode);
  void EndMode(int mode);
  void SetReturnModeOf(int mode, int returnMode);

  SubModeTable& GetSubModeTable();
  /// Ends the sub modes that only `from` has, then initialises those that only `to` has.
  void SwitchSubModes(int from, int to);

  int GetNestingLevel() const;
  /// Runs the mode modally and returns when it calls EndNestedLevel; false when nested too deep.
  /// The caller's mode stays visible unless `printLower` is 0; only 1 also shows the levels below.
  bool BeginNestedLevel(int mode, int printLower = 1);
  /// Does not return, so clean up first. Outside a nested level it does nothing.
  void EndNestedLevel();
  void SetNestedLevelHost(NestedLevelHost* host) { levelHost_ = host; }

  // ---- The frame (game_frame.cpp) ----

  /// One frame: input, steps, drawing, presenting, the script, and a mode switch.
  void RunFrame(int elapsedMs);

  // ---- Pace and lag, in milliseconds (game_timing.cpp) ----

  int GetFrameTime() const;
  int GetInitialFrameTime() const;
  void SetFrameTime(int ms);
  void ResetFrameTime();
  /// From the start of the last frame to the start of this one.
  int GetElapsedTime() const;
  int GetFrameLag() const;
  void ResetFrameLag();
  bool IsFrameSkipOff() const;
  /// Grants up to `request` frames to step now, or as many as allowed for 0. A negative request
  /// forgets the lag and gives -1.
  int TakeSkipFrames(int request);
  int LimitSkipFrames(int request) const;

  // ---- Window, keys and closing (game_window.cpp) ----

  /// Called on the main thread, between two frames.
  void WindowProc(const WindowEvent& event);
  /// Whether the key was pressed for this frame. Codes 26 to 31 also stand for page down, page up,
  /// left, right, up and down.
  bool IsKeyTriggered(int code) const;
  void ClearKeyStates() { input_.keys.Clear(); }
  bool IsSkipMode() const { return skipMode_; }
  void SetSkipMode(bool on) { skipMode_ = on; }
  void ToggleFullScreen();
  void SwitchToFullScreen() { SwitchDisplay(true); }
  void SwitchToWindow() { SwitchDisplay(false); }
  void PostClose();
  /// After this there are no more frames.
  void PrepareQuit();
  bool IsQuitting() const { return quitting_; }
  /// Closes the game from within a script that runs for long, when the player asked for it.
  void OnLongRun() override;

  // ---- Entering the system screens (game_system_screens.cpp) ----

  /// The system screen that a shortcut asks for in this frame, prepared to return to `mode`; or -1.
  int CheckShortcutKeys(int mode);
  /// Prepares all system screens to return to `mode` (0: the last text mode); gives back `result`.
  int EnterSystemScreen(int result, int mode);
  /// Erases the overlays and reduces the screen to the thumbnail that the next save stores.
  void MakeMiniCg();
  Size GetMiniCgSize() const;

  // ---- The effect layers (game_layers.cpp) ----

  CEffectLayersFront& GetEffectLayers() { return *layers_; }
  CPicture& GetLayerPicture(int layer);
  /// Bit n hides layer n, except from the back script.
  void SetLayerOffMask(int mask);
  int GetLayerOffMask() const { return layerOffMask_; }
  void CalcEffectLayers();
  /// Draws only in a frame that is redrawn whole, which it is whenever a layer changes. The upper
  /// pass also finishes the effects that have ended.
  void PrintEffectLayers(LayerPass pass);
  void AdvanceEffectLayers(int frames);
  /// Brings every layer to its end at once.
  void FinishEffectLayers();
  /// Draws a step of the transition `pattern` from capture picture 0 to capture picture 1.
  void PrintTransition(int step, int length, int pattern);
  /// Copies the screen into the layers' own capture, and back.
  void CopyScreenToCapture();
  void RestoreCapture();

  // ---- Text (game_text.cpp) ----

  /// Its substitutions hold the player's current names.
  CFont& GetFont() { return *font_; }
  CTextPrinter& GetTextPrinter() { return *textPrinter_; }

  // ---- Script variables (game_variables.cpp) ----

  /// Outside 0..999, a number with bit 15 set gives its low 15 bits, so -1 gives 32767.
  int32_t GetVar(int number) const override;
  /// For a variable that a setting may have left unnamed: -1 gives 0.
  int32_t GetVarOrZero(int number) const;
  int32_t GetSystemVar(int number) override;
  /// Ignores a number outside 0..999.
  void SetVar(int number, int32_t value) override;
  /// -1, after a box, when there is no such variable.
  int GetVariableIndex(std::string_view name) const;
  /// The variable `date`. A date is its month times 100, plus its day.
  int GetGameDate() const;
  /// In the year of the variable `year`; 0 is Sunday.
  int GetDayOfWeek(int date) const;
  bool IsHoliday(int date) const;
  void SetListenBgmVariables(int mode, int number);

  // ---- Running the story's scripts (game_script.cpp) ----

  /// Starts the system script over on cleared story variables, with `variable` set to `value`.
  void StartNewGame(bool stopMusic = false, int variable = -1, int32_t value = 0);
  /// The script stops at each message, wait, choice and command until a screen sets it running.
  void SetScriptRunning(bool running);
  bool IsScriptRunning() const;
  /// After a choice: moves the script to the case of that value, counted from 1.
  void JumpToCase(int value);
  CScriptVM& GetCurrentScriptVM();
  int GetScriptLevel() const;
  /// The current script's cell in the script list.
  int GetScriptNumber() const;
  const CStringTable& GetScriptList() const;
  /// The number that scripts use for that name, or -1.
  int FindCommandNumber(std::string_view name) const;
  int FindFunctionNumber(std::string_view name) const;
  /// Has the command open that mode instead of going to GameCommand.
  bool RegisterCommandMode(int mode, std::string_view command);
  void Command(int number, ScriptArguments arguments) override;
  void Function(int number, ScriptArguments arguments) override;

  bool IsSkipRun() const { return story_.skipRun.running; }
  /// Whether a skip run is on that leaves pictures and music out.
  bool IsSkipDrawing() const { return IsSkipRun() && story_.skipRun.skipsDrawing; }
  void StopSkipRun() { story_.skipRun.running = false; }

  // ---- System commands (game_system_commands.cpp, game_picture_commands.cpp) ----

  void SystemCommand(SystemCommandCode code, ScriptArguments operands,
                     std::string_view text) override;
  void CmdSelect(const ScriptChoice& choice) override;

  /// Keeps the screen, without overlays, as capture picture 0.
  void CaptureScreenPicture();
  /// Draws a step of the transition that the script started last.
  void PrintScriptTransition(int step);

  // What the commands have set.
  int GetTransitionType() const { return story_.transitionPattern; }
  int GetTransitionLength() const { return story_.transitionLength; }
  int GetMessageNumber() const { return story_.messageNumber; }
  int GetScriptAutoMode() const { return story_.overrides.autoMode; }
  int GetConfigMask() const { return story_.overrides.configMask; }
  /// From 1; 0 leaves the speed to the player.
  int GetForcedMessageSpeed() const { return story_.overrides.messageSpeed; }
  /// The lock on clicks.
  bool GetAutoLock() const { return story_.overrides.clickLock != 0; }
  bool GetSkipLock() const { return story_.overrides.skipLock != 0; }
  bool GetKeyLock() const { return story_.overrides.keyLock != 0; }

  // ---- The script behind a screen (back_script.cpp) ----

  /// While it is active, waits and transitions are the back script's and not the story's.
  void SetBackScriptActive(bool active) { backScriptActive_ = active; }
  bool IsBackScriptActive() const { return backScriptActive_; }
  /// Also runs its first step.
  bool LoadBackScript(std::string_view name);
  void RestartBackScript();
  /// True once the script has ended, unless it loops.
  bool StepBackScript(bool loop);
  void PrintBackScript();

  // ---- What the player has read and seen (game_progress.cpp) ----

  /// The script -1 is the current one.
  void SetMessageRead(int message, int script = -1);
  bool IsMessageRead(int message, int script = -1) const;

  // There is one CG list for each character; lists and items count from 0.
  int GetCgCharaCount() const;
  int GetCgCount(int list) const;
  /// Without a name when there is no such item.
  CgItem GetCgListItem(int list, int item) const;
  bool IsCgSeen(int list, int item) const;
  int GetCgPercent() const;
  int GetCgCharaPercent(int list) const;
  /// Move the chosen CG on to a seen one, round the chosen character's list, and give its number.
  int SelectNextSeenCg() { return SelectSeenCg(1); }
  int SelectPrevSeenCg() { return SelectSeenCg(-1); }
  /// What the galleries have chosen; they hand it on to one another here.
  GalleryChoice& GetGalleryChoice() { return gallery_; }

  /// Counts only once per run.
  void CountTitleVisit();
  int GetTitleVisitCount() const;
  void ClearTitleVisitCount();
  /// Movies count from 1; empty when there is no such movie.
  std::string_view GetMovieFileName(int number) const;

  // ---- Scenes and their replay (game_scenes.cpp) ----

  const CSceneVoiceList& GetSceneVoiceList() const;
  // There is one group of scenes for each character; both count from 0.
  int GetSceneCharaCount() const;
  int GetSceneCount(int group) const;
  int GetMarkedSceneCount(int group) const;
  bool IsSceneMarked(int group, int scene) const;
  /// Whether all its required parts were played.
  bool IsSceneSeen(int group, int scene) const;
  int GetScenePercent() const;
  int GetSceneCharaPercent(int group) const;

  bool IsSceneReplay() const { return story_.sceneReplay; }
  void SetSceneReplay(bool replay) { story_.sceneReplay = replay; }
  /// Sets the script running on the gallery's chosen scene; false after a box.
  bool StartSceneReplay();

  // ---- Between the story's screens (game_story.cpp) ----

  bool IsSystemScriptMode() const { return story_.systemScriptMode; }
  void SetSystemScriptMode(bool on) { story_.systemScriptMode = on; }
  /// Auto mode as the script sets it; the player's own is kConfigAutoMode, which follows.
  void SetAutoMode(int mode);
  bool IsSkipUnread() const { return GetConfig(kConfigSkipUnread) != 0; }
  void ShowMessageWindow(bool visible);
  void AddBacklogLine(std::string_view text, Rgb color = {255, 255, 255});
  /// `back` is 1 for the newest line.
  void SetBacklogLineColor(int back, Rgb color);
  /// Initialises the current mode's sub modes, as after a load.
  void InitExtSubModes();

  /// Whether one of that mode's hidden areas was clicked; its mini game is then the chosen one.
  bool CheckMiniGameArea(int mode);
  bool IsBossComing() const { return bossComing_; }
  void SetBossComing(bool on) { bossComing_ = on; }
  std::string MakeLogFileName() const;

  // ---- Message window, cursors and overlay buttons (game_widgets.cpp) ----

  /// Whether the script wants the message window.
  bool IsMessageWindowShown() const { return story_.window.shown; }
  void SetMessageWindowShown(bool shown) { story_.window.shown = shown; }
  /// Draws the window if it is shown. The caller has the area presented.
  void PrintMessageWindow(bool withName, Point offset = {});
  void PrintMessageWindowAlways(bool withName, Point offset = {});
  bool IsInMessageWindow(Point point) const;

  // These hold for the current frame, at whose end the overlays are drawn.
  /// The cursor of a page in the message window.
  void ShowMessageCursor();
  /// The cursor of a full-screen page.
  void SetMessageCursor(Point textEnd);
  void RequestOptionButton();
  void RequestSceneButton();
  /// Animates the mouse pointer faster, as a hint that there is something under it.
  void RequestFastMouse();

  // A button that has decided goes on doing so until it is reset.
  ButtonCode CheckOptionButton();
  ButtonCode CheckSceneButton();
  void ResetOptionButton();
  void ResetSceneButton();

  /// Holds what the overlays cover.
  CBackingStore& GetBackingStore() { return *backingStore_; }
  /// Takes the pointer, the cursor and the buttons off the screen.
  void EraseOverlays();
  /// Forgets what they covered, for when the screen is painted over anyway.
  void DiscardOverlays();
  void RestoreMouseBackground();

  // The player's choice of a design, kept in the system file, and the script's.
  int GetWindowDesignCount() const;
  int GetConfigWindowNumber() const;
  void SetConfigWindowNumber(int number);
  void SetConfigCursorNumber(int number);
  void SetConfigMouseNumber(int number);
  int GetScriptWindowNumber() const;
  int GetScriptCursorNumber() const;
  int GetScriptMouseNumber() const;
  void SetScriptWindowNumber(int number);
  void SetScriptCursorNumber(int number);
  void SetScriptMouseNumber(int number);
  void ResetScriptDesignNumbers();

  /// A game may keep buttons that its screens use in place of their own.
  virtual CButton* GetSharedBackButton() { return nullptr; }
  virtual CUpDownButtons* GetSharedUpDownButtons() { return nullptr; }

  // ---- Sound effects and system sounds (game_sound.cpp) ----
  // A sound that is missing, damaged or not in its list plays nothing, without a message.

  CSoundDevice& GetSoundDevice();
  /// The script's command: effect (-1 stops), channel, volume offset, loop, position, move.
  void CmdSound(std::span<const int32_t> operands);
  /// Plays what the channel remembers; false when that does not load.
  bool PlaySoundChannel(int channel);
  /// A sound of `plm\systemse.xtx`, from 0; -1 repeats whatever was last loaded on demand.
  bool PlaySystemSound(int number, bool asVoice = false);
  /// Like PlaySystemSound, but 4 stands for 2.
  bool PlaySystemSe(int number);
  /// A system sound as settings give it: from 1, with 0 or less for none.
  bool PlaySettingSound(int setting);
  bool PlaySystemSoundFile(std::string_view name, int volumeOffset = 0);
  bool PlaySystemVoice(std::string_view name);
  /// A note of the scale of C, from 0.
  bool PlayNoteSound(int note);
  /// Replays a voice from its pack, apart from any message.
  bool PlayVoice(std::string_view name);
  /// Stops the effects and voices; those that loop can be resumed.
  void StopAllSounds();
  void ResumeLoopedSounds();
  /// What a save keeps of the sounds. Restoring it starts or stops the music; the looped sounds
  /// wait for ResumeLoopedSounds.
  const SoundMemory& GetSoundMemory() const;
  void RestoreSoundMemory(const SoundMemory& memory);
  /// Makes a changed voice volume the master volume, unless IsDirectSoundVolume. False for silence.
  bool ApplyVolume(ConfigType configType);
  bool IsDirectSoundVolume() const;

  // ---- Voices (game_voice.cpp) ----

  /// The file of the next CmdVoice, whose operands are like those of CmdSound.
  void SetVoiceFileName(std::string_view name) override;
  void CmdVoice(std::span<const int32_t> operands);
  bool PlayVoiceChannel(int channel);
  /// The buffer of voice channel 0.
  CSoundBuffer& GetVoiceBuffer();
  const CStringTable& GetCharaNameList() const;
  /// The pair of that list which begins with the same two letters, or -1.
  int FindCharacterByVoice(std::string_view name) const;
  bool IsVoiceMuted(std::string_view name);
  bool IsCharaVoiceOn(int index) const;
  void SetCharaVoiceOn(int index, bool on);
  bool IsCharaVoiceHeard(int character) const;
  bool HasMessageVoice() const;
  void ClearMessageVoice();
  /// Of the current message's voice, in milliseconds.
  int GetVoiceLength() const;
  /// Whether that time is still running, even if the voice is muted.
  bool IsVoicePlaying() const;

  // ---- Music (game_music.cpp) ----
  // Numbers are pairs of `spt\bgmlist.xtx`, from 0. No loop count means for ever, and fades last
  // ticks of 100 ms, with -1 for the default.

  CBgmPlayer& GetBgmPlayer();
  /// The script's command: number from 1, loops, volume offset, fade-in, fade-out. In place of the
  /// number, -1 stops over a fade-out and -2 changes the volume offset.
  void CmdMusic(std::span<const int32_t> operands);
  void PlayBgm(int number, int loops = 0, int volumeOffset = kNoVolumeOffset, int fadeIn = -1,
               int fadeOut = -1);
  bool PlayBgmFile(std::string_view name, int loops = 0, int volumeOffset = kNoVolumeOffset,
                   int fadeIn = -1, int fadeOut = -1);
  void StopBgm(int fadeOut = -1);
  /// kNoMusic when none plays.
  int GetCurrentBgm() const;
  int GetBgmCount() const;
  std::string_view GetBgmFileName(int number) const;
  std::string_view GetBgmTitle(int number) const;
  int FindBgmNumber(std::string_view fileName) const;
  bool IsMusicHeard(int number) const;

  // ---- Movies (game_movie.cpp) ----

  CMoviePlayer& GetMoviePlayer();
  /// The CodecLevel of this machine, found out at the first call.
  CodecLevel GetCodecLevel();
  /// In place of the check, as when the player asks for the codec error screen; kCodecUntested
  /// has the next call check again.
  void SetCodecLevel(CodecLevel level);

  // ---- Saving and loading (game_save.cpp, game_load.cpp) ----

  /// Notes where the scripts and the layers stand, before a screen that may disturb them. A save
  /// is written from this snapshot.
  void StoreSaveSnapshot();
  void RestoreSaveSnapshot();
  /// Has the snapshot restored in this frame, once it has been drawn.
  void RequestSnapshotRestore();
  /// The mode in which the next save is to resume.
  void SetSavedTextMode(int mode);
  /// The heroine who was last in front on her screen, which saves keep.
  int GetHeroineNumber() const;
  void SetHeroineNumber(int number);

  const CSaveSlotLayout& GetSaveSlotLayout() const;
  int32_t GetDataVersion() const;
  /// The most bytes that a save file of this game can hold.
  int64_t GetMaxSaveFileSize() const;
  /// Nothing when the game's class cannot write its extension.
  std::optional<SavedGame> WriteSavedGame();
  /// Whether all of a save makes sense to this game. Changes nothing.
  bool CanResume(const SavedGame& save);
  /// Takes only what CanResume accepts. Its mode becomes current, and ResumeAfterLoad enters it.
  void ReadSavedGame(const SavedGame& save);
  void ResumeAfterLoad();

 protected:
  /// A derived class whose screens borrow from it calls this first in its destructor.
  void DestroyModes();

 private:
  // common_game.cpp
  void StorePlayerState();

  // game_modes.cpp
  void ReadClassDisableFlags();
  void EndSubModes(int from, int to);
  void StartSubModes(int from, int to);
  void CalcSubModes();
  void PrintSubModes();
  void PrintLowerLevels();

  // game_frame.cpp
  void BeginFrame(int elapsedMs);
  void CalcFrame(CModeBase* mode);
  void PrintFrame(CModeBase* mode);
  void PresentFrame();
  void EndFrame();

  // game_timing.cpp
  void UpdateFrameLag(int elapsedMs);

  // game_window.cpp
  void PollMouse();
  void OnKeyDown(const WindowEvent& event);
  void OnCommandKey(int key);
  bool ClosesByKey(int key) const;
  /// False when the game stays open, as it may on the player's close but never on the system's.
  bool OnClose(bool bySystem);
  void SwitchDisplay(bool fullScreen);

  // game_system_screens.cpp
  void PrepareSystemScreens(int mode);

  // game_layers.cpp
  void CreateEffectLayers(EffectFactory factory);

  // game_text.cpp
  void CreateFont();
  void StorePlayerNames();

  // game_variables.cpp
  void CreateVariables();
  void LookUpSystemVariables();
  void ClearStoryVariables();
  void StoreGlobalVariables();

  // game_script.cpp
  void CreateScripts();
  void RunScriptFrame();
  void ActOnYield(ScriptYieldCode yield);
  void HaltScript();
  void EndGame();
  void CmdCallScript(SystemCommandCode code, std::string_view name);
  void StartSkipRun(bool stopsAtUnread);
  void EndSkipRun() { story_.skipRun = {}; }

  // game_system_commands.cpp
  void CmdSetOption(SystemCommandCode code, int32_t value);
  void CmdPrintMessage(SystemCommandCode code, int number, std::string_view text);
  void CmdWait(int frames);
  void CmdSetMessageNumber(ScriptArguments operands);
  void CmdSetMessageNumberEx(ScriptArguments operands);
  bool StopsSkipRun(int message) const;
  void ApplyPendingWindowState();
  void RequestMessageScreen();

  // game_picture_commands.cpp
  void SetLayerEnabled(int layer, bool enabled);
  void CmdPrepareTransition();
  void CmdTransition(int pattern, int length);
  void CmdStartEffect(ScriptArguments operands);
  void CmdLoadLayerPicture(int layer, std::string_view name);
  void CmdSetLayerRects(ScriptArguments operands);

  // game_progress.cpp
  void SetMessageReadFlag(int message);
  bool MayMarkAsSeen(bool evenWhenSkipped) const;
  void CmdSetCgFlag(int list, int item);
  void CmdSetFilmFlag(int label);
  int SelectSeenCg(int step);
  Completion CountSeenCgs(int list) const;

  // game_scenes.cpp
  Completion CountSeenScenes(int group) const;
  bool NextReplayScene();
  bool EnterReplayPart(int part);
  void EndSceneReplay();

  // game_story.cpp
  void ToggleBossComing();

  // game_widgets.cpp
  void CreateWidgets();
  bool HasOptionButton() const;
  void ClearOverlayRequests();
  void ClearOverlays();
  void PrintOverlays();
  void ApplyDesigns();

  // game_sound.cpp, game_voice.cpp, game_music.cpp
  void ForgetLoopedSounds();
  void RecordVoice(int channel, bool isSkipping);
  void CountVoiceWait(int elapsedMs);
  void RememberBgm(int number, int loops);
  void SwitchBgm(bool on);

  // game_save.cpp
  void CreateSaveState();
  void RestoreSnapshotIfRequested();
  void WriteGameStatus(GameStatus& status);
  void WriteMessage(SavedGame& save);

  // game_load.cpp
  bool AreExtensionsSound(const SavedGame& save) const;
  void ReadGameStatus(const GameStatus& status);
  void ReadLayers(const SavedGame& save);
  void ReadMessage(const SavedGame& save);

  // Members are built in this order and destroyed in reverse, so each may borrow those above it.
  Window& window_;
  CSystemFile& systemFile_;
  const CSettingsView settings_;

  // Input and pace
  CInputContext input_;
  std::unique_ptr<WindowState> windowState_;
  std::unique_ptr<FrameTiming> timing_;
  bool skipMode_ = false;
  bool quitting_ = false;

  // Pictures and layers
  std::unique_ptr<CGraphicsSystem> graphics_;
  std::unique_ptr<CBackingStore> backingStore_;
  std::vector<Pixel> miniCg_;  ///< Black until the first MakeMiniCg.
  std::unique_ptr<CDisplay> display_;
  std::unique_ptr<CPicture> commonBackPicture_;
  std::unique_ptr<CPicture> commonPartsPicture_;
  std::array<std::unique_ptr<CPicture>, 2> capturePictures_;
  std::unique_ptr<CEffectLayersFront> layers_;
  int layerOffMask_ = 0;
  std::unique_ptr<CLoadMeter> loadMeter_;  ///< Only when the settings ask for it.

  // Scripts and story
  std::unique_ptr<VariableState> variables_;
  std::unique_ptr<ScriptState> scripts_;
  std::unique_ptr<CBackScript> backScript_;
  bool backScriptActive_ = false;
  StoryState story_;
  std::unique_ptr<ProgressState> progress_;
  GalleryChoice gallery_;
  std::unique_ptr<BossComingScreen> bossComingScreen_;
  bool bossComing_ = false;

  // Sound, text, widgets and saving
  std::unique_ptr<SoundState> sound_;
  std::unique_ptr<CFont> font_;
  std::unique_ptr<CTextPrinter> textPrinter_;
  std::unique_ptr<WidgetState> widgets_;
  std::unique_ptr<SaveState> saving_;

  // Modes
  ModeFactory modeFactory_;
  NestedLevelHost* levelHost_ = nullptr;
  std::unique_ptr<ModeState> modes_;
};

}  // namespace hextale
