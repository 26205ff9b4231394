#pragma once

#include <optional>

#include "core/engine/mode_base.h"
#include "media/graphics/picture.h"
#include "widgets/button_array.h"

namespace hextale {

/// Tells the player that movies cannot be played, and offers to go on all the same or to quit.
class CodecError : public CModeBase {
 public:
  explicit CodecError(CCommonGame& game);

  void Init() override;
  int Calc() override;
  void Print() override;

 private:
  void LoadDialog();
  void PrintDialog() const;

  CPicture dialog_;  ///< Stays empty when the settings ask for no dialog.
  Point dialogPosition_;
  std::optional<CButtonArray> buttons_;
};

}  // namespace hextale
