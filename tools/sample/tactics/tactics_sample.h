#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "authoring/picture_writer.h"
#include "authoring/tactics_files.h"
#include "game/data/picture_names.h"
#include "sample/art/canvas.h"
#include "sample/sample.h"

namespace hextale {

/// A row of a layout table, and the picture list in which the game looks its picture up.
struct SampleRow {
  LayoutTable<LayoutRecord> GameTables::*table;
  int row;
  PictureList pictures;
};

constexpr SampleRow ButtonRow(int row) {
  return {&GameTables::buttonLayout, row, PictureList::kSystemButton};
}
constexpr SampleRow PartsRow(int row, PictureList pictures = PictureList::kBattleParts) {
  return {&GameTables::partsLayout, row, pictures};
}
constexpr SampleRow MarkRow(int row) { return {&GameTables::markLayout, row, PictureList::kMark}; }
constexpr SampleRow BattlePartsRow(int row) {
  return {&GameTables::battlePartsLayout, row, PictureList::kSkillPage};
}

/// The sample's tactics game while it is being written: its tables, and the picture sheets that its
/// topics share. Pictures go by their names in picture_names.h and are saved with their masks.
class TacticsSample {
 public:
  explicit TacticsSample(Sample& sample);

  Sample& GetSample() { return sample_; }
  GameTables& GetTables() { return *tables_; }

  /// Sets a row that is only a place. The reference is good until the table gets another row.
  LayoutRecord& SetRow(SampleRow row, const Rect& area);
  /// Sets a row that shows what is painted at (0, 0) of the sheet.
  LayoutRecord& SetRow(SampleRow row, const Rect& area, std::string_view sheet);
  /// Sets a row whose first frame is as large as `area`, and finds `frames` a free place on the
  /// sheet. Alone on its sheet it lies at (0, 0). The row's frame count is that of `frames`.
  LayoutRecord& SetRow(SampleRow row, const Rect& area, std::string_view sheet,
                       const art::Canvas& frames, int frameWait = 0);
  /// Sets a row of the point table; w and h are its two steps.
  void SetPoint(int row, const Rect& values);

  /// Paints a fixed place of a sheet, which grows to hold it. The rows' frames go below all such.
  void Paint(std::string_view sheet, const art::Canvas& canvas, Point at = {});

  /// The last step: writes the sheets and the tables.
  void Finish();

 private:
  struct Patch {
    Point at;
    Image image;
  };
  struct Frames {
    SampleRow row;
    Image image;
  };
  struct Sheet {
    std::vector<Patch> patches;
    std::vector<Frames> frames;
  };

  LayoutRecord& GetRow(SampleRow row) { return RowOf(GetTables().*row.table, row.row); }
  Image Compose(Sheet& sheet);

  Sample& sample_;
  std::unique_ptr<GameTables> tables_;
  std::map<std::string, Sheet> sheets_;
};

}  // namespace hextale
