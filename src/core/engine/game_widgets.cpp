/*
 * Owns the message window, the message cursor, the overlay buttons and the drawn mouse pointer,
 * and any of them may be absent by the game's settings. During a frame, other code raises requests
 * for overlays, and PrintOverlays then draws those that are both requested and present. The
 * overlays sit on top of the picture with their backgrounds kept in the backing store, so they can
 * be taken off again without drawing the scene anew. Designs come from two sources, the player's
 * configuration and the script, and ApplyDesigns passes both on after a change to either.
 */
#include "core/engine/common_game.h"
#include "core/engine/widget_state.h"
#include "core/save/system_file.h"

namespace hextale {
namespace {

// The overlays' first slots in the backing store. The lower the slot, the later it is drawn.
constexpr int kMouseSlot = 0;
constexpr int kCursorSlot = 2;
constexpr int kOptionButtonSlot = 4;
constexpr int kSceneButtonSlot = 8;

constexpr int kFastMouseFrames = 3;

template <class Widget>
void SelectDesign(std::optional<Widget>& widget, int config, int script) {
  // An absent widget takes no design, though the caller has stored the number all the same.
  if (!widget) return;
  widget->GetDesigns().SelectConfig(config);
  widget->GetDesigns().SelectScript(script);
}

}  // namespace

void CCommonGame::CreateWidgets() {
  widgets_ = std::make_unique<WidgetState>();
  WidgetState& w = *widgets_;
  CBackingStore& store = GetBackingStore();
  if (settings_.GetFlag("gameMouseCreateFlag", true)) {
    w.mouse.emplace(CSettingsView::Load("gameMouse"), store, kMouseSlot);
  }
  if (settings_.GetFlag("messageCursorCreateFlag", true)) {
    w.cursor.emplace(CSettingsView::Load("messageCursor"), store, kCursorSlot);
  }
  if (settings_.GetFlag("optionButtonCreateFlag", true)) {
    w.optionButton.emplace(CSettingsView::Load("optionButton"), "optionButton", store,
                           kOptionButtonSlot);
  }
  // Only the lowest bit counts: modes 1 and 3 have the button, while the default of 2 does not.
  const bool sceneModeHasButton = (settings_.GetInt("sceneButtonMode", 2) & 1) != 0;
  if (settings_.GetFlag("sceneButtonCreateFlag", true) && sceneModeHasButton) {
    w.sceneButton.emplace(CSettingsView::Load("sceneButton"), "sceneButton", store,
                          kSceneButtonSlot);
  }
  if (!settings_.GetFlag("noMessageWindowFlag")) {
    w.window.emplace(CSettingsView::Load("messageWindow"));
  }
  w.discardsOnFullRedraw = settings_.GetFlag("floatingLayerFlashFlag");
  // The new widgets do not know the stored design numbers yet, so this comes after they are made.
  ApplyDesigns();
}

// ---- The message window and cursor ----

void CCommonGame::PrintMessageWindow(bool withName, Point offset) {
  // The other print method leaves out this check and draws the window even while it is hidden.
  if (IsMessageWindowShown()) PrintMessageWindowAlways(withName, offset);
}

void CCommonGame::PrintMessageWindowAlways(bool withName, Point offset) {
  if (widgets_->window) widgets_->window->Print(withName, offset);
}

bool CCommonGame::IsInMessageWindow(Point point) const {
  return widgets_->window && widgets_->window->HitTest(point, /*withName=*/true);
}

void CCommonGame::ShowMessageCursor() {
  widgets_->requests.messageCursor = true;
  // The later of this and SetMessageCursor in a frame decides which form of the cursor is drawn.
  widgets_->requests.fullScreenMessage = false;
}

void CCommonGame::SetMessageCursor(Point textEnd) {
  widgets_->requests.messageCursor = true;
  widgets_->requests.fullScreenMessage = true;
  if (widgets_->cursor) widgets_->cursor->SetTextEnd(textEnd);
}

// ---- The overlay buttons ----

bool CCommonGame::HasOptionButton() const {
  // A key lock hides the button and also stops it from taking input, since drawing and checking
  // both ask here.
  return widgets_->optionButton.has_value() && !GetKeyLock();
}

ButtonCode CCommonGame::CheckOptionButton() {
  return HasOptionButton() ? widgets_->optionButton->Calc(input_) : ButtonCode::kNone;
}

ButtonCode CCommonGame::CheckSceneButton() {
  return widgets_->sceneButton ? widgets_->sceneButton->Calc(input_) : ButtonCode::kNone;
}

void CCommonGame::ResetOptionButton() {
  if (widgets_->optionButton) widgets_->optionButton->Reset();
}

void CCommonGame::ResetSceneButton() {
  if (widgets_->sceneButton) widgets_->sceneButton->Reset();
}

void CCommonGame::RequestOptionButton() { widgets_->requests.optionButton = true; }

void CCommonGame::RequestSceneButton() { widgets_->requests.sceneButton = true; }

void CCommonGame::RequestFastMouse() { widgets_->requests.fastMouse = true; }

// ---- Putting the overlays on the screen and taking them off ----

void CCommonGame::EraseOverlays() { GetBackingStore().RestoreAll(); }

// Drops the saved backgrounds without putting them back, which fits a screen that is about to be
// drawn whole. Otherwise the overlays would stay in the picture.
void CCommonGame::DiscardOverlays() { GetBackingStore().ForgetAll(); }

void CCommonGame::RestoreMouseBackground() { GetBackingStore().Restore(kMouseSlot); }

// PrintOverlays leaves the requests standing, so without this call they would hold for the next
// frame too.
void CCommonGame::ClearOverlayRequests() { widgets_->requests = {}; }

void CCommonGame::ClearOverlays() {
  // With the setting on, a full redraw paints over the overlays anyway, so their backgrounds need
  // not be restored.
  if (widgets_->discardsOnFullRedraw && IsFullRedraw()) {
    DiscardOverlays();
  } else {
    EraseOverlays();
  }
}

void CCommonGame::PrintOverlays() {
  WidgetState& w = *widgets_;
  const WidgetState::Requests& requests = w.requests;
  // The order runs from the highest slot down to the mouse in slot 0, which therefore ends up on
  // top. It has to agree with the slot constants.
  if (requests.sceneButton && w.sceneButton && IsSceneReplay()) w.sceneButton->Print();
  if (requests.optionButton && HasOptionButton()) w.optionButton->Print();
  if (requests.messageCursor && w.cursor) {
    const int page =
        requests.fullScreenMessage ? CMessageCursor::kFullScreen : CMessageCursor::kWindow;
    const int autoMode = GetConfig(kConfigAutoMode) != 0 ? 1 : 0;
    w.cursor->Advance();
    // The enum must keep the auto mode form right after the plain one, as kWindow + 1 and
    // kFullScreen + 1 are used for it.
    w.cursor->Print(static_cast<CMessageCursor::Type>(page + autoMode));
  }
  // Outside the screen the pointer is neither drawn nor moved on in its animation.
  if (const Point mouse = input_.mouse.GetPosition(); w.mouse && kScreenRect.Contains(mouse)) {
    w.mouse->Advance(requests.fastMouse ? kFastMouseFrames : 1);
    w.mouse->Print(mouse);
  }
}

// ---- Designs ----

int CCommonGame::GetWindowDesignCount() const {
  // Without a window there is still one design to count.
  return widgets_->window ? widgets_->window->GetDesigns().GetConfigCount() : 1;
}

int CCommonGame::GetConfigWindowNumber() const { return systemFile_.GetData().windowDesign; }

int CCommonGame::GetScriptWindowNumber() const { return widgets_->scriptWindow; }

int CCommonGame::GetScriptCursorNumber() const { return widgets_->scriptCursor; }

int CCommonGame::GetScriptMouseNumber() const { return widgets_->scriptMouse; }

void CCommonGame::SetConfigWindowNumber(int number) {
  // Kept in the system data, while the script's numbers live only in the widget state.
  systemFile_.GetData().windowDesign = number;
  ApplyDesigns();
}

void CCommonGame::SetConfigCursorNumber(int number) {
  systemFile_.GetData().cursorDesign = number;
  ApplyDesigns();
}

void CCommonGame::SetConfigMouseNumber(int number) {
  systemFile_.GetData().mouseDesign = number;
  ApplyDesigns();
}

void CCommonGame::SetScriptWindowNumber(int number) {
  widgets_->scriptWindow = number;
  ApplyDesigns();
}

void CCommonGame::SetScriptCursorNumber(int number) {
  widgets_->scriptCursor = number;
  ApplyDesigns();
}

void CCommonGame::SetScriptMouseNumber(int number) {
  widgets_->scriptMouse = number;
  ApplyDesigns();
}

void CCommonGame::ResetScriptDesignNumbers() {
  // The three are cleared together, so the designs are applied once and not three times.
  widgets_->scriptWindow = widgets_->scriptCursor = widgets_->scriptMouse = 0;
  ApplyDesigns();
}

void CCommonGame::ApplyDesigns() {
  const SystemData& config = systemFile_.GetData();
  SelectDesign(widgets_->window, config.windowDesign, widgets_->scriptWindow);
  SelectDesign(widgets_->cursor, config.cursorDesign, widgets_->scriptCursor);
  SelectDesign(widgets_->mouse, config.mouseDesign, widgets_->scriptMouse);
}

}  // namespace hextale
