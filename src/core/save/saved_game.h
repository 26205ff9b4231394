#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "base/bytes.h"
#include "base/color.h"
#include "core/engine/sub_mode_table.h"
#include "core/save/game_status.h"
#include "media/layers/effect_layer_record.h"

namespace hextale {

struct SaveThumbnail {
  Size size;
  std::vector<Pixel> pixels;

  /// The same top-left corner in another size, with black for what is missing.
  SaveThumbnail CroppedTo(Size newSize) const;
};

/// All that a save file holds. A file is a run of chunks, which are told apart by their order.
struct SavedGame {
  static constexpr int kMaxTexts = 64;

  /// Nothing unless the file is complete and its sizes add up. The values are not judged here.
  static std::optional<SavedGame> Parse(ByteView bytes);
  /// The most that a save of a game with extension chunks of these sizes can hold: each chunk as
  /// the layout fixes it, a thumbnail of at most a screen's pixels, and each extension of its size
  /// or, for one written with another size, at most a screen's pixels. A larger file is damaged.
  static int64_t GetMaxFileSize(std::span<const size_t> extensionSizes);
  Bytes Serialize() const;

  std::string headerName;
  int32_t dataVersion = 0;
  GameStatus status;
  SaveThumbnail thumbnail;
  std::array<int32_t, 1024> variables{};  ///< More than a game has; the rest is zero.
  std::array<EffectLayerRecord, kLayerCount> layers;
  std::array<FixedText<256>, kLayerCount> layerPictures;
  /// The rows of the choice when that is the mode to resume in, else the lines of the page.
  std::array<FixedText<128>, kMaxTexts> texts;
  std::optional<SubModeTable> subModes;
  std::vector<Bytes> extensions;  ///< The game class's own.
};

/// `sav\dataN.sav`.
std::string GetSavePath(int number);

/// How a save stands to the data version of the program that is to load it.
enum class SaveVersion {
  kCompatible,
  kOld,     ///< Loads, with a warning mark.
  kTooOld,  ///< Its scripts have changed too much.
  kNewer,
};

SaveVersion CheckSaveVersion(const SavedGame& save, int32_t programVersion);

inline bool IsLoadableVersion(SaveVersion version) {
  return version == SaveVersion::kCompatible || version == SaveVersion::kOld;
}

}  // namespace hextale
