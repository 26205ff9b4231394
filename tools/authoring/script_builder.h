#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "authoring/script_assembler.h"
#include "base/geometry.h"

namespace hextale {

/// Writes a script top to bottom. Texts are UTF-8, with '\n' between lines:
///
///     script.ShowPicture(0, "bg_harbour").Say("Mira", "Shall we sail?", "mi001");
///     script.Choose({.options = {{"Yes", [&] { script.Add(trust, 1); }}, {"Not yet"}}});
///     script.If(trust > 0, [&] { script.CallScript("voyage"); }).EndSubScript();
class ScriptBuilder {
 public:
  /// Adds the records of a block to the same builder. May be empty.
  using Body = std::function<void()>;
  using Values = std::vector<int32_t>;

  struct Option {
    std::string text;
    Body body;
  };
  struct Choice {
    std::vector<std::string> question;  ///< Rows above the options.
    std::vector<Option> options;
    int timeLimit = 0;      ///< Milliseconds, or minus the number of the variable that has them.
    int timeOutOption = 0;  ///< From 1. With 0, `onTimeOut` runs instead.
    Body onTimeOut;
  };
  struct MusicOptions {
    int loops = 0;
    int volumeOffset = -9999;  ///< None.
    int fadeIn = -1;           ///< In tenths of a second; -1 is the game's default.
    int fadeOut = -1;
  };
  struct SoundOptions {
    int channel = 0;
    int volumeOffset = 0;
    bool loop = false;
  };

  // Text. Messages and choices are numbered in the order in which they are added.
  ScriptBuilder& Say(std::string_view name, std::string_view text, std::string_view voice = {});
  /// A window page without a name line, for a game with `autoNameWindowFlag`.
  ScriptBuilder& Narrate(std::string_view text);
  ScriptBuilder& FullPage(std::string_view text, std::string_view voice = {});
  /// Adds lines to the page before.
  ScriptBuilder& Continue(std::string_view text, std::string_view voice = {});
  ScriptBuilder& Choose(const Choice& choice);
  ScriptBuilder& Wait(int frames);

  // Pictures. The first two letters of a picture's name are its folder.
  ScriptBuilder& LoadPicture(int layer, std::string_view name);
  /// Loads the picture and displays it as it is.
  ScriptBuilder& ShowPicture(int layer, std::string_view name);
  /// The same, at a place of the screen.
  ScriptBuilder& ShowPicture(int layer, std::string_view name, Rect place);
  ScriptBuilder& SetLayerRects(int layer, Rect from, Rect to);
  ScriptBuilder& StartEffect(int layer, int effect, const Values& parameters = {});
  ScriptBuilder& ResetLayer(int layer) { return System(SystemCommandCode::kResetLayer, {layer}); }
  ScriptBuilder& ResetLayers() { return System(SystemCommandCode::kResetLayers); }
  /// Goes from the screen as it is to what `change` makes of the layers.
  ScriptBuilder& Transition(int pattern, int frames, const Body& change);
  /// Unlocks a picture of the gallery; both numbers count from 1.
  ScriptBuilder& MarkCg(int list, int item);

  // Sound. Music counts from 1, sound effects from 0.
  ScriptBuilder& PlayMusic(int music) { return PlayMusic(music, {}); }
  ScriptBuilder& PlayMusic(int music, MusicOptions options);
  ScriptBuilder& StopMusic(int fadeOut = -1);
  ScriptBuilder& PlaySound(int sound) { return PlaySound(sound, {}); }
  ScriptBuilder& PlaySound(int sound, SoundOptions options);
  ScriptBuilder& StopSound(int channel = 0);
  ScriptBuilder& PlayVoice(std::string_view name, SoundOptions options);
  ScriptBuilder& StopVoice(int channel = 0);

  /// Any system command that takes numbers: `System(SystemCommandCode::kSetKeyLock, {1})`.
  ScriptBuilder& System(SystemCommandCode code, const Values& values = {});
  /// The debug text and the two debug titles.
  ScriptBuilder& DebugText(SystemCommandCode code, std::string_view text);
  /// The script waits after a command until a screen resumes it.
  ScriptBuilder& Command(int number, const std::vector<ScriptExpr>& arguments = {});
  ScriptBuilder& Function(int number, const std::vector<ScriptExpr>& arguments = {});

  // Variables.
  ScriptBuilder& Evaluate(const ScriptExpr& expression);
  ScriptBuilder& Set(const ScriptVar& variable, const ScriptExpr& value);
  ScriptBuilder& Add(const ScriptVar& variable, const ScriptExpr& value);

  // Flow. A condition holds when it is above 0.
  ScriptBuilder& If(const ScriptExpr& condition, const Body& body);
  ScriptBuilder& ElseIf(const ScriptExpr& condition, const Body& body);
  ScriptBuilder& Else(const Body& body);
  ScriptBuilder& While(const ScriptExpr& condition, const Body& body);
  ScriptBuilder& Label(std::string_view name);
  ScriptBuilder& Jump(std::string_view label);
  /// Defines a subroutine, which the flow steps over.
  ScriptBuilder& Subroutine(std::string_view name, const Body& body);
  ScriptBuilder& Call(std::string_view subroutine);
  /// A part that the scene gallery can replay once it was played. Gives its label, from 1.
  int Scene(const Body& body);
  ScriptBuilder& CallScript(std::string_view name);
  ScriptBuilder& JumpToScript(std::string_view name);
  /// Returns to the calling script; also the end of a back script.
  ScriptBuilder& EndSubScript() { return Control(ScriptControlCode::kEndOfSubScript); }
  /// Starts the system script over.
  ScriptBuilder& EndScript() { return Control(ScriptControlCode::kEndOfScript); }
  /// Goes to the title.
  ScriptBuilder& EndGame() { return Control(ScriptControlCode::kEndOfGame); }
  ScriptBuilder& Control(ScriptControlCode code, const Values& operands = {});

  ScriptAssembler& GetAssembler() { return assembler_; }
  Bytes Build(ScriptKeys keys = {}) const { return assembler_.Build(keys); }

 private:
  ScriptBuilder& Message(SystemCommandCode code, std::string_view text, std::string_view voice);
  ScriptBuilder& Invoke(ScriptRecordKind kind, int number,
                        const std::vector<ScriptExpr>& arguments);
  ScriptBuilder& Block(const Body& body);
  void Case(int value, const Body& body);

  ScriptAssembler assembler_;
  int messageCount_ = 0;
  int choiceCount_ = 0;
};

}  // namespace hextale
