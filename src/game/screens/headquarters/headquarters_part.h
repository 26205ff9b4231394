#pragma once

#include <string_view>

#include "core/engine/mode_number.h"
#include "game/data/game_tables.h"
#include "game/modes/button_cells.h"
#include "game/modes/image_button.h"
#include "media/text/text_printer.h"

namespace hextale {

class CHeadquartersMode;
class CTacticsGame;
class CUnitListPanelMode;
class GamePictures;

/// The base of everything on the headquarters screen: its pages, and the pieces that they share.
/// Pictures go by their names and cells by their ButtonCellIndex.
class HeadquartersPart {
 public:
  explicit HeadquartersPart(CHeadquartersMode& screen);

 protected:
  static constexpr Rgb kWhite{255, 255, 255};

  static constexpr TextStyle Lettering(int size, Rgb color = kWhite) {
    return {.size = size, .color = color, .spacing = 1};
  }

  /// The cell's corner on the screen, when it is measured from that of `panel`.
  Point GetPlace(int cell, int panel = kNoButtonCell) const;
  void SetupButton(CImageButton& button, std::string_view picture, int cell,
                   int panel = kNoButtonCell) const;

  /// Draws the picture in its cell, and gives the place.
  Point DrawPanel(std::string_view picture, int cell) const;
  /// Draws the frame in that column and row of the picture.
  void DrawFrame(std::string_view picture, int cell, Point at, Point frame = {}) const;
  /// Darkens all that has been drawn.
  void DrawShade() const;
  void DrawText(Point at, std::string_view text, const TextStyle& style) const;
  /// `strip` is the digits' row of the parts layout.
  void DrawDigits(int strip, Point at, int value, int digits) const;
  /// The ':' or the '/' of that row.
  void DrawDigitSymbol(int strip, Point at, char symbol) const;

  void DrawSkillInfo(const SkillRecord& skill) const;
  void DrawSkillInfoAt(const SkillRecord& skill, Point at) const;
  /// For an entry of the roster or of the stock.
  void DrawUnitInfo(const stCharactorBase& entry) const;

  CUnitListPanelMode& GetUnitList() const;

  CHeadquartersMode& screen_;
  CTacticsGame& game_;
  const GamePictures& pictures_;
};

class HeadquartersPageBase : public HeadquartersPart {
 public:
  using HeadquartersPart::HeadquartersPart;
  virtual ~HeadquartersPageBase() = default;

  virtual std::string_view GetBackground() const = 0;
  /// Called whenever the page becomes the current one.
  virtual void Setup() = 0;
  /// Gives the next mode, or kNoMode.
  virtual int Calc() = 0;
  virtual void Print() = 0;
};

}  // namespace hextale
