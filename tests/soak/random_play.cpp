/*
 * Brings the sample game to a chosen screen by a replay, then lets a seeded Monkey play on until
 * enough frames have passed or something fails. PlayAtRandom builds a new RandomRun for each play,
 * so no streak or report carries over. The player's onFrame hook brings control back here: in
 * Reach it spots the arrival, in PlayOn it counts and checks the frame through Observe. A failure
 * does not stop the game at once; the loop sees it after the current act.
 */
#include "soak/random_play.h"

#include <fmt/core.h>
#include <malloc.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <utility>

#include "core/engine/common_game.h"
#include "drive/player.h"
#include "drive/steps.h"
#include "game/data/game_tables.h"
#include "game/modes/game_mode_number.h"
#include "platform/headless/headless_platform.h"
#include "soak/monkey.h"
#include "soak/watchdog.h"
#include "support/test_folder.h"

// NOLINTNEXTLINE(bugprone-reserved-identifier): null unless a sanitizer keeps the heap.
extern "C" [[gnu::weak]] size_t __sanitizer_get_current_allocated_bytes();

namespace hextale {
namespace {

// The fourth value tells how often the mode must be entered, once if it is left out: "save" begins
// when its replay comes to kModeSave for the second time.
constexpr StartingPoint kStartingPoints[] = {
    {"logo", "story", kModeLogo},
    {"title", "story", kModeTitle},
    {"message", "new-game", kModePrintMessage},
    {"choice", "story", kModeSelectMessage},
    {"backlog", "story", kModeBackLog},
    {"menu", "config", kModeSystemMenu},
    {"config", "config", kModeConfig},
    {"save", "save-load", kModeSave, 2},
    {"load", "save-load", kModeLoad},
    {"movie", "movie", kModePrintMovie},
    {"transitions", "transitions", kModeSelectMessage, 7},
    {"effects", "effects", kModeSelectMessage, 7},
    {"companions", "town", kModeSelectHeroin},
    {"places", "town", kModeSelectPlace},
    {"extras", "extras", kModeOmake},
    {"picture-albums", "extras", kModeSelectCgChara},
    {"pictures", "extras", kModeSelectCg},
    {"viewer", "extras", kModePrintCg},
    {"scene-albums", "extras", kModeSelectSceneChara},
    {"scenes", "extras", kModeSelectScene},
    {"music", "extras", kModeListenBgm},
    {"catch", "minigames", kModeMiniGame, 1},
    {"swap", "minigames", kModeMiniGame, 2},
    {"scratch", "minigames", kModeMiniGame, 3},
    {"flip", "minigames", kModeMiniGame, 4},
    {"rotate", "minigames", kModeMiniGame, 5},
    {"pairs", "minigames", kModeMiniGame, 6},
    {"pyramid", "minigames", kModeMiniGame, 7},
    {"golf", "minigames", kModeMiniGame, 8},
    {"stage-card", "campaign", kModeStageStart},
    {"battle-talk", "campaign", kModeBattleTalk},
    {"battle", "battle-screens", kModeBattleMap, 3},
    {"goals", "battle-screens", kModeConditionsPopup},
    {"unit-list", "battle-screens", kModeUnitList},
    {"result", "campaign", kModeBattleResult},
    {"destinations", "campaign", kModeDestinationSelect},
    {"headquarters", "campaign", kModeHeadquarters},
    {"deployment", "campaign", kModeDeployment},
    {"second-battle", "campaign", kModeStageStart, 2},
};

/// Random input leaves every screen, and moves every battle on, long before this.
constexpr int kMostFramesInOnePlace = 4000;

constexpr int64_t kMegabyte = 1 << 20;
/// Room for the pictures and sounds of all screens, which are loaded as they are first needed.
constexpr int64_t kMostHeap = 150 * kMegabyte;
/// What a closed game may leave behind: the font library's own tables.
constexpr int64_t kMostHeapLeftBehind = 2 * kMegabyte;

// The weak symbol's address is null when nothing defines it. Without a sanitizer, malloc's blocks
// in use and the large ones that it maps separately are two sums, so both are added.
int64_t MeasureHeap() {
  if (__sanitizer_get_current_allocated_bytes) return __sanitizer_get_current_allocated_bytes();
  const auto heap = mallinfo2();
  return heap.uordblks + heap.hblkhd;
}

/// Counts for how long a value has stayed the same.
template <typename T>
class Streak {
 public:
  // Returns 1 when the value is new: 5, 5, 7, 5 gives 1, 2, 1, 1. A first value equal to T{} also
  // gives 1, as the length starts at 0.
  int Add(T value) {
    length_ = std::exchange(value_, value) == value ? length_ + 1 : 1;
    return length_;
  }

