/*
 * Draws a row of small white icons and writes them as one picture, a cell for each icon.
 * WriteSpriteFont calls the drawing functions from a table, having moved the canvas origin to the
 * cell, so they work in coordinates of a single 50 by 48 cell. At the end the sheet is reduced to
 * pure black and white.
 */
#include <cmath>
#include <numbers>

#include "authoring/picture_writer.h"
#include "sample/art/canvas.h"
#include "sample/art/fonts.h"
#include "sample/sample.h"

namespace hextale::art {
namespace {

constexpr Size kCell{50, 48};

void DrawEllipsis(Canvas& canvas) {
  for (const int x : {9, 25, 41}) canvas.Fill(Circle({x, 26}, 4), kWhite);
}

// The three dash pieces share y 22 to 26 and touch the cell borders where they meet, so start,
// middles and end join into one unbroken rule.
void DrawDashStart(Canvas& canvas) { canvas.Fill(Box({4, 22, 46, 4}), kWhite); }
void DrawDashMiddle(Canvas& canvas) { canvas.Fill(Box({0, 22, 50, 4}), kWhite); }
void DrawDashEnd(Canvas& canvas) { canvas.Fill(Box({0, 22, 44, 4}), kWhite); }

void DrawHeart(Canvas& canvas) {
  // The control points reach outside the cell, from -12 to 60, but the curve itself stays between
  // about 5 and 43.
  canvas.Fill(Path("M 24 44 C -12 18 12 -6 24 14 C 36 -6 60 18 24 44 Z"), kWhite);
}

void DrawSweat(Canvas& canvas) {
  canvas.Fill(Path("M 16 4 C 20 18 30 24 30 33 C 30 48 6 48 6 33 C 6 24 14 18 16 4 Z "
                   "M 37 4 C 39 11 44 14 44 19 C 44 27 32 27 32 19 C 32 14 36 11 37 4 Z"),
              kWhite);
}

void DrawAnger(Canvas& canvas) {
  canvas.Stroke(Path("M 6 18 C 16 18 18 16 18 6 M 30 6 C 30 16 32 18 42 18 "
                     "M 42 30 C 32 30 30 32 30 42 M 18 42 C 18 32 16 30 6 30"),
                kWhite, 5);
}

void DrawPaw(Canvas& canvas) {
  canvas.Fill(Path("M 24 22 C 34 22 46 46 24 42 C 2 46 14 22 24 22 Z"), kWhite);
  for (const Spot toe : {Spot(7, 22), {17, 11}, {31, 11}, {41, 22}})
    canvas.Fill(Ellipse(toe, 5, 7), kWhite);
}

void DrawCat(Canvas& canvas) {
  canvas.Fill(Path("M 6 4 L 18 13 30 13 42 4 43 26 C 46 50 2 50 5 26 Z"), kWhite);
  // Black on the white head: the eyes and nose become gaps in the ink.
  for (const int x : {16, 32}) canvas.Fill(Ellipse({x, 26}, 3, 5), kBlack);
  canvas.Fill(Arrow({24, 34}, 4, Direction::kDown), kBlack);
}

void DrawSigh(Canvas& canvas) {
  for (const Spot puff : {Spot(28, 15), {37, 24}, {28, 33}}) canvas.Fill(Circle(puff, 9), kWhite);
  canvas.Stroke(Path("M 4 18 L 15 16 M 4 24 L 24 24 M 4 30 L 15 32"), kWhite, 3);
}

void DrawRose(Canvas& canvas) {
  for (int petal = 0; petal < 5; ++petal) {
    // Starts at the top and goes clockwise; petal 1, at 72 degrees, is centred on about (35.4,
    // 21.3). The black outlines keep overlapping white petals apart.
    const double angle = 2 * std::numbers::pi * petal / 5;
    canvas.Draw(Circle({24 + 12 * std::sin(angle), 25 - 12 * std::cos(angle)}, 11), kWhite, kBlack);
  }
  canvas.Draw(Circle({24, 25}, 7), kWhite, kBlack, 3);
}

}  // namespace

void WriteSpriteFont(const Sample& sample) {
  // The position in this table is the cell number, so the heart, at index 4, starts at x 200.
  // Reordering it changes which icon a cell holds.
  constexpr void (*kIcons[])(Canvas&) = {DrawEllipsis, DrawDashStart, DrawDashMiddle, DrawDashEnd,
                                         DrawHeart,    DrawSweat,     DrawAnger,      DrawPaw,
                                         DrawCat,      DrawSigh,      DrawRose};
  Canvas sheet({kCell.w * static_cast<int>(std::size(kIcons)), kCell.h});
  for (int i = 0; i < std::ssize(kIcons); ++i) {
    const Canvas::Scope scope = sheet.Place({i * kCell.w, 0});
    kIcons[i](sheet);
  }
  // All that is not black counts as ink, so soft edges would fatten the icons.
  Image image = sheet.ToImage(false);
  // The drawings use only black and white, so green alone tells the brightness: 127 turns black,
  // 128 white.
  for (Pixel& pixel : image.pixels) pixel = ToRgb(pixel).g < 128 ? kBlack.pixel : kWhite.pixel;
  WritePicture(sample, "sys\\spfont24", image);
}

}  // namespace hextale::art
