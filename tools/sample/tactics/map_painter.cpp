/*
 * Paints a battle map as one large picture and as a minimap, both from the terrain of its cells.
 * For the large one, a painter used only once lists the cells from back to front, sizes its canvas
 * and lays down layers: board, ground, water, roads, cell outlines, then an object or scenery in
 * each cell. Rivers and roads are first traced across the whole map as a single shape, so that
 * their strokes join from cell to cell. The random touches draw on one shared generator, so adding
 * or moving a random call changes the look of whatever is painted after it.
 */
#include "sample/tactics/map_painter.h"

#include <vector>

#include "game/rules/hex_geometry.h"
#include "sample/art/landscape.h"
#include "sample/tactics/sample_ids.h"

namespace hextale {
namespace {

using namespace art;
using namespace sample_ids;

// Also the ground beneath rivers, roads and bridges, which PaintGround leaves for the later layers
// to cross.
constexpr Color kGrass = kMeadow.Mixed(kLeaf, 0.15);
// River strokes and lake tiles share this colour, so a river runs into a lake without a visible
// seam.
constexpr Color kWater = kSea.Mixed(kSky, 0.45);

// Plains and the ground of towns, castles and shrines take the default, grass. The minimap uses
// these colours unchanged, whereas PaintGround replaces those of rivers, roads and bridges.
Color GetTerrainColor(int terrain) {
  switch (terrain) {
    case kForest:
      return kLeaf.Mixed(kMeadow, 0.2);
    case kHills:
      return kMeadow.Mixed(kSand, 0.55);
    case kPeaks:
      return kStone.Mixed(kSand, 0.25);
    case kRiver:
    case kLake:
      return kWater;
    case kRoad:
    case kBridge:
      return kSand;
    default:
      return kGrass;
  }
}

Spot GetCenter(Cell cell) { return CenterOf(Rect::At(CellToMapPixel(cell), kCellSize)); }

Shape GetTile(Cell cell) { return CellOutline(GetCenter(cell), kTileReach, kCellSize.h / 2.0); }

/// From the back to the front.
std::vector<Cell> ListCells(const stMapData& map) {
  std::vector<Cell> cells;
  for (int y = 0; y < map.info.height; ++y) {
    // Odd columns lie half a cell lower than even ones, so within a row they are nearer and come
    // second. A row of four cells is listed as 0, 2, 1, 3.
    for (const int first : {0, 1}) {
      for (int x = first; x < map.info.width; x += 2) cells.push_back({x, y});
    }
  }
  return cells;
}

// Holds a reference to the map, which therefore has to outlive the painter.
class MapPainter {
 public:
  // The canvas has a margin of one cell on every side, and half a cell more in height for the
  // lower odd columns. A map 10 cells high needs 25 half cells, that is 12.5 cells.
  explicit MapPainter(const stMapData& map)
      : map_(map),
        cells_(ListCells(map)),
        canvas_({(map.info.width + 2) * kCellSize.w, (2 * map.info.height + 5) * kCellSize.h / 2}) {
  }

  // Callable only on a temporary or moved painter, because it gives the canvas away at the end.
  Canvas PaintAll() && {
    PaintBoard();
    for (const Cell cell : cells_) PaintGround(cell);
    PaintWaters();
    PaintRoads();
    // The outlines follow the water and the roads, so that the grid stays visible across them.
    for (const Cell cell : cells_) canvas_.Stroke(GetTile(cell), kPine.Faded(0.22), 1.2);
    for (const Cell cell : cells_) {
      // Scenery and objects use coordinates relative to the cell's centre, which this scope makes
      // the origin.
      const Canvas::Scope inCell = canvas_.Place(GetCenter(cell));
      const stMapChip chip = map_.GetChip(cell);
      // An object takes the place of the scenery; the object list is indexed only when the chip
      // has one.
      chip.HasObject() ? PaintObject(map_.objects[chip.object].category) : PaintScenery(chip.kind);
    }
    return std::move(canvas_);
  }

 private:
  int GetTerrain(Cell cell) const { return map_.GetChip(cell).kind; }

  void PaintBoard() {
    canvas_.Cover(kNight);
    canvas_.Stroke(Box(Inset(canvas_.GetRect(), 4)), kGold, 8);
    canvas_.Stroke(Box(Inset(canvas_.GetRect(), 14)), kGold.Faded(0.5), 1.5);
    for (const Cell cell : cells_) {
      // The wooden tiles lie 8 pixels lower than the ground that later covers them, so they show
      // only as a thick edge beneath the land.
      const Canvas::Scope below = canvas_.Place({0, 8});
      canvas_.Draw(GetTile(cell), kWood, kWood.Darker(0.3));
    }
  }

  void PaintGround(Cell cell) {
    const int terrain = GetTerrain(cell);
    const bool isCrossed = terrain == kRiver || terrain == kRoad || terrain == kBridge;
    const Color color =
        (isCrossed ? kGrass : GetTerrainColor(terrain)).Lighter(scatter_.Next(0, 0.1));
    // Filling and stroking in one colour closes the hairline gaps between neighbouring tiles.
    canvas_.Draw(GetTile(cell), color, color, 1);
  }

