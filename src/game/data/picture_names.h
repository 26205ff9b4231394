// The pictures of the tactics screens. All lie in the folder `sys`. Layout rows name a picture by
// its index in one of these lists.
#pragma once

#include <span>
#include <string_view>

namespace hextale {

// Maps a picture list and an index to a picture's name. GetPictureNames uses the enum value as an
// index into kLists, so the enumerators and kLists have to keep the same order, with kCount last.
// Layout rows store bare indexes, so the order within a list matters as much: a new name belongs
// at the end, since one put in the middle would shift every picture after it.
enum class PictureList {
  kBattleParts,
  kSystemButton,
  kMark,
  kBackground,
  kDigitFont,
  kTab,
  kAreaMap,
  kSortie,
  kForceButton,
  kForcePage,
  kSkillPage,
  kSpecialParts,
  kHeroine,
  kCount,
};

namespace picture_names {

// Index 2 is the sheet that kPanelPartsSheet names, and index 12 the one that kKindIconSheet
// names; a rename has to reach those constants too.
inline constexpr std::string_view kBattleParts[] = {
    "ta_parts00",    "ta_parts01", "ta_parts02", "ta_parts03", "qar_pa00",   "qar_pa01",
    "qar_pa04",      "qar_pa10",   "qar_pa02",   "ta_parts09", "ta_parts10", "font_08",
    "gun_pa04_type", "qar_pa09",   "qar_pa08",   "gun_pa04_b1"};
// The digits in a name are not its index: qar_pa05 is 1 and butai_pa00_b3 is 5.
inline constexpr std::string_view kSystemButton[] = {
    "system_b",      "qar_pa05",      "qar_pa06",    "qar_pa07",      "ta_btn04",
    "butai_pa00_b3", "ta_btn06",      "hero_b1",     "heiki_pa01_b1", "heiki_pa01_b2",
    "butai_pa00_b1", "butai_pa00_b2", "autobattle_b"};
// Here the digits do match the index, from 0 to 9.
inline constexpr std::string_view kMark[] = {"ta_mark00", "ta_mark01", "ta_mark02", "ta_mark03",
                                             "ta_mark04", "ta_mark05", "ta_mark06", "ta_mark07",
                                             "ta_mark08", "ta_mark09"};
inline constexpr std::string_view kBackground[] = {"popback",   "bg001",     "bg002",
                                                   "bg003",     "bg004",     "bg005",
                                                   "shin_base", "gun_base",  "heiki_base_shozoku",
                                                   "suki_base", "nazo_base", "shutu_bace",
                                                   "hero_bace"};
// The order is not that of the digits: index 1 is font_01, but index 2 is font_10. The name font14
// has no underscore, unlike its neighbours.
inline constexpr std::string_view kDigitFont[] = {"font_08", "font_01", "font_10",
                                                  "font_11", "font_02", "font_05",
                                                  "font_06", "font14",  "font_04"};
// The first five names count from 1, so tab_b1 is index 0 and tab_b5 is index 4.
inline constexpr std::string_view kTab[] = {"tab_b1",     "tab_b2",    "tab_b3",   "tab_b4",
                                            "tab_b5",     "gun_pa02",  "gun_pa03", "gun_pa00",
                                            "heiki_pa00", "heiki_pa01"};
// shin_map03 comes before shin_map02, at index 1.
inline constexpr std::string_view kAreaMap[] = {"shin_map01",  "shin_map03", "shin_map02",
                                                "shin_map04",  "shin_pa00",  "shin_map_b1",
                                                "shin_pa00_p1"};
// The name that ends in b2 comes fourth, at index 3.
inline constexpr std::string_view kSortie[] = {"shutu_pa00_b1", "shutu_pa00_b3", "shutu_pa00_b4",
                                               "shutu_pa00_b2", "shutu_pa01"};
inline constexpr std::string_view kForceButton[] = {"gun_pa05_b2",  "gun_pa05_b1", "suki_pa01_b1",
                                                    "suki_pa01_b2", "gun_pa01_b1", "gun_pa04_b1",
                                                    "gun_pa04_b2"};
inline constexpr std::string_view kForcePage[] = {
    "gun_pa05_chara", "gun_pa01",    "gun_pa04",       "gun_pa06",    "gun_pa07",
    "gun_pop02",      "gun_pop01",   "gun_chara_icon", "gun_heart",   "gun_pa00_f1",
    "gun_pa00_f2",    "gun_pa00_f3", "gun_pa00_f4",    "heiki_pop_00"};
inline constexpr std::string_view kSkillPage[] = {
    "qar_p03",      "qar_chara", "suki_pa00", "suki_pa00_b1", "suki_pa00_metar",
    "suki_pa01_p1", "suki_pop1", "0dodai",    "emblem_00",    "1dodai"};
// Four other pictures come first, so the part with number n is at index n + 4: parts00 is 4 and
// parts24 is 28.
inline constexpr std::string_view kSpecialParts[] = {
    "nazo_chara01",      "nazo_chara",        "nazo_pa00",         "nazo_pa04",
    "nazo_pa05_parts00", "nazo_pa05_parts01", "nazo_pa05_parts02", "nazo_pa05_parts03",
    "nazo_pa05_parts04", "nazo_pa05_parts05", "nazo_pa05_parts06", "nazo_pa05_parts07",
    "nazo_pa05_parts08", "nazo_pa05_parts09", "nazo_pa05_parts10", "nazo_pa05_parts11",
    "nazo_pa05_parts12", "nazo_pa05_parts13", "nazo_pa05_parts14", "nazo_pa05_parts15",
    "nazo_pa05_parts16", "nazo_pa05_parts17", "nazo_pa05_parts18", "nazo_pa05_parts19",
    "nazo_pa05_parts20", "nazo_pa05_parts21", "nazo_pa05_parts22", "nazo_pa05_parts23",
    "nazo_pa05_parts24"};
// An array even for one name, so that it fits into kLists; 0 is its only valid index.
inline constexpr std::string_view kHeroine[] = {"hero_pa01"};

// Spans, because the lists differ in length. They refer to the arrays above without copying them.
inline constexpr std::span<const std::string_view> kLists[] = {
    kBattleParts, kSystemButton, kMark,      kBackground, kDigitFont,    kTab,    kAreaMap,
    kSortie,      kForceButton,  kForcePage, kSkillPage,  kSpecialParts, kHeroine};
// Compares the counts alone, 13 on both sides now; two lists in swapped places would still pass.
static_assert(std::size(kLists) == static_cast<size_t>(PictureList::kCount));

}  // namespace picture_names

// The list must not be kCount, which lies one past the end of kLists. The span carries its length,
// against which a caller can check a row's picture index, and it stays valid for the whole run.
constexpr std::span<const std::string_view> GetPictureNames(PictureList list) {
  return picture_names::kLists[static_cast<size_t>(list)];
}

/// Each has a row for each of kIconsPerSheet icons.
inline constexpr std::string_view kUnitIconSheets[] = {"vkunit1", "vkunit2"};
// With the two sheets above this makes 64 icons.
inline constexpr int kIconsPerSheet = 32;

}  // namespace hextale
