// What the player has read and seen.

#include <algorithm>
#include <utility>

#include "base/arithmetic.h"
#include "core/engine/cg_item.h"
#include "core/engine/cg_list_name.h"
#include "core/engine/common_game.h"
#include "core/engine/completion.h"
#include "core/engine/progress_state.h"
#include "core/save/system_file.h"
#include "platform/file.h"

namespace hextale {

// Members are initialised in the order of their declaration, and scenes depends on hasSceneTable,
// which must therefore be declared before it.
ProgressState::ProgressState(const CSettingsView& settings, int cgListCount)
    : cgLists(cgListCount),
      hasSceneTable(!settings.GetFlag("noSceneListFlag")),
      scenes(hasSceneTable ? CSceneTable::Load() : CSceneTable(ByteView())),
      sceneVoices(settings.GetFlag("noScriptFlag") ? CSceneVoiceList(CStringTable())
                                                   : CSceneVoiceList::Load()),
      marksInBackScript(settings.GetFlag("backScriptSetCGOkFlag")),
      marksSkippedCgs(settings.GetFlag("mustSetCGFlag", true)),
      marksSkippedScenes(settings.GetFlag("mustSetFilmFlag", true)),
      marksSkippedMessages(settings.GetFlag("mustSetMessageFlag", true)) {
  // File names count from 1: cgLists[0] is loaded from the name for list 1.
  for (int i = 0; i < cgListCount; ++i) cgLists[i].LoadText(GetCgListFileName(i + 1));
  constexpr std::string_view kMovieList = "spt\\movielist.xtx";
  // The movie list is optional; without the file it stays empty and GetMovieFileName finds
  // nothing.
  if (OpenFile(kMovieList)) movieList.LoadText(kMovieList);
}

void CCommonGame::SetMessageRead(int message, int script) {
  // A script of -1 stands for the one now running.
  systemFile_.SetMessageFlag(script == -1 ? GetScriptNumber() : script, message);
}

bool CCommonGame::IsMessageRead(int message, int script) const {
  return systemFile_.GetMessageFlag(script == -1 ? GetScriptNumber() : script, message);
}

void CCommonGame::SetMessageReadFlag(int message) {
  if (progress_->marksSkippedMessages) SetMessageRead(message);
}

// Both conditions must hold: a back script marks only if its setting allows it, and a skip run
// only if the caller's kind of progress is marked when skipped.
bool CCommonGame::MayMarkAsSeen(bool evenWhenSkipped) const {
  return (!IsBackScriptActive() || progress_->marksInBackScript) &&
         (!IsSkipRun() || evenWhenSkipped);
}

void CCommonGame::CmdSetCgFlag(int list, int item) {
  // Scripts count lists and items from 1, the flags from 0: list 1, item 3 sets flag 2 of list 0.
  if (MayMarkAsSeen(progress_->marksSkippedCgs)) systemFile_.SetCgFlag(list - 1, item - 1);
}

void CCommonGame::CmdSetFilmFlag(int label) {
  if (MayMarkAsSeen(progress_->marksSkippedScenes)) {
    systemFile_.SetFilmFlag(GetScriptNumber(), label - 1);
  }
}

int CCommonGame::GetCgCharaCount() const { return static_cast<int>(progress_->cgLists.size()); }

int CCommonGame::GetCgCount(int list) const {
  return InRange(list, GetCgCharaCount()) ? progress_->cgLists[list].GetCount() : 0;
}

CgItem CCommonGame::GetCgListItem(int list, int item) const {
  if (!InRange(list, GetCgCharaCount())) return {};
  return ParseCgItem(progress_->cgLists[list].GetCell(item));
}

bool CCommonGame::IsCgSeen(int list, int item) const { return systemFile_.GetCgFlag(list, item); }

// Looks for the next seen picture in the direction of step, going round the ends. With 5 pictures,
// number 4 and step 1, it tries 0, 1, 2, 3 and finally 4 itself. If none is seen, or the list is
// empty, the number stays.
int CCommonGame::SelectSeenCg(int step) {
  const int count = GetCgCount(gallery_.cgChara);
  for (int i = 1; i <= count; ++i) {
    const int item = Wrap(int64_t{gallery_.cgNumber} + i * step, count);
    if (IsCgSeen(gallery_.cgChara, item)) return gallery_.cgNumber = item;
  }
  return gallery_.cgNumber;
}

Completion CCommonGame::CountSeenCgs(int list) const {
  Completion count{.total = GetCgCount(list)};
  for (int item = 0; item < count.total; ++item) count.seen += IsCgSeen(list, item);
  return count;
}

int CCommonGame::GetCgCharaPercent(int list) const { return CountSeenCgs(list).Percent(); }

int CCommonGame::GetCgPercent() const {
  Completion all;
  // Adds up pictures, not percentages, so long lists weigh more: 10 of 10 and 0 of 30 make 25
  // percent, not 50.
  for (int list = 0; list < GetCgCharaCount(); ++list) all += CountSeenCgs(list);
  return all.Percent();
}

void CCommonGame::CountTitleVisit() {
  constexpr int32_t kMaxVisits = 0x7FFFFFFE;
  // Counts once in the lifetime of the progress state, however often the title is shown.
  if (std::exchange(progress_->titleVisitCounted, true)) return;
  int32_t& visits = systemFile_.GetData().titleVisitCount;
  // Limited before adding, so the sum cannot overflow: a count of 0x7FFFFFFE stays there.
  visits = std::min(visits, kMaxVisits - 1) + 1;
}

int CCommonGame::GetTitleVisitCount() const { return systemFile_.GetData().titleVisitCount; }

void CCommonGame::ClearTitleVisitCount() { systemFile_.GetData().titleVisitCount = 0; }

std::string_view CCommonGame::GetMovieFileName(int number) const {
  const CStringTable& movies = progress_->movieList;
  // Rounded up, so a last movie without its second cell still counts: 5 cells make 3 movies, and
  // movie 3 has its name in cell 4.
  const int listed = (movies.GetCount() + 1) / 2;
  return number >= 1 && number <= listed ? movies.GetCell(2 * (number - 1)) : std::string_view();
}

}  // namespace hextale
