// The three battles: their terrain, their objects, and who stands where at the start.

#include <span>

#include "game/data/file_names.h"
#include "sample/tactics/map_painter.h"
#include "sample/tactics/sample_ids.h"
#include "sample/tactics/tactics_sample.h"
#include "sample/tactics/tactics_topics.h"

namespace hextale {
namespace {

using namespace sample_ids;

/// In the order of Terrain. In the drawings below, odd columns lie half a cell lower than shown.
constexpr std::string_view kTerrainSigns = ".=fh^~#L";

// An owner for map objects, not a side that fields troops.
constexpr int kNobody = 0;
// Of the six directions of a hexagon, 1 and 4 are three steps apart, so the two armies face each
// other.
constexpr int16_t kFacingEast = 1;
constexpr int16_t kFacingWest = 4;

// The mode comes last with a default, so the player's captain, for example, can be written without
// one.
struct Troop {
  Cell cell;
  int type;
  int level;
  AiMode aiMode = kAiFighter;
};

// What the count means depends on the type: with kDefeatCommanders it is how many must be beaten,
// with kReduceEnemies how many may be left.
struct Goal {
  VictoryType type;
  int16_t count;
};

MapBuilder BeginMap(std::string_view name, std::span<const std::string_view> rows, Cell camera,
                    Goal goal) {
  // The first row sets the width for all. A shorter row makes at() throw, while the surplus of a
  // longer one would go unnoticed.
  const Size size{static_cast<int>(rows[0].size()), static_cast<int>(rows.size())};
  MapBuilder builder(name, size, kPlain);
  for (int y = 0; y < size.h; ++y) {
    // A sign's position in kTerrainSigns is its terrain number: '.' gives 0, '~' gives 5 and '#'
    // gives 6. A drawing may use no other signs, because find would then return npos instead of a
    // terrain.
    for (int x = 0; x < size.w; ++x) builder.SetTerrain({x, y}, kTerrainSigns.find(rows[y].at(x)));
  }
  stMapLocation& start = builder.GetMap().locations[0];
  start.x = camera.x;
  start.y = camera.y;
  start.facing = kFacingEast;
  stMapInfo& info = builder.GetMap().info;
  info.victoryType = goal.type;
  info.victoryCount = goal.count;
  return builder;
}

/// The first of the troops commands the others.
void AddArmy(MapBuilder& builder, int side, std::initializer_list<Troop> troops) {
  // The loop must go by reference. The commander is found by comparing addresses with the first
  // element, and a copy would never match.
  for (const Troop& troop : troops) {
    stMapEnemy& entry = builder.AddUnit(side, troop.cell, troop.type, troop.level);
    entry.facing = side == kPlayerSide ? kFacingEast : kFacingWest;
    entry.aiMode = troop.aiMode;
    if (&troop == troops.begin()) entry.charFlags = kCharCommander;
  }
}

/// A first battle that is won in a few turns: a small field, the captain alone against two raiders,
/// won by beating their chief, with time to spare.
MapBuilder MakeField() {
  constexpr std::string_view kRows[] = {
      // clang-format off
      "hff...f..fhh",
      "f.........fh",
      "..f.......~.",
      "=====....~..",
      "....====~...",
      ".f......#===",
      "ff...f..~..f",
      "fff.hh.~..ff",
      // clang-format on
  };
  // Beating one commander wins, and AddArmy flags only the first of a list, so Nettle has to stay
  // at the head of the enemy's.
  MapBuilder builder =
      BeginMap("Stone Lea", kRows, /*camera=*/{4, 4}, {VictoryType::kDefeatCommanders, 1});
  builder.AddObject("Cottage", {1, 4}, kTown, kPlayerSide);
  builder.AddObject("Barn", {9, 2}, kTown, kNobody);

  // This map has no deployment points, unlike the other two.
  AddArmy(builder, kPlayerSide, {{{2, 3}, kRowan, 5}});
  AddArmy(builder, kEnemySide,
          {{{8, 3}, kNettle, 1, kAiFighter}, {{9, 4}, Raider(kScouts), 1, kAiGuard}});
  return builder;
}

/// Won once only three raiders are left, so that nobody has to hunt stragglers down.
MapBuilder MakeFord() {
  constexpr std::string_view kRows[] = {
      // clang-format off
      "^^hff..f~.ff.h^^",
      "^hf.....~..f..h^",
      "hf.....~~f.....h",
      "f.....f~..h..f..",
      ".......~...===..",
      "=======#===...=.",
      "......f~...f....",
      ".f.....~..ff..h.",
      "f.......~....hh^",
      "ff..hh..LL....^^",
      "ffff...LLL.fff^^",
      // clang-format on
  };
  // Six raiders start here and one more comes on turn 3. Beating three before then leaves three
  // and wins; once the scouts have joined, a fourth must fall.
  MapBuilder builder =
      BeginMap("Mill Ford", kRows, /*camera=*/{5, 5}, {VictoryType::kReduceEnemies, 3});
  // Set after BeginMap, which leaves the limit alone. The other two maps keep the builder's own
  // value.
  builder.GetMap().info.turnLimit = 20;

  builder.AddObject("Manor", {1, 5}, kCastle, kPlayerSide);
  builder.AddObject("Farm", {2, 3}, kTown, kPlayerSide);
  builder.AddObject("Mill", kMillCell, kTown, kEnemySide);
  builder.AddObject("Shrine", {6, 9}, kShrine, kNobody);
  builder.AddObject("Roost", {11, 2}, kRoost, kNobody);
  builder.AddObject("Hamlet", {11, 9}, kTown, kNobody);
  builder.AddObject("Camp", {14, 5}, kCastle, kEnemySide);
  // Both cells are plain in the drawing. Check the drawing when moving them, as nothing here
  // compares the two.
  for (const Cell cell : {Cell{4, 2}, Cell{3, 8}}) builder.AddDeploymentPoint(cell);

  AddArmy(builder, kPlayerSide, {{{2, 5}, kRowan, 4}});
  // Thorn leads the list and so becomes the commander, though this battle is decided by numbers
  // and not by him.
  AddArmy(builder, kEnemySide,
          {{{12, 3}, kThorn, 2, kAiWaryGuard},
           {{6, 5}, Raider(kPikemen), 1, kAiGuard},
           {{8, 5}, Raider(kPikemen), 1, kAiFighter},
           {{9, 4}, Raider(kArchers), 1, kAiWaryFighter},
           {{6, 2}, Raider(kScouts), 1, kAiCapturer},
           {{12, 2}, Raider(kPikemen), 1, kAiWaryCapturer}});
  return builder;
}

/// Won by defeating Corvin.
MapBuilder MakeKeep() {
  constexpr std::string_view kRows[] = {
      // clang-format off
      "^^^^hff..ff.h^^^^^^^",
      "^^hff.....h^^....h^^",
      "^hf...LL..h^......h^",
      "hf...LLL...h....=..^",
      "f.....L~..f....==.h^",
      "...f...~..ff.==..h^^",
      "..ff...~...==...^^^h",
      ".....==#===....hh.f.",
      "...==..~.......f...f",
      ".==...f~......ff....",
      "=.......~........h..",
      ".....f..~~f.....hh.f",
      "f..h.....~ff..f..hff",
      "ff.hh..ff~fff.ff.fff",
      // clang-format on
  };
  // The goal counts commanders, so the griffin that arrives later does not put the victory off.
  MapBuilder builder =
      BeginMap("Crow Keep", kRows, /*camera=*/{5, 8}, {VictoryType::kDefeatCommanders, 1});

  builder.AddObject("Outpost", {1, 9}, kCastle, kPlayerSide);
  builder.AddObject("Farm", {6, 6}, kTown, kPlayerSide);
  builder.AddObject("Roost", {2, 4}, kRoost, kPlayerSide);
  builder.AddObject("Shrine", {8, 1}, kShrine, kNobody);
  builder.AddObject("Village", {10, 9}, kTown, kNobody);
  builder.AddObject("Hamlet", {15, 11}, kTown, kEnemySide);
  builder.AddObject("Eyrie", {13, 2}, kRoost, kEnemySide);
  builder.AddObject("Keep", {16, 3}, kCastle, kEnemySide);
  for (const Cell cell : {Cell{4, 5}, Cell{2, 7}, Cell{4, 10}, Cell{6, 12}}) {
    builder.AddDeploymentPoint(cell);
  }

  AddArmy(builder, kPlayerSide, {{{4, 8}, kRowan, 5}});
  // Corvin must stay first to carry the commander's flag that the goal depends on. He starts one
  // row below the Keep, on the road that leads to it.
  AddArmy(builder, kEnemySide,
          {{{16, 4}, kCorvin, 3, kAiFighter},
           {{13, 5}, Raider(kGolem), 2, kAiWaryGuard},
           {{12, 7}, Raider(kKnights), 2, kAiFighter},
           {{11, 6}, Raider(kArchers), 2, kAiWaryFighter},
           {{13, 3}, Raider(kAirship), 1, kAiWaryFighter},
           {{13, 10}, Raider(kPikemen), 2, kAiCapturer},
           {{9, 3}, Raider(kScouts), 2, kAiWaryCapturer}});
  return builder;
}

// The pictures are painted from the finished map, so units, objects and terrain must all be in the
// builder by now. One number names the map and both its pictures, which keeps them together.
void WriteMap(const Sample& sample, int number, const MapBuilder& builder) {
  builder.Write(sample, kStage, number);
  PaintBattleMap(builder.GetMap()).Save(sample, GetMapPictureName(kStage, number));
  PaintMinimap(builder.GetMap()).Save(sample, GetMinimapPictureName(kStage, number));
}

}  // namespace

void AddBattleMaps(TacticsSample& tactics) {
  WriteMap(tactics.GetSample(), kFieldMap, MakeField());
  WriteMap(tactics.GetSample(), kFordMap, MakeFord());
  WriteMap(tactics.GetSample(), kKeepMap, MakeKeep());
}

}  // namespace hextale
