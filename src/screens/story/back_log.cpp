/*
 * Shows a page of the stored history and turns the wheel, keys and clicks into scrolling, replayed
 * voices or leaving. The constructor reads the layout and puts the opening lines into the history;
 * Init moves the view to the newest page, after which Calc handles input and Print draws. They
 * share topLine_, the index of the first line shown, which Init and Scroll keep between 0 and
 * GetLastTopLine().
 */
#include "screens/story/back_log.h"

#include <fmt/core.h>

#include <algorithm>

#include "base/text.h"
#include "core/engine/common_game.h"
#include "media/graphics/picture_caches.h"
#include "media/graphics/screen.h"
#include "media/graphics/screen_filters.h"
#include "widgets/drawing.h"

namespace hextale {
namespace {

/// The title and the up arrow stand in the rows above the lines.
constexpr int kHeadRows = 3;
/// So that the turn of the wheel that opened the screen does not scroll it too.
constexpr int kInputDelayFrames = 2;
constexpr int kMaxFirstMessageParts = 511;
constexpr AnimeSetup kDefaultAnime{.patterns = 2, .speed = 10, .type = kAnimeFadeLoop};

/// As CCommonGame::IsKeyTriggered knows them.
enum NavigationKey { kPageDown = 26, kPageUp, kLeft, kRight };

/// Red, green and blue, each of which defaults to the one before it.
Rgb ReadChainedRgb(const CSettingsView& settings, const std::string& prefix, int fallback) {
  // A lone red value gives a grey: with R set to 50 and no G or B, the result is 50, 50, 50.
  const int red = settings.GetInt(prefix + "R", fallback);
  const int green = settings.GetInt(prefix + "G", red);
  return {red, green, settings.GetInt(prefix + "B", green)};
}

}  // namespace

BackLog::BackLog(CCommonGame& game)
    : CModeBase(game, kModeBackLog), printer_(game.GetTextPrinter()) {
  LoadSettings("BackLog");
  ReadFadeSettings();
  ReadBackScriptSettings();
  background_ = settings_.GetInt("bgMode", HasBackScript() ? kBackScript : kColor);
  style_.size = settings_.GetInt("fontSize", 24);
  style_.spacing = settings_.GetInt("space", 0);
  origin_ = settings_.GetPoint("print*", {110, 32});
  lineHeight_ = settings_.GetInt("nextY", style_.size);
  pageLines_ = settings_.GetInt("printLines", 15, 1, BackLogRing::kCapacity);
  // The signs are placed by style_, origin_, lineHeight_ and pageLines_, so those have to be read
  // first. With 15 lines, the text fills rows 3 to 17 and the down arrow stands in row 18.
  upArrow_ = ReadArrow("up", kHeadRows - 1, "#水▲");
  downArrow_ = ReadArrow("down", kHeadRows + pageLines_, "#水▼");
  voiceIcon_ = ReadVoiceIcon();

  // These two lines mean that the history is not empty even before the story adds any. They are
  // dropped like others once the ring is full.
  history_.AddLine(ReadFirstMessage(), kWhiteRgb);
  history_.AddLine(settings_.GetString("barMessage", Cp932("―――――――――――――――――――――――")), kWhiteRgb);
}

BackLogSign BackLog::ReadArrow(const std::string& direction, int row,
                               std::string_view defaultText) const {
  // With the default font size 24, line height 24 and origin at y 32, the up arrow in row 2 stands
  // at 32 + 2 * 24 = 80.
  const Point centered{kScreenWidth / 2 - style_.size / 2, origin_.y + row * lineHeight_};
  BackLogSign arrow{
      .area = Rect::At(settings_.GetPoint(direction + "ArrowPrint*", centered),
                       settings_.GetSize("updownArrowSize*", {style_.size, style_.size})),
      .text = settings_.GetString(direction + "ArrowMessage", Cp932(defaultText))};
  // The picture stays null here, which makes BackLogSign::Print use the text.
  if (!settings_.GetFlag("updownArrowPicFlag")) return arrow;

  std::string file = settings_.GetString("filenameUpdownArrow", "ta_backlog_updown");
  // A still picture is one file for both arrows, while animated arrows read a file name for each
  // direction.
  if (settings_.GetFlag("updownArrowAnimeFlag")) {
    file = settings_.GetString(direction + "ArrowFileName", "ta_backlog_" + direction);
    arrow.anime.emplace(ReadAnimeSetup(settings_, "updownArrowAnime*", kDefaultAnime));
  }
  arrow.picture = &GetSystemPicture(file);
  return arrow;
}

BackLogSign BackLog::ReadVoiceIcon() const {
  // The area is relative to the start of a line, so the default puts the icon one character's
  // width to the left of the text.
  BackLogSign icon{.area = Rect::At(settings_.GetPoint("voicePrint*", {-style_.size, 0}),
                                    settings_.GetSize("voiceSize*", {style_.size, style_.size})),
                   .text = settings_.GetString("voiceMessage", Cp932("♪"))};
  if (!settings_.GetFlag("voicePicFlag")) return icon;

  icon.picture = &GetSystemPicture(settings_.GetString("filenameVoice"));
  if (settings_.GetFlag("voicePicAnimeFlag")) {
    icon.anime.emplace(ReadAnimeSetup(settings_, "voicePicAnime*", kDefaultAnime));
  }
  return icon;
}

std::string BackLog::ReadFirstMessage() const {
  std::string part = Cp932("#赤#猫#白　過去、それは単なる通過点の集まり・・・　#赤#猫");
  const int count = settings_.GetInt("firstMessageNumber", 0, 0, kMaxFirstMessageParts);
  if (count == 0) return part;
  std::string message;
  for (int number = 1; number <= count; ++number) {
    // A part that is not set repeats the one before it: with a count of 3 and only firstMessage1
    // set, that text appears three times.
    part = settings_.GetString(fmt::format("firstMessage{}", number), part);
    message += part;
  }
  return message;
}

void BackLog::Init() {
  game_.StopAllSounds();
  for (BackLogSign* sign : {&upArrow_, &downArrow_, &voiceIcon_}) sign->Rewind();
  topLine_ = GetLastTopLine();
  inputDelay_ = kInputDelayFrames;
  pointedLine_.reset();
  pressedArrow_ = nullptr;
  if (background_ == kPicture) {
    LoadBackgroundPicture(settings_.GetString("backlogBGFileName", "bg_backlog"));
  }
  if (background_ == kFilteredStory) CaptureFilteredStory();
  if (settings_.GetFlag("titlePicPrintFlag")) {
    LoadSysPicture(titlePicture_, settings_.GetString("titlePicFileName", "ta_backlog_title"));
  }
}

// Uses the screen itself as the workspace: the story's layers are drawn on it, the filters change
// it in place, and the capture comes last to keep the result in commonBack_. The filters build on
// each other, so changing their order would change the picture.
void BackLog::CaptureFilteredStory() {
  game_.EraseOverlays();
  RequestFullRedraw();
  game_.PrintEffectLayers(LayerPass::kBelowText);
  game_.PrintEffectLayers(LayerPass::kAboveText);
  if (settings_.GetFlag("backScreenEffectNega")) FilterScreenNegative();
  if (settings_.GetFlag("backScreenEffectGrey")) FilterScreenGrey();
  FilterScreenScale(ReadChainedRgb(settings_, "backMulti", 100));
  FilterScreenAdd(ReadChainedRgb(settings_, "backDelta", 0));
  commonBack_.Resize(kScreenSize);
  commonBack_.CaptureScreen();
}

// With fewer lines than a page, this equals the whole count, so GetLastTopLine() is 0 and there is
// nothing to scroll.
int BackLog::GetShownLineCount() const { return std::min(history_.GetCount(), pageLines_); }

Point BackLog::GetLinePosition(int line) const {
  return origin_ + Point{0, (line - topLine_ + kHeadRows) * lineHeight_};
}

int BackLog::Calc() {
  if (inputDelay_ > 0) {
    --inputDelay_;
    return kNoMode;
  }
  const struct {
    bool asked;
    int lines;
  } moves[] = {{mouse_.GetWheel() > 0, -2},           {mouse_.GetWheel() < 0, 2},
               {game_.IsKeyTriggered(kRight), 5},     {game_.IsKeyTriggered(kLeft), -5},
               {game_.IsKeyTriggered(kPageDown), 10}, {game_.IsKeyTriggered(kPageUp), -10}};
  for (const auto [asked, lines] : moves) {
    if (!asked) continue;
    // A move that changed the view ends the frame. Going down when already at the end leaves the
    // screen instead: with a last top line of 25, Page Down from 23 stops at 25, and the next one
    // leaves. Going up at the top does nothing, and the other inputs are still looked at.
    if (Scroll(lines)) return kNoMode;
    if (lines > 0) return Leave();
  }
  if (mouse_.IsClicked(kRightButton)) return Leave();
  CalcPointing();
  return kNoMode;
}

bool BackLog::Scroll(int lines) {
  const int before = topLine_;
  topLine_ = std::clamp(topLine_ + lines, 0, GetLastTopLine());
  return topLine_ != before;
}

void BackLog::CalcPointing() {
  const Point mouse = mouse_.GetPosition();
  // Looked up even without a click, because Print lights the icon under the mouse.
  pointedLine_ = FindVoiceIcon(mouse);
  pressedArrow_ = nullptr;
  if (!mouse_.IsClicked(kLeftButton)) return;
  if (upArrow_.area.Contains(mouse)) {
    pressedArrow_ = &upArrow_;
    // The result is ignored, so unlike the wheel and the keys, the down arrow does not leave the
    // screen at the end.
    Scroll(-1);
  } else if (downArrow_.area.Contains(mouse)) {
    pressedArrow_ = &downArrow_;
    Scroll(1);
  } else if (pointedLine_) {
    game_.PlayVoice(history_.GetLine(*pointedLine_).voice);
  }
}

std::optional<int> BackLog::FindVoiceIcon(Point point) const {
  for (int line = topLine_; line < topLine_ + GetShownLineCount(); ++line) {
    const bool hasVoice = !history_.GetLine(line).voice.empty();
    // Each line shares the one icon, whose area is moved to where that line is drawn. The result
    // is an index into the history, not a row on the page.
    if (hasVoice && voiceIcon_.area.Moved(GetLinePosition(line)).Contains(point)) return line;
  }
  return std::nullopt;
}

int BackLog::Leave() {
  // Has to come before the return sound, which it would otherwise cut off.
  game_.StopAllSounds();
  game_.PlaySettingSound(settings_.GetInt("returnSoundNumber"));
  return ExitMode(returnMode_);
}

void BackLog::OnFinished() { game_.RestoreSaveSnapshot(); }

void BackLog::Print() {
  RequestFullRedraw();
  // Stepped once for each drawing. In PrintLines the voice icon would step once for every voiced
  // line and run faster on some pages.
  for (BackLogSign* sign : {&upArrow_, &downArrow_, &voiceIcon_}) sign->Advance();
  if (background_ == kColor) {
    FilterScreenFill(settings_.GetRgb("backColor*"));
  } else {
    PrintBackground();
  }
  PrintTitlePicture(kUnderTitle);
  if (settings_.GetFlag("titlePrintFlag", true)) {
    const Point at =
        settings_.GetPoint("titlePrint*", {kScreenWidth / 2 - 3 * style_.size, origin_.y});
    printer_.Print(at, settings_.GetString("titleMessage", Cp932("#橙回想・・・・")), style_);
  }
  PrintLines();
  PrintTitlePicture(kOverLines);
  if (topLine_ > 0) upArrow_.Print(printer_, style_, pressedArrow_ == &upArrow_);
  if (topLine_ < GetLastTopLine()) downArrow_.Print(printer_, style_, pressedArrow_ == &downArrow_);
  PrintTitlePicture(kOverArrows);
}

// Print calls this at three depths, and only the call whose level equals the setting draws: 0 is
// under the title, 1 over the arrows and 2 over the lines but under the arrows.
void BackLog::PrintTitlePicture(TitlePictureLevel level) const {
  if (!titlePicture_.IsValid() || settings_.GetInt("titlePicUpperFlag") != level) return;
  titlePicture_.PutWhole(settings_.GetPoint("titlePicPrint*"), /*transparent=*/true);
}

void BackLog::PrintLines() const {
  for (int index = topLine_; index < topLine_ + GetShownLineCount(); ++index) {
    const BackLogRing::Line& line = history_.GetLine(index);
    const Point at = GetLinePosition(index);
    // An empty pointedLine_ equals no index, so then no icon is lit.
    if (!line.voice.empty()) voiceIcon_.Print(printer_, style_, index == pointedLine_, at);
    TextStyle style = style_;
    style.color = line.color;
    printer_.Print(at, line.text, style);
  }
}

}  // namespace hextale
