/*
 * Builds the font and its printer from the player's stored choices and the game's settings, and
 * carries the two player names between the system data and the font. CreateFont copies the names
 * into the font's substitutions and StorePlayerNames copies them back, so the font must exist by
 * then.
 */
#include <fmt/core.h>

#include "core/engine/common_game.h"
#include "core/save/system_file.h"
#include "media/text/font.h"
#include "media/text/text_printer.h"

namespace hextale {
namespace {

constexpr int kMaxUserFonts = 256;

}  // namespace

void CCommonGame::CreateFont() {
  const SystemData& data = systemFile_.GetData();
  const std::string_view playersFace = data.fontFace.View();
  // If the player has chosen no face, the defaultFont setting decides, with the stored face as its
  // fallback.
  const std::string face =
      data.useFontFace ? std::string(playersFace) : settings_.GetString("defaultFont", playersFace);
  font_ = std::make_unique<CFont>(face, data.minchoFont ? FontKind::kMincho : FontKind::kGothic);
  textPrinter_ = std::make_unique<CTextPrinter>(*font_);

  const int userFontCount = settings_.GetInt("userFontNumber", 0, 0, kMaxUserFonts);
  for (int i = 1; i <= userFontCount; ++i) {
    // The setting names count from 1, as in userFont1FileName. An empty one is passed over without
    // ending the loop.
    const std::string name = settings_.GetString(fmt::format("userFont{}FileName", i));
    if (!name.empty()) font_->AttachBitmapFont(name);
  }

  TextSubstitutions& substitutions = font_->GetSubstitutions();
  substitutions.familyName.Set(data.familyName.View());
  substitutions.givenName.Set(data.givenName.View());
  substitutions.ellipsisAsIcon = settings_.GetFlag("santenUseFlag", true);
  substitutions.dashAsIcons = settings_.GetFlag("dashUseFlag", true);
}

void CCommonGame::StorePlayerNames() {
  SystemData& data = systemFile_.GetData();
  data.familyName = font_->GetSubstitutions().familyName;
  data.givenName = font_->GetSubstitutions().givenName;
}

}  // namespace hextale
