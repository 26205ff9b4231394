#pragma once

#include <optional>
#include <string>
#include <vector>

#include "settings/settings_view.h"
#include "widgets/anime_counter.h"

namespace hextale {

class CCommonGame;

/// The music room's column of tracks, `plm\listenbgmlist.xtx`, with a cursor on the selected one.
class TrackList {
 public:
  struct Track {
    std::string title;
    std::string lockedTitle;
    std::string music;
    int seconds = 0;  ///< One more than is listed.
    bool heard = true;
  };

  /// With a `background`, rows erase themselves from that screen-sized picture.
  TrackList(CCommonGame& game, const CSettingsView& settings, const CPicture* background);

  /// Goes back to the top and, if the settings say so, locks what has not been heard.
  void Reset();

  int GetCount() const { return static_cast<int>(tracks_.size()); }
  const Track& GetTrack(int track) const { return tracks_.at(track); }

  /// 0 in an empty list.
  int GetSelected() const { return selected_; }
  /// Selects that track or the nearest one, and scrolls to it. The caller has the list redrawn.
  void Select(int track);
  /// The nearest heard track before (-1) or after (1) the selected one; else the very next number.
  int FindHeardNeighbour(int direction) const;
  std::optional<int> FindTrackAt(Point point) const;

  void AnimateCursor() { cursorAnime_.Advance(); }
  void Print() const;

 private:
  void Load();
  int GetEndOfPage() const;
  Rect GetRow(int track) const;
  void PrintTitle(int number) const;

  CCommonGame& game_;
  const CSettingsView settings_;
  const CPicture* background_;
  const CPicture& cursor_;
  const int rowCount_;
  const Rect firstRow_;
  const Point rowStep_;
  CAnimeCounter cursorAnime_;
  std::vector<Track> tracks_;
  int selected_ = 0;
  int top_ = 0;
};

}  // namespace hextale