  /// The points on the cell's edge at which a river or a road leaves it.
  template <typename Joins>
  std::vector<Spot> FindExits(Cell cell, Joins joins) const {
    std::vector<int> directions;
    for (int direction = 0; direction < kHexDirectionCount; ++direction) {
      const Cell next = StepHexDirection(cell, direction);
      // The map test comes first, so that terrain is only read for cells on the map.
      if (map_.Contains(next) && joins(GetTerrain(next))) directions.push_back(direction);
    }
    // A course with a single neighbour is carried on to the opposite edge if the map ends there,
    // so that it leaves the picture instead of stopping in the cell. Opposite means half a turn:
    // direction 1 gives 4, and 5 gives 2.
    if (directions.size() == 1) {
      const int opposite = (directions[0] + kHexDirectionCount / 2) % kHexDirectionCount;
      if (!map_.Contains(StepHexDirection(cell, opposite))) directions.push_back(opposite);
    }
    std::vector<Spot> exits;
    for (const int direction : directions) {
      // The middle between two neighbouring centres lies on their shared edge, and both cells
      // compute the same point, so their pieces meet. The neighbour may lie off the map, since
      // only its position is used.
      const Spot sum = GetCenter(cell) + GetCenter(StepHexDirection(cell, direction));
      exits.emplace_back(sum.x / 2, sum.y / 2);
    }
    return exits;
  }

  /// A line through all the cells whose terrain joins in.
  template <typename Joins>
  Shape TraceCourse(Joins joins) const {
    Shape course;
    for (const Cell cell : cells_) {
      if (!joins(GetTerrain(cell))) continue;
      const Spot center = GetCenter(cell);
      const std::vector<Spot> exits = FindExits(cell, joins);
      // Two exits make one curve that is drawn towards the centre. Any other number makes spokes
      // from the centre, and a cell without exits adds nothing.
      if (exits.size() == 2) {
        course.MoveTo(exits[0]).CurveTo(center, center, exits[1]);
      } else {
        for (const Spot exit : exits) course += Line(center, exit);
      }
    }
    return course;
  }

  Shape GetLand() const {
    Shape land;
    for (const Cell cell : cells_) land += GetTile(cell);
    return land;
  }

  void PaintWaters() {
    // Bridges join in so that the river continues beneath them, and lakes so that it reaches their
    // shore.
    const Shape river = TraceCourse(
        [](int terrain) { return terrain == kRiver || terrain == kBridge || terrain == kLake; });
    const Canvas::Scope onLand = canvas_.Clip(GetLand());
    // The wider pale stroke goes first and shows as a bank of (38 - 31) / 2 = 3.5 pixels on each
    // side.
    canvas_.Stroke(river, kParchment, 38);
    canvas_.Stroke(river, kWater, 31);
    // Lake tiles come last, to cover the river strokes and banks that were traced into them.
    for (const Cell cell : cells_) {
      if (GetTerrain(cell) == kLake) canvas_.Draw(GetTile(cell), kWater, kWater, 1);
    }
  }

  void PaintRoads() {
    const Shape road =
        TraceCourse([](int terrain) { return terrain == kRoad || terrain == kBridge; });
    const Canvas::Scope onLand = canvas_.Clip(GetLand());
    canvas_.Stroke(road, kSand.Darker(0.15), 15);
    canvas_.Stroke(road, kSand.Lighter(0.3), 11);
    for (const Cell cell : cells_) {
      if (GetTerrain(cell) != kBridge) continue;
      // The whole road is stroked again in wood, but the clip lets only the part within 25 pixels
      // of the bridge's centre through. That spans the river and its banks, 38 wide.
      const Canvas::Scope overWater = canvas_.Clip(Circle(GetCenter(cell), 25));
      canvas_.Stroke(road, kWood.Darker(0.3), 23);
      canvas_.Stroke(road, kWood.Lighter(0.35), 16);
    }
  }

  // Terrains without a case, such as roads and bridges, stay bare.
  void PaintScenery(int terrain) {
    switch (terrain) {
      case kPlain:
        return Strew("M -3 0 L -4 -4 M 0 0 L 0 -5 M 3 0 L 4 -4", kLeaf.Faded(0.6),
                     {-20, -14, 40, 34});
      case kRiver:
        // The ripples start at most 6 from the middle and reach 5 further, so on a straight
        // stretch they keep within the river's half width of 15.5.
        return Strew("M -5 0 C -2 -3 2 3 5 0", kWhite.Faded(0.5), {-6, -10, 12, 20});
      case kLake:
        return Strew("M -7 0 C -3 -4 3 4 7 0", kWhite.Faded(0.5), {-16, -16, 32, 32});
      case kForest:
        return PaintForest();
      case kHills:
        PaintHill({-8, 2});
        return PaintHill({7, 17});
      case kPeaks:
        PaintPeak({-8, 12}, scatter_.Next(0.95, 1.2));
        return PaintPeak({11, 21}, scatter_.Next(0.65, 0.85));
    }
  }

