/*
 * Reads typed values from a list of keys and values. Load and Parse fill a table and then share it
 * as const, so copies of a view can't change it. Lookups go through FindString; the Get readers
 * add the fallback on top.
 */
#include "settings/settings_view.h"

#include <fmt/core.h>

#include <algorithm>

#include "base/text.h"
#include "settings/string_table.h"

namespace hextale {

CSettingsView CSettingsView::Load(std::string_view name) {
  auto table = std::make_shared<CStringTable>();
  const std::string path = fmt::format("init\\{}.xtx", name);
  // A failed load still leaves an empty table, in which no key is found.
  if (table->LoadText(path)) table->ReportUnpairedLines(path);
  CSettingsView view;
  view.table_ = std::move(table);
  return view;
}

CSettingsView CSettingsView::Parse(std::string_view text) {
  auto table = std::make_shared<CStringTable>();
  table->Parse(text);
  CSettingsView view;
  view.table_ = std::move(table);
  return view;
}

std::optional<std::string> CSettingsView::FindString(std::string_view key) const {
  const int cell = table_ ? table_->FindKey(key) : -1;
  if (cell == -1) return std::nullopt;
  // FindKey returns a key only if a cell follows it, so cell + 1 exists. The text is copied and so
  // outlives the table.
  return std::string(table_->GetCell(cell + 1));
}

std::optional<int> CSettingsView::FindInt(std::string_view key) const {
  const auto text = FindString(key);
  if (!text) return std::nullopt;
  return ParseInt(*text);
}

int CSettingsView::GetInt(std::string_view key, int fallback) const {
  return FindInt(key).value_or(fallback);
}

int CSettingsView::GetInt(std::string_view key, int fallback, int low, int high) const {
  // The fallback is clamped too: 0 with limits 1 and 10 gives 1. `low` must not exceed `high`.
  return std::clamp(GetInt(key, fallback), low, high);
}

bool CSettingsView::GetFlag(std::string_view key, bool fallback) const {
  return GetInt(key, fallback) != 0;
}

std::string CSettingsView::GetString(std::string_view key, std::string_view fallback) const {
  // A key whose value is an empty cell gives the empty text, not the fallback.
  return FindString(key).value_or(std::string(fallback));
}

Point CSettingsView::GetPoint(std::string_view keys, Point fallback) const {
  return {GetField(keys, 'X', fallback.x), GetField(keys, 'Y', fallback.y)};
}

Size CSettingsView::GetSize(std::string_view keys, Size fallback) const {
  return {GetField(keys, 'X', fallback.w), GetField(keys, 'Y', fallback.h)};
}

Rgb CSettingsView::GetRgb(std::string_view keys, Rgb fallback) const {
  return {GetField(keys, 'R', fallback.r), GetField(keys, 'G', fallback.g),
          GetField(keys, 'B', fallback.b)};
}

int CSettingsView::GetField(std::string_view keys, char letter, int fallback) const {
  std::string key(keys);
  // "pos*" with 'X' becomes "posX"; every '*' in the key is replaced.
  std::ranges::replace(key, '*', letter);
  return GetInt(key, fallback);
}

}  // namespace hextale
