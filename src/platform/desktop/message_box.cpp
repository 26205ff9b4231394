/*
 * Shows a question box drawn by hand in greys. LayOut breaks the text and places the buttons, Draw
 * paints that once into a Page, and AwaitAnswer copies the page to the window on its window events
 * until a key, click, close request or signal gives the answer. A box whose window cannot be made
 * counts as answered with OK or Yes. It uses SDL's video and event queue, so it has to run on the
 * main thread.
 */
#include "platform/desktop/message_box.h"

#include <SDL.h>

#include <algorithm>
#include <optional>
#include <vector>

#include "base/bytes.h"
#include "base/color.h"
#include "base/text.h"
#include "platform/desktop/close_signals.h"
#include "platform/glyph_rasterizer.h"

namespace hextale {
namespace {

constexpr int kTextHeight = 18;
// Text is measured in bytes, a two-byte character being as wide as it is high; the longest line of
// 72 bytes takes 648 pixels.
constexpr int kByteWidth = kTextHeight / 2;
constexpr int kLineHeight = 26;
constexpr size_t kMaxLineBytes = 72;
constexpr int kMargin = 24;
/// How often a box that waits looks for a signal that asks the program to end.
constexpr int kSignalCheckMs = 50;
constexpr Size kButtonSize{96, 34};
constexpr uint8_t kPaper = 244;
constexpr uint8_t kButtonFace = 220;
constexpr uint8_t kButtonEdge = 120;

struct Button {
  std::string_view label;
  bool answer;
  Rect area;
};

// The lines are views into the text passed to LayOut, which has to outlive this.
struct Layout {
  std::vector<std::string_view> lines;
  std::vector<Button> buttons;
  Size size{320, 0};
};

int WidthOf(std::string_view line) { return static_cast<int>(line.size()) * kByteWidth; }

Layout LayOut(std::string_view text, BoxButtons buttons) {
  Layout layout;
  while (!text.empty()) {
    const std::string_view line = CutText(text.substr(0, text.find('\n')), kMaxLineBytes);
    layout.lines.push_back(line);
    layout.size.w = std::max(layout.size.w, WidthOf(line) + 2 * kMargin);
    text.remove_prefix(line.size());
    // The break goes with the line it ends, so a line that fills the limit exactly brings no empty
    // one after it.
    if (text.starts_with('\n')) text.remove_prefix(1);
  }
  const int buttonTop = static_cast<int>(layout.lines.size()) * kLineHeight + 2 * kMargin;
  layout.size.h = buttonTop + kButtonSize.h + kMargin;
  layout.buttons = {{"OK", true}};
  if (buttons == BoxButtons::kYesNo) layout.buttons = {{"Yes", true}, {"No", false}};
  const int step = kButtonSize.w + kMargin;
  // The step includes the margin right of the last button: at width 320, Yes starts at 80, No
  // starts at 200 and ends at 296.
  int left = layout.size.w - static_cast<int>(layout.buttons.size()) * step;
  for (Button& button : layout.buttons) {
    button.area = Rect::At({left, buttonTop}, kButtonSize);
    left += step;
  }
  return layout;
}

/// Shades of grey, on which text is smoothed by drawing it at twice the size.
class Page {
 public:
  explicit Page(Size size) : area_(Rect::At({}, size)), pixels_(size.w * size.h) {}

  // Does not clip, so the rectangle has to lie within the page.
  void Fill(const Rect& rect, uint8_t grey) {
    for (int y = rect.y; y < rect.Bottom(); ++y) {
      std::fill_n(&pixels_[y * area_.w + rect.x], rect.w, ToPixel({grey, grey, grey}));
    }
  }

  void Print(Point at, std::string_view line) {
    for (Point cell{at.x * 2, at.y * 2}; !line.empty(); line.remove_prefix(CharacterLength(line))) {
      const Glyph& glyph = glyphs_.GetGlyph(line, kTextHeight * 2);
      // Four doubled pixels share one page pixel, and each inked one takes 55 off it: on paper of
      // 244, one leaves 189 and all four leave 24.
      glyph.ForEachInkPixel(cell, [this](Point p) { Darken({p.x / 2, p.y / 2}); });
      cell.x += glyph.advance;
    }
  }

  void ShowIn(SDL_Window* window) {
    // The surface borrows pixels_ rather than copying it, and is gone before the page can change.
    SDL_Surface* page = SDL_CreateRGBSurfaceWithFormatFrom(pixels_.data(), area_.w, area_.h, 32,
                                                           area_.w * 4, SDL_PIXELFORMAT_XRGB8888);
    // Asked for anew each time, as SDL drops a window's surface when its size changes.
    SDL_BlitSurface(page, nullptr, SDL_GetWindowSurface(window), nullptr);
    SDL_FreeSurface(page);
    SDL_UpdateWindowSurface(window);
  }

