/*
 * Keeps the cast of soldiers as one table built at compile time and hands it out as a view. Each
 * row joins a soldier's id to a unit type and to the figure's look, whose colours come from the
 * shared palette or from the mixes defined above the table. Rows stand in the order of the ids, so
 * a row can be found by subtracting the first id from the one wanted.
 */
#include "sample/tactics/soldiers.h"

namespace hextale {
namespace {

using namespace art;
using namespace sample_ids;
using enum Hairstyle;
using enum Headwear;
using enum Outfit;
constexpr Prop kSword = Prop::kSword;
constexpr Prop kBow = Prop::kBow;
constexpr Prop kStaff = Prop::kStaff;
constexpr Prop kSpear = Prop::kSpear;
// Prop has a kNone of its own. Bringing it in with a using enum would clash with the headwear's
// kNone that the table uses, so the props are named one by one.
constexpr Prop kEmptyHanded = Prop::kNone;

constexpr Color kTanned = kSkin.Mixed(kWood, 0.35);
constexpr Color kDark = kSkin.Mixed(kWood, 0.65);
constexpr Color kFair = kSkin.Lighter(0.2);
constexpr Color kGrey = kStone.Lighter(0.35);

// Each soldier wears the colour of the company that they would join; the last four wear the
// kingdom's.
constexpr Color kCrownGuard = kSea.Lighter(0.15);
constexpr Color kRangers = kLeaf;
constexpr Color kStarCircle = kPlum.Lighter(0.12);
constexpr Color kOldPikes = kGold.Mixed(kWood, 0.5);
constexpr Color kReserve = kRoyal;

constexpr SoldierDesign kSoldiers[] = {
    {kTamsin,
     kKnights,
     {"Tamsin", kFair, kSea, kGold, kPonytail, kNone, kArmour, kCrownGuard, kNavy, kSteel, kSword,
      0.94, 1.0}},
    {kOsric,
     kPikemen,
     {"Osric", kTanned, kWood, kWood.Darker(0.3), kTousled, kNone, kArmour, kCrownGuard, kNavy,
      kSteel, kSpear, 1.06, 0.8}},
    {kLinnet,
     kArchers,
     {"Linnet", kSkin, kWood, kWood.Lighter(0.2), kBob, kFeather, kJerkin, kRangers, kPine, kSand,
      kBow, 0.86, 1.05}},
    {kPip,
     kScouts,
     {"Pip", kSkin, kLeaf, kEmber, kTousled, kNone, kJerkin, kRangers, kPine, kWood, kEmptyHanded,
      0.84, 1.1}},
    {kIsolde,
     kMages,
     {"Isolde", kFair, kRoyal, kNight.Lighter(0.2), kLong, kPointedHat, kGown, kStarCircle,
      kPlum.Darker(0.25), kNavy, kStaff, 0.84, 1.0}},
    {kFlint,
     kGolem,
     {"Flint", kDark, kWood, kInk.Lighter(0.15), kBearded, kNone, kArmour, kStarCircle,
      kPlum.Darker(0.25), kStone, kEmptyHanded, 1.2, 0.6}},
    {kHale,
     kPikemen,
     {"Hale", kTanned, kSea, kGrey, kBearded, kNone, kArmour, kOldPikes, kWood.Darker(0.25), kStone,
      kSpear, 1.1, 0.65}},
    {kAda,
     kArchers,
     {"Ada", kDark, kWood, kInk.Lighter(0.1), kPonytail, kFeather, kJerkin, kOldPikes,
      kWood.Darker(0.25), kSand, kBow, 0.88, 1.0}},
    {kFen,
     kPikemen,
     {"Fen", kSkin, kLeaf, kSand, kSwept, kNone, kArmour, kReserve, kNavy, kSteel, kSpear, 1.0,
      0.85}},
    {kMabel,
     kArchers,
     {"Mabel", kFair, kSea, kEmber.Mixed(kCrimson, 0.2), kLong, kFeather, kJerkin, kReserve, kNavy,
      kSand, kBow, 0.86, 1.05}},
    {kGareth,
     kKnights,
     {"Gareth", kTanned, kGold, kNight, kSwept, kNone, kArmour, kReserve, kNavy, kGold, kSword,
      1.08, 0.75}},
    {kNell,
     kOnager,
     {"Nell", kSkin, kWood, kWood, kBob, kNone, kJerkin, kReserve, kNavy, kStone, kEmptyHanded, 0.9,
      1.0}},
};
// Catches a soldier without a row, but not rows in the wrong order: two swapped ones still make
// twelve.
static_assert(std::size(kSoldiers) == kSoldierEnd - kTamsin);

}  // namespace

// The table has static storage, so the span stays good for the whole run and its users own
// nothing.
std::span<const SoldierDesign> GetSoldierDesigns() { return kSoldiers; }

}  // namespace hextale
