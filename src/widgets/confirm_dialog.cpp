/*
 * Builds a question from a panel and two buttons and draws the panel. The panel's area is read
 * first because the buttons are placed relative to it. LoadPictures has to run before anything is
 * printed.
 */
#include "widgets/confirm_dialog.h"

#include "media/graphics/screen.h"
#include "widgets/drawing.h"

namespace hextale {
namespace {

constexpr int kFirstSharedPicture = 3;

}  // namespace

ConfirmDialog::ConfirmDialog(const CSettingsView& settings, std::string_view defaultPicture,
                             const CPicture* background)
    : area_(Rect::At(settings.GetPoint("dialog*", {236, 160}),
                     settings.GetSize("dialogSize*", {340, 145}))),
      panelName_(settings.GetString("fileNameDialog", defaultPicture)),
      buttons_(settings, {"dialogOk", "dialogCancel"}, background) {
  // With the default corner (236, 160), a button set to (20, 100) lands at (256, 260) on the
  // screen.
  for (CButton& button : buttons_) button.SetPosition(button.GetPosition() + area_.Origin());
  // The Answer values serve as indices, so they must keep the order of the names given to
  // buttons_.
  buttons_[kCancel].SetRightClickTrigger();
  buttons_.UseSharedPictures(kFirstSharedPicture);
}

void ConfirmDialog::LoadPictures() {
  LoadSysPicture(panel_, panelName_);
  buttons_.LoadPictures();
}

void ConfirmDialog::PrintPanel() const {
  AddUpdateRect(area_);
  panel_.PutWhole(area_.Origin(), true);
}

}  // namespace hextale
