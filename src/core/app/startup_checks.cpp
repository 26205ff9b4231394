/*
 * Decides whether the game can run on this machine, and derives the window's size and title from
 * the settings. Each shortcoming that CheckMachine finds goes through Complain, which starts from
 * a built-in Complaint and lets the settings replace its text, title and severity. CheckMachine
 * and the code that opens the window both take the size from GetWindowSize, so the size that is
 * checked is the size that is asked for.
 */
#include "core/app/startup_checks.h"

#include <fmt/core.h>

#include <initializer_list>

#include "base/text.h"
#include "media/graphics/screen.h"
#include "platform/platform.h"
#include "settings/settings_view.h"

namespace hextale {
namespace {

/// What the player is told about one shortcoming, unless the settings that begin with `prefix`
/// say otherwise.
struct Complaint {
  // Joined to a suffix to make each key: "bppError" gives "bppErrorMessage", "bppErrorTitle" and
  // so on.
  std::string_view prefix;
  std::string_view message;
  std::string_view title;
  bool mustAbort;
};

constexpr Complaint kNoMmx{"mmxError",
                           "MMX機能が無いと判断されました\n"
                           "このマシンではプレイできないと思われます\n"
                           "ゲームを中止することをお勧めします",
                           "警告", false};
constexpr Complaint kFewColors{"bppError", "%dbitカラー以上に設定してください", "Error", true};
constexpr Complaint kSmallDesktop{"windowSizeError", "画面サイズを%dx%d以上に設定してください",
                                  "Error", true};

/// Puts the numbers in place of the first "%d"s. The text comes from a file, so it is no format.
std::string FillInNumbers(std::string text, std::initializer_list<int> numbers) {
  // Each number takes the first place still left, so {800, 600} turns "%dx%d" into "800x600".
  // Surplus numbers are dropped and surplus places stay. No CP932 trail byte equals '%', so a
  // match cannot begin inside a two-byte character.
  for (const int number : numbers) {
    const size_t place = text.find("%d");
    if (place != text.npos) text.replace(place, 2, std::to_string(number));
  }
  return text;
}

/// Shows the complaint; true when the program goes on regardless.
bool Complain(const CSettingsView& settings, const Complaint& complaint,
              std::initializer_list<int> numbers = {}) {
  const auto key = [&](const char* name) { return fmt::format("{}{}", complaint.prefix, name); };
  std::string text = settings.GetString(key("Message"), Cp932(complaint.message));
  if (settings.GetFlag(key("MesAddNumFlag"), true)) text = FillInNumbers(text, numbers);
  const bool mustAbort = settings.GetFlag(key("MustAbortFlag"), complaint.mustAbort);
  // The question is whether to stop.
  return !GetPlatform().Ask(text, settings.GetString(key("Title"), Cp932(complaint.title)),
                            mustAbort ? BoxButtons::kOk : BoxButtons::kYesNo);
}

}  // namespace

Size GetWindowSize(const CSettingsView& mainControl) {
  constexpr int kMaxSide = 16384;
  return {mainControl.GetInt("windowSizeX", kScreenWidth, 1, kMaxSide),
          mainControl.GetInt("windowSizeY", kScreenHeight, 1, kMaxSide)};
}

std::string GetWindowTitle(const CSettingsView& mainControl, const CSettingsView& game) {
  const std::string title = mainControl.GetString("windowTitle", Cp932("kvo標準プログラム"));
  const int high = game.GetInt("highVersion");
  const int middle = game.GetInt("middleVersion");
  const int low = game.GetInt("lowVersion");
  const int rule = mainControl.GetInt("addVersionToWindowTitleFlag", 1);
  // Rule 1 leaves out a version that is all zeros; a higher rule shows even that, as 1.00.
  if (rule <= 0 || (rule == 1 && high == 0 && middle == 0 && low == 0)) return title;

  // The stored high part counts from 0. With "Ver" as the message, the parts 0, 2 and 1 end up as
  // "Ver1.21", without a dot between the last two.
  const std::string major =
      fmt::format("{} {}{}", title, mainControl.GetString("versionTitleMessage"), high + 1);
  // Hiding the middle part hides the low one too, whatever its own flag says.
  if (mainControl.GetFlag("middleVersionNotPrintFlag")) return major;
  if (mainControl.GetFlag("lowVersionNotPrintFlag")) return fmt::format("{}.{}", major, middle);
  return fmt::format("{}.{}{}", major, middle, low);
}

bool CheckMachine(const CSettingsView& mainControl) {
  const Desktop desktop = GetPlatform().GetDesktop();
  const int needBpp = mainControl.GetInt("needBpp", 16);
  const Size window = GetWindowSize(mainControl);
  const bool windowFits = desktop.size.w >= window.w && desktop.size.h >= window.h;
  // A box appears only for a check that failed, and the first refusal ends the chain, so no
  // further box follows it.
  return (desktop.hasMmx || Complain(mainControl, kNoMmx)) &&
         (desktop.bitsPerPixel >= needBpp || Complain(mainControl, kFewColors, {needBpp})) &&
         (windowFits || Complain(mainControl, kSmallDesktop, {window.w, window.h}));
}

bool CheckSingleInstance(const CSettingsView& mainControl) {
  // Without the check, the name is not claimed either.
  if (!mainControl.GetFlag("checkMutexFlag", true)) return true;
  if (GetPlatform().ClaimInstanceName(
          mainControl.GetString("mutexName", "KVOCommonGameByTobrik"))) {
    return true;
  }
  ShowBox(mainControl.GetString("mutexErrorMessage", Cp932("二重起動はできません")),
          mainControl.GetString("mutexErrorTitle", "Error"));
  return false;
}

}  // namespace hextale
