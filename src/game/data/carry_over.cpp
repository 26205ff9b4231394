#include "game/data/carry_over.h"

#include <fmt/core.h>

#include <algorithm>

#include "game/data/file_names.h"
#include "game/data/record_checks.h"
#include "platform/file.h"
#include "platform/platform.h"

namespace hextale {
namespace {

std::unique_ptr<CarryOverData> MakeFirstImage() {
  auto image = std::make_unique<CarryOverData>();
  image->areas = Tables().areas;
  image->skills = Tables().skills;
  image->unitStock = Tables().unitStock;
  return image;
}

void ReportUnsound(std::string_view what, size_t index) {
  DebugLine(fmt::format("{}: {} {} has a value out of range", kCarryOverFile, what, index));
}

/// Makes every record of the image fit to use. A damaged record costs only its own progress: the
/// file holds all the endings' worth of it, and the next merge writes the image back.
void RepairImage(CarryOverData& image) {
  for (size_t track = 0; track < image.devLevel.size(); ++track) {
    if (image.devLevel[track] <= kMaxDevLevel) continue;
    ReportUnsound("development level", track);
    image.devLevel[track] = kMaxDevLevel;
  }
  for (size_t index = 0; index < image.skills.size(); ++index) {
    if (IsSound(image.skills[index])) continue;
    ReportUnsound("skill", index);
    // The tables hold that skill as the data file has it, or as this campaign has made it.
    image.skills[index] = Tables().skills[index];
  }
  for (size_t index = 0; index < image.unitStock.size(); ++index) {
    if (IsSound(image.unitStock[index])) continue;
    ReportUnsound("stock entry", index);
    image.unitStock[index] = {};
  }
  // Of the areas only the achieved missions are used, and they are flags.
}

/// The file holds one image and nothing else; a larger one is damaged.
std::optional<Bytes> ReadImageFile() {
  return ReadFileOrEmpty(kCarryOverFile, sizeof(CarryOverData));
}

/// Null when the contents are short.
std::unique_ptr<CarryOverData> ParseImage(ByteView contents) {
  auto image = std::make_unique<CarryOverData>();
  if (!ByteReader(contents).Read(*image)) return nullptr;
  RepairImage(*image);
  return image;
}

void MergeFlags(std::span<uint8_t> stored, std::span<const uint8_t> current) {
  for (size_t i = 0; i < stored.size(); ++i) {
    if (current[i] != 0) stored[i] = 1;
  }
}

void MergeProgress(CarryOverData& image) {
  const GameTables& tables = Tables();
  image.points = tables.system.points;
  for (int track = 0; track < kDevTrackCount; ++track) {
    image.devLevel[track] = std::max(image.devLevel[track], tables.system.devLevel[track]);
  }
  MergeFlags(image.mysteryParts, tables.system.mysteryParts);
  MergeFlags(image.unlocks, tables.system.unlocks);
  for (int area = 0; area < kAreaCount; ++area) {
    for (int slot = 0; slot < kAreaMissionSlots; ++slot) {
      if (tables.areas[area].missionDone[slot] == 1) image.areas[area].missionDone[slot] = 1;
    }
  }
  for (int index = 0; index < kSkillCount; ++index) {
    const SkillRecord& skill = tables.skills[index];
    if (skill.state != SkillState::kUndeveloped) image.skills[index] = skill;
  }
  for (const stCharactorBase& entry : tables.unitStock) {
    if (entry.stockMark != 0) AddToStock(image.unitStock, entry);
  }
}

}  // namespace

bool CreateSysDat() { return WriteFile(kCarryOverFile, BytesOf(*MakeFirstImage())); }

bool LoadSysDat() {
  const auto image = ParseImage(ReadImageFile().value_or(Bytes()));
  if (!image) return false;
  GameTables& tables = Tables();
  tables.system.points = image->points;
  tables.system.devLevel = image->devLevel;
  tables.system.mysteryParts = image->mysteryParts;
  tables.system.unlocks = image->unlocks;
  for (int area = 0; area < kAreaCount; ++area) {
    tables.areas[area].missionDone = image->areas[area].missionDone;
  }
  tables.skills = image->skills;
  tables.unitStock = image->unitStock;
  return true;
}

bool MergeSysDat() {
  const auto contents = ReadImageFile();
  // A file that cannot be read just now may still hold all the progress so far.
  if (!contents && FileExists(kCarryOverFile)) return false;
  auto image = contents ? ParseImage(*contents) : nullptr;
  if (!image) image = MakeFirstImage();
  MergeProgress(*image);
  return WriteFile(kCarryOverFile, BytesOf(*image));
}

void BeginCampaign(bool afterEnding) {
  if (afterEnding) {
    LoadSysDat();
  } else if (!FileExists(kCarryOverFile)) {
    CreateSysDat();
  }
  for (SkillRecord& skill : Tables().skills) {
    if (skill.state == SkillState::kHidden) skill.state = SkillState::kUndeveloped;
  }
}

}  // namespace hextale
