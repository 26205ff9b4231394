#include "game/data/carry_over.h"

#include <algorithm>

#include "game/data/file_names.h"
#include "game/data/record_checks.h"
#include "platform/file.h"

namespace hextale {
namespace {

std::unique_ptr<CarryOverData> MakeFirstImage() {
  auto image = std::make_unique<CarryOverData>();
  image->areas = Tables().areas;
  image->skills = Tables().skills;
  image->unitStock = Tables().unitStock;
  return image;
}

/// Null when the contents are short or unsound.
std::unique_ptr<CarryOverData> ParseImage(ByteView contents) {
  auto image = std::make_unique<CarryOverData>();
  const bool usable = ByteReader(contents).Read(*image) && AreDevLevelsSound(image->devLevel) &&
                      IsSound(image->areas) && IsSound(image->skills) && IsSound(image->unitStock);
  return usable ? std::move(image) : nullptr;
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
  const auto image = ParseImage(ReadFile(kCarryOverFile).value_or(Bytes()));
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
  const auto contents = ReadFile(kCarryOverFile);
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
