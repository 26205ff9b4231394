/*
 * Collects cells in one flat vector and joins them into a CP932 file. In settings, names are at
 * even indexes and their values right after them, which the pair methods and Build both rely on.
 */
#include "authoring/list_builder.h"

#include <algorithm>
#include <cassert>

#include "base/text.h"

namespace hextale {

int ListBuilder::AddCell(std::string_view text) {
  const size_t index = std::ranges::find(cells_, text) - cells_.begin();
  if (index == cells_.size()) cells_.emplace_back(text);
  return static_cast<int>(index);
}

int ListBuilder::AddPair(std::string_view name, std::string_view value) {
  // Steps by two so that a value is never taken for a name. A name that is already there keeps its
  // old value.
  size_t cell = 0;
  while (cell < cells_.size() && cells_[cell] != name) cell += 2;
  if (cell == cells_.size()) cells_.insert(cells_.end(), {std::string(name), std::string(value)});
  return static_cast<int>(cell / 2);
}

ListBuilder& ListBuilder::Set(std::string_view key, std::string_view value) {
  // Pair 2 has its value in cell 2 * 2 + 1 = 5. Writing it again replaces the value of an existing
  // pair.
  cells_[2 * AddPair(key, value) + 1] = value;
  return *this;
}

ListBuilder& ListBuilder::Set(std::string_view key, int value) {
  return Set(key, std::to_string(value));
}

ListBuilder& ListBuilder::Set(std::string_view keys, Point value) {
  return SetField(keys, 'X', value.x).SetField(keys, 'Y', value.y);
}

ListBuilder& ListBuilder::Set(std::string_view keys, Size value) {
  return Set(keys, Point{value.w, value.h});
}

ListBuilder& ListBuilder::Set(std::string_view keys, Rgb value) {
  return SetField(keys, 'R', value.r).SetField(keys, 'G', value.g).SetField(keys, 'B', value.b);
}

ListBuilder& ListBuilder::SetField(std::string_view keys, char letter, int value) {
  std::string key(keys);
  std::ranges::replace(key, '*', letter);
  return Set(key, value);
}

Bytes ListBuilder::Build(bool invert) const {
  std::string text;
  for (size_t i = 0; i < cells_.size(); ++i) {
    // A blank or comma would split the cell when read.
    assert(!cells_[i].empty() && cells_[i].find_first_of(" \t\r\n,") == std::string::npos);
    text += Cp932(cells_[i]) + (i % 2 == 0 ? " " : "\r\n");
  }
  Bytes file(text.begin(), text.end());
  if (invert) {
    for (uint8_t& byte : file) byte ^= 0xFF;
  }
  return file;
}

}  // namespace hextale
