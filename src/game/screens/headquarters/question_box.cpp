/*
 * Asks a yes-or-no question in a small or a large box and reports the answer once. Ask and
 * AskAbout both go through Open, and whether subject_ is set afterwards decides how Print lays the
 * text out. The owner polls Calc while IsOpen is true; either answer closes the box.
 */
#include "game/screens/headquarters/question_box.h"

#include "game/modes/drawing.h"
#include "game/modes/layout_painter.h"
#include "game/screens/headquarters/headquarters_mode.h"

namespace hextale {
namespace {

struct BoxDesign {
  std::string_view picture;
  int cell;
  int yesCell;
  int noCell;
  Point textAt;
};

constexpr BoxDesign kSmallBox{
    "heiki_pa00", kCellSmallQuestion, kCellSmallYes, kCellSmallNo, {32, 16}};
constexpr BoxDesign kLargeBox{
    "heiki_pa01", kCellLargeQuestion, kCellLargeYes, kCellLargeNo, {28, 10}};

const BoxDesign& GetDesign(QuestionBox::BoxSize size) {
  return size == QuestionBox::BoxSize::kLarge ? kLargeBox : kSmallBox;
}

constexpr TextWrap kQuestionWrap{.charactersPerLine = 11, .maxLines = 4};
constexpr TextStyle kQuestionStyle{
    .size = 16, .color = {250, 250, 250}, .spacing = 1, .lineFeed = 18};
constexpr TextStyle kSubjectStyle = PanelText(12);
/// Without spacing, or the longest of these questions would run out of its box.
constexpr TextStyle kSubjectQuestionStyle{.size = 12, .color = kPanelTextColor};

}  // namespace

void QuestionBox::Ask(BoxSize size, std::string_view text) {
  Open(size, GetDesign(size).cell, text);
  // A subject left from an earlier AskAbout would make Print choose the wrong layout and leave out
  // the shade.
  subject_.reset();
}

void QuestionBox::AskAbout(int cell, std::string_view subject, std::string_view text) {
  Open(BoxSize::kSmall, cell, text);
  // The subject is game text already and is stored as it is, while Open converts the question.
  subject_ = subject;
}

void QuestionBox::Open(BoxSize size, int cell, std::string_view text) {
  isOpen_ = true;
  size_ = size;
  cell_ = cell;
  text_ = Cp932(text);
  // The buttons are measured from the box's own cell, so they follow a small box to whichever cell
  // AskAbout names.
  SetupButton(yes_, "heiki_pa01_b1", GetDesign(size).yesCell, cell);
  SetupButton(no_, "heiki_pa01_b2", GetDesign(size).noCell, cell);
}

// This does not look at isOpen_, so the caller has to test IsOpen first.
QuestionBox::Answer QuestionBox::Calc() {
  if (screen_.IsButtonClicked(no_)) {
    screen_.PlayCancelSound();
    Close();
    return Answer::kNo;
  }
  if (screen_.IsButtonClicked(yes_)) {
    screen_.PlayDecideSound();
    Close();
    return Answer::kYes;
  }
  return Answer::kNone;
}

void QuestionBox::Print() {
  if (!isOpen_) return;
  // The shade has to come before the box, or it would darken that too.
  if (!subject_) DrawShade();
  const BoxDesign& design = GetDesign(size_);
  const Point at = DrawPanel(design.picture, cell_);
  if (subject_) {
    DrawText(at + Point{14, 10}, *subject_, kSubjectStyle);
    DrawText(at + Point{14, 24}, text_, kSubjectQuestionStyle);
  } else {
    DrawText(at + design.textAt, WrapText(text_, kQuestionWrap), kQuestionStyle);
  }
  yes_.Draw();
  no_.Draw();
}

}  // namespace hextale
