/*
 * Finds the places of cells on the headquarters screen and draws pictures, text, digits and info
 * boxes there for the pages and their shared pieces. Cells come from the screen's layout and
 * pictures from the game's store by name. A panel draw passes through GetPlace and DrawFrame, so
 * moving a cell in the layout moves what is drawn in it. Text reaches DrawText already in the
 * game's encoding, which is why UTF-8 literals go through Cp932 first and the records' own text
 * does not.
 */
#include "game/screens/headquarters/headquarters_part.h"

#include <fmt/core.h>

#include "game/app/tactics_game.h"
#include "game/modes/drawing.h"
#include "game/modes/layout_painter.h"
#include "game/screens/headquarters/headquarters_mode.h"
#include "game/screens/unit_list_panel_mode.h"
#include "game/screens/unit_panels.h"
#include "media/graphics/screen.h"

namespace hextale {
namespace {

// A negative number gets no prefix, since it prints its own minus: 3 gives "＋3", 0 gives "±0" and
// -2 gives "-2".
std::string FormatChange(int change) {
  return fmt::format("{}{}", change > 0 ? "＋" : change == 0 ? "±" : "", change);
}

std::string DescribePersonalityChange(const SkillRecord& skill) {
  return Cp932(fmt::format("明るさ{}：優しさ{}", FormatChange(skill.brightnessDelta),
                           FormatChange(skill.kindnessDelta)));
}

}  // namespace

// The initialisers run in the order of the member declarations, so game_ has to stay declared
// before pictures_, which is read from it.
HeadquartersPart::HeadquartersPart(CHeadquartersMode& screen)
    : screen_(screen), game_(screen.GetGame()), pictures_(game_.GetPictures()) {}

// The inner call has no panel of its own, so the nesting goes one level deep. A cell at (8, 4) in
// a panel at (100, 50) gives (108, 54).
Point HeadquartersPart::GetPlace(int cell, int panel) const {
  const Point origin = panel == kNoButtonCell ? Point{} : GetPlace(panel);
  return origin + screen_.GetCell(cell).GetPosition();
}

void HeadquartersPart::SetupButton(CImageButton& button, std::string_view picture, int cell,
                                   int panel) const {
  screen_.SetupButton(button, pictures_.Get(picture), cell, panel);
}

Point HeadquartersPart::DrawPanel(std::string_view picture, int cell) const {
  const Point at = GetPlace(cell);
  DrawFrame(picture, cell, at);
  return at;
}

void HeadquartersPart::DrawFrame(std::string_view picture, int cell, Point at, Point frame) const {
  PutLayoutCell(pictures_.Get(picture), screen_.GetCell(cell), at, frame.x, frame.y);
}

void HeadquartersPart::DrawShade() const {
  pictures_.Get("popback").Put({}, kScreenRect, /*transparent=*/true);
}

void HeadquartersPart::DrawText(Point at, std::string_view text, const TextStyle& style) const {
  game_.GetTextPrinter().Print(at, text, style);
}

void HeadquartersPart::DrawDigits(int strip, Point at, int value, int digits) const {
  const DigitStrip font = FindDigitStrip(pictures_, strip, PictureList::kDigitFont);
  DrawNumber(font.picture, font.row, at, value, digits);
}

void HeadquartersPart::DrawDigitSymbol(int strip, Point at, char symbol) const {
  const DigitStrip font = FindDigitStrip(pictures_, strip, PictureList::kDigitFont);
  DrawNumberSymbol(font.picture, font.row, at, symbol);
}

void HeadquartersPart::DrawSkillInfo(const SkillRecord& skill) const {
  DrawSkillInfoAt(skill, GetPlace(kCellSkillBox));
}

void HeadquartersPart::DrawSkillInfoAt(const SkillRecord& skill, Point at) const {
  DrawFrame("gun_pa03", kCellSkillBox, at);
  // An undeveloped or hidden skill leaves the frame empty, which keeps its name and cost from the
  // player.
  if (skill.state == SkillState::kUndeveloped || skill.state == SkillState::kHidden) return;
  constexpr TextStyle kDetail = Lettering(12);
  DrawText(at + Point{18, 13}, skill.name.View(), Lettering(14));
  DrawText(at + Point{170, 14}, fmt::format("{:2}pt", skill.cost), kDetail);
  DrawText(at + Point{84, 52}, GetUnitFilterName(skill.unitFilter), kDetail);
  DrawText(at + Point{84, 70}, GetUnitFilterName(skill.unitFilter2), kDetail);
  DrawText(at + Point{84, 88}, DescribePersonalityChange(skill), kDetail);
  DrawText(at + Point{18, 128}, skill.description.View(), kDetail);
}

void HeadquartersPart::DrawUnitInfo(const stCharactorBase& entry) const {
  CUnitInfoPanelMode& panel = *game_.GetModeAs<CUnitInfoPanelMode>(kModeUnitInfoPanel);
  // The panel is a mode that the game owns, not this part, so its entry is set anew right before
  // each print.
  panel.SetRosterEntry(&entry);
  panel.Print();
}

CUnitListPanelMode& HeadquartersPart::GetUnitList() const { return screen_.GetUnitList(); }

}  // namespace hextale
