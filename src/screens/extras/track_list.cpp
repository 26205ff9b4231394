/*
 * Reads the music room's tracks from a table and prints one page of them, with the cursor on the
 * selected row. The table is loaded once, at construction; Reset then locks tracks and returns to
 * the top. Scrolling, hit testing and printing all work from selected_ and top_, the first visible
 * track, and Select keeps the selected row on the page.
 */
#include "screens/extras/track_list.h"

#include <algorithm>

#include "base/arithmetic.h"
#include "base/text.h"
#include "core/engine/common_game.h"
#include "media/graphics/picture_caches.h"
#include "media/graphics/screen.h"
#include "media/text/text_printer.h"
#include "settings/string_table.h"
#include "widgets/drawing.h"

namespace hextale {
namespace {

enum Cell { kTitle, kMusic, kMinutes, kSeconds, kLockedTitle, kCellsPerTrack = 8 };

/// Titles are centred on a field of this many two-byte characters.
constexpr int kTitleField = 12;
constexpr int kTitleSpacing = 2;
constexpr int kTitleLineFeed = 24;

AnimeSetup ReadCursorAnime(const CSettingsView& settings) {
  if (!settings.GetFlag("cursorAnimeFlag", true)) return {};
  return ReadAnimeSetup(settings, "cursorAnime*", {.patterns = 8, .type = kAnimeFadeLoop});
}

}  // namespace

// A page has at least one row whatever the settings say, or the two bounds for top_ in Select
// would cross.
TrackList::TrackList(CCommonGame& game, const CSettingsView& settings, const CPicture* background)
    : game_(game),
      settings_(settings),
      background_(background),
      cursor_(GetSystemPicture(settings.GetString("filenameCursor", "ta_bgm_selc"))),
      rowCount_(std::max(settings.GetInt("musicPrintNumber", 8), 1)),
      firstRow_(Rect::At(settings.GetPoint("cursorPrint*", {76, 199}),
                         settings.GetSize("cursorSize*", {294, 27}))),
      rowStep_(settings.GetPoint("cursorNext*", {0, 26})),
      cursorAnime_(ReadCursorAnime(settings)) {
  Load();
}

void TrackList::Load() {
  CStringTable list;
  list.LoadText("plm\\listenbgmlist.xtx");
  const bool listsLockedTitles = settings_.GetFlag("useCannotByList");
  const std::string lockedTitle = settings_.GetString("cannotMusicName", Cp932("？？？"));
  // A last group of fewer than eight cells is dropped.
  for (int first = 0; first + kCellsPerTrack <= list.GetCount(); first += kCellsPerTrack) {
    const auto cell = [&](Cell which) { return std::string(list.GetCell(first + which)); };
    // Widened before the multiplication, so that a huge number of minutes can't overflow; Saturate
    // then brings the sum back to an int, and a negative one becomes 0. Minutes 3 and seconds 25
    // give 206.
    const int64_t seconds = int64_t{ParseInt(cell(kMinutes))} * 60 + ParseInt(cell(kSeconds)) + 1;
    tracks_.push_back({.title = cell(kTitle),
                       .lockedTitle = listsLockedTitles ? cell(kLockedTitle) : lockedTitle,
                       .music = cell(kMusic),
                       .seconds = std::max(Saturate(seconds), 0)});
  }
}

void TrackList::Reset() {
  selected_ = top_ = 0;
  if (!settings_.GetFlag("checklisten")) return;
  for (Track& track : tracks_) {
    // Music without a number can't be looked up, so its track stays open.
    const int number = game_.FindBgmNumber(track.music);
    track.heard = number < 0 || game_.IsMusicHeard(number);
  }
}

void TrackList::Select(int track) {
  selected_ = std::clamp(track, 0, std::max(GetCount() - 1, 0));
  // Scrolls no further than needed: with 8 rows and top_ at 0, selecting track 10 makes top_ 3.
  top_ = std::clamp(top_, selected_ - (rowCount_ - 1), selected_);
}

int TrackList::FindHeardNeighbour(int direction) const {
  for (int track = selected_ + direction; InRange(track, GetCount()); track += direction) {
    if (tracks_[track].heard) return track;
  }
  // May be -1 or GetCount(), which Select clamps.
  return selected_ + direction;
}

int TrackList::GetEndOfPage() const { return top_ + std::min(rowCount_, GetCount() - top_); }

Rect TrackList::GetRow(int track) const {
  const int row = track - top_;
  return firstRow_.Moved({row * rowStep_.x, row * rowStep_.y});
}

std::optional<int> TrackList::FindTrackAt(Point point) const {
  for (int track = top_; track < GetEndOfPage(); ++track) {
    // The pitch and not the cursor's height, so that rows neither overlap nor leave gaps.
    if (Rect::At(GetRow(track).Origin(), {firstRow_.w, rowStep_.y}).Contains(point)) return track;
  }
  return std::nullopt;
}

void TrackList::Print() const {
  if (tracks_.empty()) return;
  if (IsFullRedraw()) {
    for (int track = top_; track < GetEndOfPage(); ++track) {
      if (track != selected_) PrintTitle(track);
    }
  }
  // Outside a full redraw only this row is erased and drawn again, which is enough for the
  // cursor's animation but would leave an old cursor behind after a change of selection.
  const Rect row = GetRow(selected_);
  PrepareArea(row, background_);
  cursorAnime_.Print(cursor_, row.Origin(), Rect::At({}, row.GetSize()), {0, row.h});
  PrintTitle(selected_);
}

void TrackList::PrintTitle(int number) const {
  const Track& track = tracks_[number];
  const std::string& title = track.heard ? track.title : track.lockedTitle;
  const TextStyle style{.size = settings_.GetInt("messageFontSize", 22),
                        .color = track.heard ? settings_.GetRgb("messageColor*", {255, 255, 255})
                                             : settings_.GetRgb("cannotColor*", {128, 128, 128}),
                        .spacing = settings_.GetInt("messageSpace", kTitleSpacing),
                        .lineFeed = kTitleLineFeed};
  // Each missing character moves the title by half a character. Four characters are 8 bytes and
  // leave 8 to spare; at the default size 22 and spacing 2 that makes 12 * 8 = 96 pixels. Above 24
  // bytes the indent turns negative, so the title still is centred.
  const int spare = kTitleField - static_cast<int>(title.size()) / 2;
  const Point indent{(style.size + style.spacing) / 2 * spare, 0};
  game_.GetTextPrinter().Print(
      GetRow(number).Origin() + settings_.GetPoint("musicNamePrint*") + indent, title, style);
}

}  // namespace hextale
