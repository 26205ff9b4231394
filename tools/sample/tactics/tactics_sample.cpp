/*
 * Fills layout and point rows at once but holds the painted pieces back until the end, when each
 * sheet's pieces are packed into one picture. Only then are all fixed patches of a sheet known,
 * and with them the height at which the rows' frames can start. Finish is therefore called once,
 * after everything has been added.
 */
#include "sample/tactics/tactics_sample.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>

namespace hextale {
namespace {

// Returns the name's position in the list, from 0. An unknown name ends the program, so a misspelt
// sheet can't turn into a wrong picture number.
int FindPicture(PictureList list, std::string_view name) {
  const auto names = GetPictureNames(list);
  const auto found = std::ranges::find(names, name);
  if (found == names.end()) {
    fmt::print(stderr, "{} is not in the picture list of its layout row\n", name);
    std::exit(EXIT_FAILURE);
  }
  return static_cast<int>(found - names.begin());
}

// Overwrites without blending or clipping, so the image must fit into the sheet as a whole. In a
// sheet 100 wide, row 2 of an image at (10, 20) starts at 22 * 100 + 10 = 2210.
void CopyInto(Image& sheet, const Image& image, Point at) {
  for (int y = 0; y < image.size.h; ++y) {
    const int from = y * image.size.w;
    const int to = (at.y + y) * sheet.size.w + at.x;
    std::copy_n(&image.pixels[from], image.size.w, &sheet.pixels[to]);
    std::copy_n(&image.mask[from], image.size.w, &sheet.mask[to]);
  }
}

}  // namespace

TacticsSample::TacticsSample(Sample& sample)
    : sample_(sample), tables_(std::make_unique<GameTables>()) {}

LayoutRecord& TacticsSample::SetRow(SampleRow row, const Rect& area) {
  LayoutRecord& record = GetRow(row);
  record.x = area.x;
  record.y = area.y;
  record.w = area.w;
  record.h = area.h;
  return record;
}

LayoutRecord& TacticsSample::SetRow(SampleRow row, const Rect& area, std::string_view sheet) {
  LayoutRecord& record = SetRow(row, area);
  record.picture = FindPicture(row.pictures, sheet);
  return record;
}

LayoutRecord& TacticsSample::SetRow(SampleRow row, const Rect& area, std::string_view sheet,
                                    const art::Canvas& frames, int frameWait) {
  LayoutRecord& record = SetRow(row, area, sheet);
  // Frames lie side by side: a canvas 120 wide has 3 of them for an area 40 wide. The canvas may
  // be higher than the area, since its height doesn't count here.
  record.frameCount = Divide(frames.GetSize().w, area.w);
  record.frameWait = frameWait;
  // Keeps the row's key and not the reference, which another row added to the table could
  // invalidate.
  sheets_[std::string(sheet)].frames.push_back({row, frames.ToImage(/*withMask=*/true)});
  return record;
}

void TacticsSample::SetPoint(int row, const Rect& values) {
  PointCoordRecord& record = RowOf(tables_->pointLayout, row);
  record.x = values.x;
  record.y = values.y;
  record.w = values.w;
  record.h = values.h;
}

void TacticsSample::Paint(std::string_view sheet, const art::Canvas& canvas, Point at) {
  sheets_[std::string(sheet)].patches.push_back({at, canvas.ToImage(/*withMask=*/true)});
}

Image TacticsSample::Compose(Sheet& sheet) {
  Size size;
  const auto growFor = [&](const Patch& patch) {
    size.w = std::max(size.w, patch.at.x + patch.image.size.w);
    size.h = std::max(size.h, patch.at.y + patch.image.size.h);
  };
  std::ranges::for_each(sheet.patches, growFor);
  for (Frames& frames : sheet.frames) {
    // Frames start where the sheet ends so far. Below fixed patches 16 high, frames 20 and 30 high
    // get srcY 16 and 36, and the sheet becomes 66 high.
    GetRow(frames.row).srcY = size.h;
    growFor(sheet.patches.emplace_back(Patch{{0, size.h}, std::move(frames.image)}));
  }

  Image image = Image::Filled(size, 0);
  image.mask.resize(image.pixels.size());
  for (const Patch& patch : sheet.patches) CopyInto(image, patch.image, patch.at);
  return image;
}

void TacticsSample::Finish() {
  // Compose sets srcY in the layout rows, so the tables have to be written after the sheets.
  for (auto& [name, sheet] : sheets_) WritePicture(sample_, "sys\\" + name, Compose(sheet));
  WriteTableFiles(sample_, *tables_);
}

}  // namespace hextale
