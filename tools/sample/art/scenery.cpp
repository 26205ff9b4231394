/*
 * Paints six complete sceneries and fits the chosen one to any area. DrawScenery picks a painter
 * from a table, clips to the area and scales the 800 x 600 view to cover it, so painters work in
 * view coordinates alone. Each painter layers its scene from back to front, usually sky, distance,
 * ground and then foreground, so moving a call changes what hides what. The helpers at the top
 * strew trees, houses, sparks, trunks and leaves with seeded numbers, which keeps the pictures
 * repeatable.
 */
#include "sample/art/scenery.h"

#include <algorithm>

#include "sample/art/landscape.h"
#include "sample/art/ornaments.h"

namespace hextale::art {
namespace {

// The coordinates of all painters; DrawScenery maps them to the real area.
constexpr Rect kView{0, 0, 800, 600};

void DrawTreeLine(Canvas& canvas, const Rect& feet, int count, double height, Color color) {
  Scatter scatter(feet.x + feet.y);
  for (int i = 0; i < count; ++i) {
    // Feet move down with `i`, so nearer trees are painted over farther ones. With y 385, height
    // 40 and 26 trees, the last stands at about 423. The factor 1.0 keeps the division from being
    // done in integers.
    const Spot foot{scatter.Next(feet.x, feet.x + feet.w), feet.y + 1.0 * feet.h * i / count};
    DrawPine(canvas, foot, height * scatter.Next(0.7, 1.1), color);
  }
}

void DrawStreet(Canvas& canvas, double foot, double scale, Color haze, double haziness) {
  const Color roofs[] = {kCrimson, kNavy, kWood, kEmber.Darker(0.25), kPlum};
  // The seed comes from the row's height in the picture, so streets at different heights get
  // different houses.
  Scatter scatter(static_cast<uint32_t>(foot));
  for (double x = scatter.Next(-10, 40); x < kView.w + 50; x += scale * scatter.Next(92, 125)) {
    // Next stays below its upper bound, so the index runs from 0 to 4.
    const Color roof = roofs[static_cast<int>(scatter.Next(0, std::size(roofs)))];
    DrawHouse(canvas, {x, foot + scatter.Next(0, 16) * scale}, scale * scatter.Next(0.85, 1.1),
              kParchment.Mixed(haze, haziness), roof.Mixed(haze, haziness));
  }
}

void DrawSparks(Canvas& canvas, const Rect& area, int count, Color color) {
  Scatter scatter(count);
  for (int i = 0; i < count; ++i) {
    const Spot spot = scatter.In(area);
    // One number sets both the opacity and a dot's radius, so faint sparks are also small. Every
    // ninth spark, from the first, is a star of fixed size: 17 out of 150.
    const double brightness = scatter.Next(0.35, 1);
    canvas.Fill(i % 9 == 0 ? Star(spot, 5, 4, 0.25) : Circle(spot, 1.5 * brightness),
                color.Faded(brightness));
  }
}

// Depth comes from haze and scale. The three streets grow from 0.5 to 0.85 to 1.4, and the haze
// mixed into their colours drops from 0.45 to 0.25.
void DrawCastleTown(Canvas& canvas) {
  const Color haze = kRose.Mixed(kPlum, 0.45);
  canvas.Cover(
      Paint::Vertical(0, 380, {kRoyal, kSky.Mixed(kPlum, 0.3), kRose, kGold.Lighter(0.4)}));
  canvas.Glow({170, 262}, 260, kCream.Faded(0.9));
  canvas.Fill(Circle({170, 262}, 40), kCream);
  DrawCloud(canvas, {130, 130}, 1.1, kRose.Lighter(0.55));
  DrawCloud(canvas, {700, 175}, 0.9, kRose.Lighter(0.45));
  DrawCloud(canvas, {350, 80}, 0.55, kRose.Lighter(0.4));
  DrawBirds(canvas, {230, 130, 140, 70}, kPlum);
  DrawMountains(canvas, 375, 125, haze.Lighter(0.15), 11);
  DrawHills(canvas, 385, 12, 1, haze.Mixed(kPine, 0.3), haze.Darker(0.3));
  // The mound on which the castle stands; its flat top at 342 lies just above the castle's foot at
  // 352.
  canvas.Fill(
      Path("M 180 480 C 290 420 320 346 420 342 L 620 342 C 710 346 750 400 830 430 L 830 480 Z"),
      Paint::Vertical(340, 470, {kLeaf.Mixed(haze, 0.35), kPine.Mixed(haze, 0.3)}));
  DrawCastle(canvas, {520, 352}, 1.05, kCream.Mixed(kRose, 0.35), kRoyal);
  DrawTreeLine(canvas, {300, 385, 480, 40}, 26, 44, kPine.Mixed(haze, 0.3));
  DrawStreet(canvas, 448, 0.5, haze, 0.45);
  DrawHills(canvas, 462, 4, 0, haze.Darker(0.4), kNight);
  DrawStreet(canvas, 508, 0.85, haze, 0.25);
  // The foot lies below the view's lower edge, so only the upper parts of these houses show.
  DrawStreet(canvas, 610, 1.4, kPlum, 0.25);
}

void DrawMeadowRoad(Canvas& canvas) {
  canvas.Cover(Paint::Vertical(0, 330, {kRoyal.Mixed(kSky, 0.55), kSky, kCream}));
  DrawCloud(canvas, {200, 140}, 1.3, kWhite);
  DrawCloud(canvas, {610, 100}, 0.9, kWhite);
  DrawCloud(canvas, {470, 200}, 0.55, kWhite);
  DrawBirds(canvas, {380, 60, 120, 70}, kNavy);
  DrawMountains(canvas, 320, 125, kSky.Mixed(kRoyal, 0.3), 5);
  DrawCastle(canvas, {500, 322}, 0.3, kCream.Mixed(kSky, 0.3), kRoyal);
  DrawHills(canvas, 322, 9, 0.6, kMeadow.Mixed(kSky, 0.4), kLeaf);
  DrawTreeLine(canvas, {0, 338, 300, 22}, 24, 40, kPine.Mixed(kSky, 0.3));
  DrawHills(canvas, 365, 16, 3.6, kMeadow.Lighter(0.2), kLeaf);
  DrawHouse(canvas, {650, 395}, 0.5, kCream, kCrimson);
  DrawOak(canvas, {715, 398}, 70, kLeaf);
  DrawHills(canvas, 435, 18, 1.2, kMeadow, kLeaf);
  // Comes before the road, which covers the tufts in its way.
  DrawGrass(canvas, {0, 455, 800, 150}, 130, kLeaf.Darker(0.12), kCream);
  // The road narrows from 320 pixels at the lower edge to 6 at the castle's foot, around x = 500.
  canvas.Fill(
      Path("M 497 324 C 470 345 400 352 410 380 C 420 410 470 420 400 470 C 340 510 260 540 220 "
           "600 L 540 600 "
           "C 530 540 570 490 545 445 C 520 405 440 395 442 375 C 445 355 495 348 503 324 Z"),
      Paint::Vertical(320, 600, {kParchment, kSand}));
  DrawOak(canvas, {110, 520}, 310, kLeaf);
  canvas.Stroke(Line({630, 545}, {630, 440}), kWood.Darker(0.25), 9);
  // The board covers the post's middle, and the emblem goes on top of both.
  canvas.Draw(Path("M 590 465 L 604 450 676 450 676 480 604 480 Z"), kSand, kWood.Darker(0.25), 3);
  DrawEmblem(canvas, {638, 465}, 13);
}

void DrawTrunks(Canvas& canvas, double foot, double width, Color color) {
  Scatter scatter(static_cast<uint32_t>(foot));
  for (double x = width * 0.6; x < kView.w + width; x += width * scatter.Next(2.2, 4.2)) {
    // The gap grows with the trunks: width 13 keeps 371 to 449 free, width 60 keeps 230 to 590.
    if (std::abs(x - 410) < width * 3) continue;  // The path.
    // Width and height scale separately. A trunk is 520 units tall, so at foot 530 it measures
    // about 574 pixels and its top runs out of the view.
    const Canvas::Scope scope =
        canvas.Place({x, foot + scatter.Next(0, 20)}, width / 40, foot / 480);
    canvas.Fill(Path("M -44 0 C -18 -20 -18 -80 -17 -300 L -62 -400 -54 -406 -15 -345 -14 -520 14 "
                     "-520 16 -300 "
                     "52 -370 59 -364 17 -262 C 18 -80 20 -20 46 0 Z"),
                Paint::Linear({-16, 0}, {18, 0}, {color.Lighter(0.08), color.Darker(0.2)}));
  }
}

void DrawFoliage(Canvas& canvas, const Rect& area, int count, double radius, Color color) {
  // Calls with the same count draw the same numbers, so equal areas get equal clumps.
  Scatter scatter(count);
  for (int i = 0; i < count; ++i) {
    const Spot center = scatter.In(area);
    const double size = radius * scatter.Next(0.6, 1);
    canvas.Fill(Ellipse(center, size, size * 0.62), color.Mixed(kMeadow, scatter.Next(0, 0.2)));
  }
}

void DrawForest(Canvas& canvas) {
  const Color mist = kMeadow.Mixed(kSky, 0.4).Lighter(0.3);
  canvas.Cover(Paint::Vertical(0, 400, {kLeaf, mist}));
  canvas.Glow({410, 300}, 300, kCream);
  // The first of three rows of trunks. Toward the viewer they get wider, stand lower and turn from
  // mist to dark wood, with the ground, the path and the leaves painted in between.
  DrawTrunks(canvas, 385, 13, mist.Mixed(kPine, 0.25));
  DrawHills(canvas, 385, 7, 2, kMeadow.Mixed(mist, 0.4), kPine);
  canvas.Fill(Path("M 402 384 C 380 430 420 450 350 510 C 310 545 280 570 262 600 L 570 600 "
                   "C 500 540 520 490 470 450 C 435 424 418 410 420 384 Z"),
              Paint::Vertical(380, 600, {kParchment, kWood.Mixed(kLeaf, 0.3)}));
  DrawTrunks(canvas, 430, 28, mist.Mixed(kPine, 0.68));
  DrawFoliage(canvas, {0, 0, 800, 130}, 90, 56, kLeaf.Mixed(kPine, 0.3));
  DrawTrunks(canvas, 530, 60, kWood.Mixed(kPine, 0.35).Darker(0.3));
  DrawFoliage(canvas, {0, -10, 800, 70}, 70, 62, kPine.Darker(0.15));
  // Shafts of light, laid over all the trunks. They are transparent at both ends, so no edge shows
  // at the top or at 560.
  canvas.Fill(Path("M 470 0 L 520 0 350 560 230 560 Z M 560 0 L 585 0 490 560 420 560 Z M 390 0 L "
                   "408 0 170 560 120 560 Z"),
              Paint::Vertical(0, 560, {kCream.Faded(0), kCream.Faded(0.26), kCream.Faded(0)}));
  // The counts come to 30 and 36, which gives the two patches different seeds and so different
  // patterns.
  for (const int x : {0, 600}) DrawGrass(canvas, {x, 548, 210, 24}, 30 + x / 100, kLeaf, kRose);
  for (const int x : {-20, 620}) DrawFoliage(canvas, {x, 570, 210, 40}, 16, 50, kPine.Darker(0.3));
  DrawSparks(canvas, {120, 180, 560, 320}, 40, kCream);
}

void DrawHarbour(Canvas& canvas) {
  canvas.Cover(
      Paint::Vertical(0, 320, {kSky.Mixed(kRoyal, 0.3), kSky.Lighter(0.3), kGold.Lighter(0.6)}));
  DrawCloud(canvas, {560, 130}, 1.4, kWhite);
  DrawCloud(canvas, {120, 90}, 0.8, kWhite);
  DrawBirds(canvas, {230, 90, 150, 90}, kNavy);
  DrawMountains(canvas, 322, 50, kSky.Mixed(kPlum, 0.2), 3);
  canvas.Fill(Box({0, 320, 800, 280}), Paint::Vertical(320, 600, {kSky, kSea, kSea.Darker(0.35)}));
  Scatter scatter(8);
  for (int i = 0; i < 110; ++i) {
    const Spot spot = scatter.In({0, 328, 800, 270});
    // Ripples grow toward the viewer, from 0.19 at y = 328 to about 1.5 near the bottom. The area
    // starts below 290, where the scale would reach zero.
    const Canvas::Scope scope = canvas.Place(spot, (spot.y - 290) / 200);
    canvas.Stroke(Path("M -18 0 C -8 2 -4 0 0 -3 C 4 0 8 2 18 0"), kCream.Faded(0.4), 1.6);
  }
  // The coast follows the ripples and hides those that fell on land.
  canvas.Fill(Path("M 0 270 C 70 262 150 290 210 318 L 290 326 320 366 0 392 Z"),
              Paint::Vertical(265, 390, {kMeadow, kLeaf, kStone.Darker(0.3)}));
  DrawTower(canvas, {262, 340}, 30, 105, kCream, kCrimson);
  DrawHouse(canvas, {40, 308}, 0.6, kCream, kRoyal);
  DrawHouse(canvas, {112, 322}, 0.6, kParchment, kCrimson);
  DrawHouse(canvas, {180, 356}, 0.65, kCream, kEmber.Darker(0.2));
  DrawHouse(canvas, {62, 370}, 0.8, kCream, kCrimson);
  DrawShip(canvas, {400, 345}, 0.3);
  DrawShip(canvas, {590, 455}, 1.35);
  canvas.Fill(Path("M 0 490 L 330 490 470 600 0 600 Z"),
              Paint::Vertical(490, 600, {kSand.Mixed(kWood, 0.4), kWood}));
  // The gaps between planks widen toward the viewer: lines fall at depths 0, 9, 19.5 and 31.75.
  // The factor 1.27 follows the pier's slanting edge, which moves 140 pixels right over 110 down.
  for (double depth = 0; depth < 110; depth += 9 + depth / 6) {
    canvas.Stroke(Line({0, 490 + depth}, {329 + depth * 1.27, 490 + depth}), kWood.Darker(0.4),
                  1.5);
  }
  for (const Rect post :
       {Rect{20, 452, 20, 46}, {170, 452, 20, 46}, {312, 452, 20, 46}, {410, 518, 28, 66}}) {
    canvas.Draw(RoundedBox(post, 5), kWood, kWood.Darker(0.5));
  }
  // The rope is drawn after the posts and touches each at its middle, a little below the top.
  canvas.Stroke(
      Path("M 30 464 C 80 488 130 488 180 464 C 230 488 275 488 322 464 C 345 510 385 534 424 534"),
      kParchment, 3);
}

void DrawNightCamp(Canvas& canvas) {
  canvas.Cover(Paint::Vertical(0, 380, {kNight.Darker(0.4), kNavy, kRoyal.Mixed(kPlum, 0.5)}));
  DrawSparks(canvas, {0, 0, 800, 300}, 150, kCream);
  canvas.Glow({630, 110}, 150, kSky.Faded(0.5));
  // The moon covers the stars behind it, so it has to follow the sparks.
  canvas.Fill(Circle({630, 110}, 38), kCream);
  canvas.Fill(Circle({618, 102}, 8) += Circle({642, 124}, 6), kParchment);
  DrawMountains(canvas, 370, 140, kNavy.Mixed(kPlum, 0.2), 21);
  DrawTreeLine(canvas, {0, 385, 800, 25}, 60, 90, kNight.Mixed(kPine, 0.35));
  DrawHills(canvas, 390, 5, 1, kPine.Mixed(kNight, 0.5), kNight);
  DrawTent(canvas, {500, 425}, 0.65, kParchment.Mixed(kNavy, 0.55));
  DrawTent(canvas, {165, 475}, 1.35, kParchment.Mixed(kNavy, 0.35));
  DrawTent(canvas, {680, 480}, 1.15, kParchment.Mixed(kNavy, 0.4));
  DrawGrass(canvas, {0, 490, 800, 115}, 60, kPine.Darker(0.2), kRoyal);
  canvas.Fill(Ellipse({405, 505}, 120, 30), kEmber.Faded(0.16));
  canvas.Stroke(Path("M 368 508 L 440 488 M 372 488 L 444 508"), kWood.Darker(0.2), 13);
  DrawFlame(canvas, {405, 498}, 92);
  // Five stones on an arc in front of the fire: the middle one at y = 520, the outer ones about 12
  // higher. They follow the flame and so cover its foot.
  for (double x = -48; x <= 48; x += 24)
    canvas.Fill(Ellipse({405 + x, 520 - x * x / 190}, 13, 8), kStone.Darker(0.45));
  DrawSparks(canvas, {370, 330, 70, 80}, 12, kGold);
}

void DrawMapTable(Canvas& canvas) {
  canvas.Fill(Path("M 60 560 L 740 560 740 584 700 584 700 600 100 600 100 584 60 584 Z"),
              kWood.Darker(0.5));
  canvas.Fill(Path("M 170 400 L 630 400 740 560 60 560 Z"),
              Paint::Vertical(400, 560, {kWood, kWood.Lighter(0.15)}));
  const Shape map = Path("M 225 412 L 575 412 645 545 155 545 Z");
  canvas.Fill(map, kParchment);
  {
    // The clip uses the map's outline in view coordinates, so it precedes the placing. Halving the
    // vertical scale makes the map look laid flat, and the 500 x 280 grid then covers 150 to 650
    // by 410 to 550, all of the map. The block ends here so that the pieces can stand out beyond
    // it.
    const Canvas::Scope clip = canvas.Clip(map);
    const Canvas::Scope scope = canvas.Place({150, 410}, 1, 0.5);
    canvas.Fill(Ellipse({130, 90}, 85, 60) += Ellipse({400, 190}, 70, 55), kMeadow);
    canvas.Stroke(Path("M 310 0 C 240 90 320 150 210 280"), kSky, 20);
    DrawHexGrid(canvas, {0, 0, 500, 280}, 24, kWood.Faded(0.55));
  }
  for (const Spot foot : {Spot(258, 472), {294, 504}, {330, 452}, {474, 452}, {510, 482}}) {
    const Canvas::Scope scope = canvas.Place(foot);
    // Pieces left of the table's middle take the kingdom's colour, the others the enemy's: three
    // against two.
    const Color side = foot.x < 400 ? kRoyal : kCrimson;
    canvas.Draw(Path("M -10 0 C -4 -8 -4 -14 -3 -20 L 3 -20 C 4 -14 4 -8 10 0 C 4 4 -4 4 -10 0 Z"),
                side, side.Darker(0.5), 1);
    canvas.Draw(Circle({0, -23}, 6), side, side.Darker(0.5), 1);
  }
}

void DrawWarRoom(Canvas& canvas) {
  const Color wall = kStone.Mixed(kPlum, 0.3).Darker(0.35);
  canvas.Cover(wall.Darker(0.25));
  Scatter scatter(4);
  for (int row = 0; row < 11; ++row) {
    // Odd rows start half a brick to the left. Bricks of 81 x 37 on a pitch of 84 x 40 let the
    // darker ground show as 3 pixel joints.
    for (int x = row % 2 * -42; x < kView.w; x += 84) {
      canvas.Fill(RoundedBox({x, row * 40, 81, 37}, 4), wall.Mixed(kSand, scatter.Next(0, 0.14)));
    }
  }
  canvas.Fill(Box({0, 430, 800, 170}),
              Paint::Vertical(430, 600, {kWood.Darker(0.6), kWood.Darker(0.35)}));
  const Shape window =
      Path("M 305 330 L 305 160 C 305 100 360 66 400 50 C 440 66 495 100 495 160 L 495 330 Z");
  {
    const Canvas::Scope clip = canvas.Clip(window);
    // Draws a second scenery at half size, clipped to the window. The area must enclose the
    // window, and this one puts the castle at about x = 410, near its middle. The town's painter
    // calls no scenery itself, so the nesting stops there.
    DrawScenery(canvas, {150, 40, 400, 300}, Scenery::kCastleTown);
  }
  canvas.Stroke(Path("M 400 50 L 400 330 M 305 170 L 495 170"), kInk, 4);
  // Stroked once the clip has ended, or the outer half of the frame would be cut off. It also
  // covers the ends of the glazing bars.
  canvas.Stroke(window, kStone, 14);
  for (const double x : {190, 610}) DrawBanner(canvas, {x, 70}, 1.15, kRoyal);
  for (const double x : {66, 734}) {
    canvas.Fill(Polygon({{x - 15, 230}, {x + 15, 230}, {x + 4, 256}, {x, 305}, {x - 4, 256}}),
                kInk);
    DrawFlame(canvas, {x, 232}, 52);
  }
  canvas.Fill(Box({0, 0, 800, 26}), kWood.Darker(0.45));
  DrawMapTable(canvas);
}

}  // namespace

void DrawScenery(Canvas& canvas, const Rect& area, Scenery scenery) {
  // Indexed by the enumerator's value, so the painters must stand in the order of Scenery.
  constexpr void (*kPainters[kSceneryCount])(Canvas&) = {
      DrawCastleTown, DrawMeadowRoad, DrawForest, DrawHarbour, DrawNightCamp, DrawWarRoom};
  // The larger ratio fills the area and crops the rest. An area of 200 x 300 gives 0.25 and 0.5,
  // so the view is drawn at 400 x 300, centred, and loses 100 pixels on either side; the clip
  // holds back that surplus.
  const double scale = std::max(1.0 * area.w / kView.w, 1.0 * area.h / kView.h);
  const Canvas::Scope clip = canvas.Clip(Box(area));
  const Canvas::Scope scope =
      canvas.Place(CenterOf(area) + Spot(-kView.w * scale / 2, -kView.h * scale / 2), scale);
  kPainters[static_cast<int>(scenery)](canvas);
}

Canvas MakeScenery(Scenery scenery, Size size) {
  Canvas canvas(size);
  DrawScenery(canvas, canvas.GetRect(), scenery);
  return canvas;
}

}  // namespace hextale::art