  void Strew(std::string_view path, Color color, const Rect& area) {
    for (int i = 0; i < 2; ++i) {
      const Canvas::Scope there = canvas_.Place(scatter_.In(area));
      canvas_.Stroke(Path(path), color, 1.2);
    }
  }

  void PaintForest() {
    // Sorted by height on the picture, so that nearer trees overlap those behind them.
    const Spot feet[] = {{-8, -2}, {11, 0}, {-19, 12}, {19, 14}, {1, 20}};
    for (const Spot foot : feet) {
      // One number picks both the colour and the kind of tree: the higher it is, the leafier the
      // green, and from 0.7 on the tree is an oak.
      const double kind = scatter_.Next(0, 1);
      const double height = scatter_.Next(24, 31);
      const Color color = kPine.Mixed(kLeaf, kind);
      (kind < 0.7 ? DrawPine : DrawOak)(canvas_, foot, height, color);
    }
  }

  void PaintHill(Spot foot) {
    const Canvas::Scope there = canvas_.Place(foot);
    const Shape hill = Path("M -19 0 C -11 -23 9 -23 19 0");
    canvas_.Fill(hill,
                 Paint::Linear({-10, -16}, {14, 2}, {kMeadow.Lighter(0.3), kSand.Darker(0.2)}));
    canvas_.Stroke(hill, kWood.Faded(0.7), 1.3);
  }

  void PaintPeak(Spot foot, double scale) {
    const Canvas::Scope there = canvas_.Place(foot, scale);
    canvas_.Draw(Path("M -21 0 L 0 -36 21 0 Z"), kStone.Lighter(0.15), kStone.Darker(0.5), 1.2);
    canvas_.Fill(Path("M 0 -36 L -8 -22 -3 -25 1 -20 4 -25 8 -22 Z"), kWhite);
    canvas_.Fill(Path("M 0 -36 L 21 0 5 0 1 -20 Z"), kNavy.Faded(0.3));
  }

  void PaintObject(int category) {
    // The plate is smaller than a tile, so a rim of the terrain remains visible around it.
    canvas_.Draw(CellOutline({}, 29, 22), kParchment.Mixed(kSand, 0.4), kWood.Faded(0.5), 1.5);
    switch (category) {
      case kCastle:
        return DrawCastle(canvas_, {0, 19}, 0.2, kSteel.Darker(0.15), kPlum);
      case kTown:
        DrawHouse(canvas_, {8, 2}, 0.26, kCream, kWood);
        return DrawHouse(canvas_, {-5, 18}, 0.3, kCream, kEmber.Darker(0.15));
      case kRoost:
        return DrawTower(canvas_, {0, 19}, 19, 24, kStone, kSea);
      case kShrine:
        canvas_.Glow({0, 3}, 20, kWhite);
        canvas_.Draw(Path("M -17 17 L -15 -8 15 -8 17 17 9 17 8 -2 -8 -2 -9 17 Z"), kStone, kInk,
                     1);
        return canvas_.Draw(Box({-19, -15, 38, 7}), kSteel, kInk, 1);
    }
  }

  const stMapData& map_;
  const std::vector<Cell> cells_;
  Canvas canvas_;
  // Starts from the same number for each painter, and its draws are consumed in the order of
  // painting.
  Scatter scatter_{7};
};

}  // namespace

Shape CellOutline(Spot center, double reach, double halfHeight) {
  // The slant is scaled with the height, so hexagons of different sizes keep the same slope. A
  // reach of 34 and a half height of 26 put the shoulder at 34 - 12 = 22.
  const double shoulder = reach - 12 * halfHeight / 26;
  return Polygon({center + Spot(-reach, 0), center + Spot(-shoulder, -halfHeight),
                  center + Spot(shoulder, -halfHeight), center + Spot(reach, 0),
                  center + Spot(shoulder, halfHeight), center + Spot(-shoulder, halfHeight)});
}

// The side is used directly as the index, so it must lie from 0 to kSideCount - 1.
Color GetSideColor(int side) {
  constexpr Color kColors[kSideCount] = {kCream, {0x3C7CE8}, {0xDC3A3A}};
  return kColors[side];
}

Canvas PaintBattleMap(const stMapData& map) { return MapPainter(map).PaintAll(); }

Canvas PaintMinimap(const stMapData& map) {
  // The game puts its dots on cells of this size, within a margin of one cell.
  constexpr int kCell = 5;
  Canvas canvas({(map.info.width + 2) * kCell, (map.info.height + 2) * kCell + kCell / 2});
  canvas.Cover(kNight);
  for (const Cell cell : ListCells(map)) {
    // The product is formed before the halving, so an odd column drops by 5 / 2 = 2 pixels: cell
    // (1, 0) lands at (10, 7).
    const Point at{(cell.x + 1) * kCell, (cell.y + 1) * kCell + IsOddColumn(cell.x) * kCell / 2};
    canvas.Fill(Box(Rect::At(at, {kCell, kCell})), GetTerrainColor(map.GetChip(cell).kind));
  }
  return canvas;
}

}  // namespace hextale
