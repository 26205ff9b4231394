/*
 * Sorts the flat cells of a string table into sections of entries in one pass, going by each
 * cell's first character. `[` opens a section, `@` opens an entry in the newest section, and other
 * cells go to the newest entry. Cells that come before there is a section or entry to hold them
 * are dropped.
 */
#include "core/engine/scene_voice_list.h"

#include "base/arithmetic.h"
#include "base/text.h"
#include "settings/string_table.h"

namespace hextale {
namespace {

/// Takes a cell that follows the one that opened the entry.
void AddCell(CSceneVoiceList::Entry& entry, std::string_view cell, bool isVoice) {
  if (cell.starts_with('#')) {
    // "#5" sets bit 5, which is 0x20. A number with no bit in the 32 is ignored.
    if (const int bit = ParseInt(cell.substr(1)); InRange(bit, 32)) entry.flags |= 1u << bit;
    cell = {};
  }
  if (!isVoice) {
    entry.comments.emplace_back(cell);
  } else if (!cell.starts_with('!')) {
    // A cell with `!` in the voice's place leaves the entry without a voice.
    entry.voice = cell;
  }
}

}  // namespace

CSceneVoiceList CSceneVoiceList::Load() {
  CStringTable cells;
  cells.LoadText("plm\\sceneVoice.xtx");
  return CSceneVoiceList(cells);
}

CSceneVoiceList::CSceneVoiceList(const CStringTable& cells) {
  for (int i = 0; i < cells.GetCount(); ++i) {
    const std::string_view cell = cells.GetCell(i);
    if (cell.starts_with('[')) {
      sections_.emplace_back();
    } else if (!sections_.empty() && cell.starts_with('@')) {
      sections_.back().push_back({.name = std::string(cell.substr(1))});
    } else if (!sections_.empty() && !sections_.back().empty()) {
      // An entry exists by now, so at least two cells lie behind this one and `i - 1` is a cell.
      AddCell(sections_.back().back(), cell, /*isVoice=*/cells.GetCell(i - 1).starts_with('@'));
    }
  }
}

int CSceneVoiceList::GetEntryCount(int section) const {
  return InRange(section, sections_.size()) ? static_cast<int>(sections_[section].size()) : 0;
}

const CSceneVoiceList::Entry& CSceneVoiceList::GetEntry(int section, int entry) const {
  static const Entry none;
  return InRange(entry, GetEntryCount(section)) ? sections_[section][entry] : none;
}

}  // namespace hextale