 private:
  void Darken(Point p) {
    if (!area_.Contains(p)) return;
    Pixel& pixel = pixels_[p.y * area_.w + p.x];
    const int grey = std::max(ToRgb(pixel).r - kButtonFace / 4, 0);
    pixel = ToPixel({grey, grey, grey});
  }

  Rect area_;
  std::vector<Pixel> pixels_;
  GlyphRasterizer glyphs_;
};

void Draw(const Layout& layout, Page& page) {
  page.Fill(Rect::At({}, layout.size), kPaper);
  Point at{kMargin, kMargin};
  for (const std::string_view line : layout.lines) {
    page.Print(at, line);
    at.y += kLineHeight;
  }
  for (const auto& [label, answer, area] : layout.buttons) {
    page.Fill(area, kButtonEdge);
    page.Fill({area.x + 1, area.y + 1, area.w - 2, area.h - 2}, kButtonFace);
    page.Print({area.x + (area.w - WidthOf(label)) / 2, area.y + (area.h - kTextHeight) / 2},
               label);
  }
}

std::optional<bool> AnswerOf(const SDL_Event& event, const Layout& layout) {
  if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_CLOSE) return true;
  if (event.type == SDL_KEYDOWN && !event.key.repeat) {
    const SDL_Keycode key = event.key.keysym.sym;
    if (key == SDLK_RETURN || key == SDLK_KP_ENTER || key == SDLK_SPACE || key == SDLK_y)
      return true;
    // The last button is No, or OK where it stands alone, so Escape closes that box with true.
    if (key == SDLK_ESCAPE || key == SDLK_n) return layout.buttons.back().answer;
  }
  if (event.type == SDL_MOUSEBUTTONUP && event.button.button == SDL_BUTTON_LEFT) {
    for (const Button& button : layout.buttons) {
      // Only the release has to be on the button.
      if (button.area.Contains(Point{event.button.x, event.button.y})) return button.answer;
    }
  }
  return std::nullopt;
}

/// What the game's window must not miss meanwhile, or it would take a key for held for good.
bool MattersLater(const SDL_Event& event) {
  return event.type == SDL_QUIT || event.type == SDL_WINDOWEVENT || event.type == SDL_KEYUP ||
         event.type == SDL_MOUSEBUTTONUP;
}

bool AwaitAnswer(SDL_Window* window, const Layout& layout, Page& page) {
  std::vector<SDL_Event> kept;
  std::optional<bool> answer;
  while (!answer) {
    // Such a signal answers the box as a close request would, and stays for the game to take.
    if (IsClosingOnSignal()) answer = true;
    SDL_Event event;
    // The time limit brings the loop back to the signal check even when no event comes.
    if (answer || !SDL_WaitEventTimeout(&event, kSignalCheckMs)) continue;
    // All window, key and mouse events have their window in the same place.
    if (event.type != SDL_QUIT && event.window.windowID == SDL_GetWindowID(window)) {
      // Nothing else shows the page, not even for the first time.
      if (event.type == SDL_WINDOWEVENT) page.ShowIn(window);
      answer = AnswerOf(event, layout);
    } else if (MattersLater(event)) {
      // Kept aside until the end, since the loop would read them again if they went back at once.
      kept.push_back(event);
      // A quit both answers the box and stays for the game.
      if (event.type == SDL_QUIT) answer = true;
    }
  }
  SDL_PeepEvents(kept.data(), static_cast<int>(kept.size()), SDL_ADDEVENT, 0, 0);
  return answer.value_or(true);
}

}  // namespace

bool RunMessageBox(std::string_view text, std::string_view title, BoxButtons buttons) {
  // A program that ends on a signal has nobody to answer it, and goes on closing. OK and Yes are
  // what a close request gives.
  if (IsClosingOnSignal()) return true;
  const Layout layout = LayOut(text, buttons);
  SDL_Window* window =
      SDL_CreateWindow(Utf8(title).c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                       layout.size.w, layout.size.h, SDL_WINDOW_ALWAYS_ON_TOP);
  if (!window) return true;
  Page page(layout.size);
  Draw(layout, page);
  // The cursor may be hidden at this point, and the box needs it for its buttons.
  const int cursorWasShown = SDL_ShowCursor(SDL_QUERY);
  SDL_ShowCursor(SDL_ENABLE);
  const bool answer = AwaitAnswer(window, layout, page);
  SDL_ShowCursor(cursorWasShown);
  SDL_DestroyWindow(window);
  return answer;
}

}  // namespace hextale
