#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace hextale {

/// The file of a piece of music.
std::string GetWgqPath(std::string_view name);

/// Names of pieces between blanks or commas, with blocks that repeat: "intro [2:a b] [0:c]" plays
/// intro, a, b, a, b and then c for ever. A carriage return ends the list, and so does a "]"
/// without a block or a block nested more than 15 deep.
class CBgmPlaylist {
 public:
  explicit CBgmPlaylist(std::string text = {}) : text_(std::move(text)) {}

  /// The list `wgq\NAME.mml`, else a list of just the piece NAME; nothing when neither exists.
  static std::optional<CBgmPlaylist> Load(std::string_view name);

  /// Nothing once the list has ended.
  std::optional<std::string> NextName();
  void Rewind();

  /// Tells that the last name gave some music. A block is repeated only after a pass that did, so
  /// that no list keeps its reader busy for ever.
  void MarkHeard() { ++heardCount_; }
  bool WasHeardSinceRewind() const { return heardCount_ > 0; }

 private:
  struct Block {
    int passesLeft;  ///< 0 is for ever.
    size_t start;
    int64_t heardCountBeforePass;
  };

  char Peek() const { return position_ < text_.size() ? text_[position_] : '\0'; }
  bool OpenBlock();
  bool EndPass();

  std::string text_;
  size_t position_ = 0;
  std::vector<Block> blocks_;
  int64_t heardCount_ = 0;
};

}  // namespace hextale