 private:
  T value_{};
  int length_ = 0;
};

class RandomRun {
 public:
  explicit RandomRun(int frames) : wantedFrames_(frames) {
    platform_.onBox = [this](const std::string& box) { Fail("box: " + box); };
  }

  PlayReport Play(const StartingPoint& start, uint32_t seed) {
    folder_.AddSample();
    std::filesystem::current_path(folder_.GetRoot());  // Screenshots go away with the folder.
    const int64_t heapBefore = MeasureHeap();
    {
      // The block ends the player's life before the heap is measured again, so that only what
      // outlives the game counts as left behind.
      Player player;
      Reach(player, start);
      PlayOn(player, seed);
    }
    const int64_t leftBehind = MeasureHeap() - heapBefore;
    if (leftBehind > kMostHeapLeftBehind) Fail(fmt::format("{} bytes stay behind", leftBehind));
    // The folder is removed with this run, so the process must not stay in it.
    std::filesystem::current_path(GetBuildFolder());
    return report_;
  }

 private:
  void Fail(std::string_view reason) {
    // The first reason stays, since the checks go on with each frame and would overwrite it with
    // later ones.
    if (!report_.failure.empty()) return;
    report_.failure = fmt::format("frame {}: {}", report_.frames, reason);
  }

  void Reach(Player& player, const StartingPoint& start) {
    struct Arrival {};
    Streak<int> mode;
    int visits = 0;
    player.onFrame = [&] {
      watchdog_.Feed();
      const int current = player.GetGame().GetCurrentMode();
      // Add must come first to see every frame. A visit counts on its first frame only, however
      // long the screen then stays.
      if (mode.Add(current) == 1 && current == start.mode && ++visits == start.visit) {
        throw Arrival{};
      }
    };
    try {
      std::ostringstream printed;
      const auto path = fmt::format("{}/replays/{}.steps", GetBuildFolder(), start.replay);
      // RunSteps runs before Fail is called, so Arrival, thrown from the hook in the middle of the
      // replay, skips Fail. A replay that ends without it makes a failure, and PlayOn then plays
      // nothing.
      Fail("the replay does not reach the screen " + RunSteps(player, path, printed));
    } catch (const Arrival&) {
    }
    // The hook refers to mode and visits, which end with this method.
    player.onFrame = nullptr;
  }

  void PlayOn(Player& player, uint32_t seed) {
    Monkey monkey(player, seed);
    player.onFrame = [&] { Observe(player.GetGame().GetCurrentMode()); };
    while (report_.frames < wantedFrames_ && report_.failure.empty()) {
      if (!player.IsRunning()) {
        player.Restart();
        ++report_.restarts;
        if (!player.IsRunning()) return Fail("the game does not start again");
      }
      monkey.Act();
    }
  }

  void Observe(int mode) {
    watchdog_.Feed();
    ++report_.frames;
    ++report_.framesByMode[mode];
    if (mode_.Add(mode) > kMostFramesInOnePlace) Fail(fmt::format("mode {} is never left", mode));
    // A battle that is stuck may still open its menus.
    if (mode == kModeBattleMap && phase_.Add(Tables().system.phase) > kMostFramesInOnePlace) {
      Fail("the battle does not go on");
    }
    // With 200 wanted frames, 1 to 100 count as early and the rest as late, along with those by
    // which the last act overshoots.
    int64_t& peak = report_.frames <= wantedFrames_ / 2 ? report_.earlyHeap : report_.lateHeap;
    peak = std::max(peak, MeasureHeap());
    if (peak > kMostHeap) Fail(fmt::format("the heap has grown to {} bytes", peak));
  }

  const int wantedFrames_;
  const Watchdog watchdog_;
  const TestFolder folder_;
  HeadlessPlatform platform_{folder_.GetRoot()};
  PlayReport report_;
  Streak<int> mode_;
  // Fed on the battle map alone, so a visit to a menu neither lengthens nor ends the streak.
  Streak<BattlePhase> phase_;
};

}  // namespace

std::span<const StartingPoint> GetStartingPoints() { return kStartingPoints; }

const StartingPoint* FindStartingPoint(std::string_view name) {
  const auto* found = std::ranges::find(kStartingPoints, name, &StartingPoint::name);
  return found == std::end(kStartingPoints) ? nullptr : found;
}

PlayReport PlayAtRandom(const StartingPoint& start, uint32_t seed, int frames) {
  return RandomRun(frames).Play(start, seed);
}

}  // namespace hextale
