/*
 * Gives every text a two-byte default, the ten replacements each ending in the full-width digit of
 * their index.
 */
#include "media/text/text_substitutions.h"

#include "media/text/full_width.h"

namespace hextale {

TextSubstitutions::TextSubstitutions() : flowerName(Cp932("花の名前")) {
  familyName.Set(Cp932("《◆姓》"));
  givenName.Set(Cp932("《◆名》"));
  char digit = '0';
  for (std::string& text : replacements)
    text = Cp932("置き換え") + BytesOfCode(FullWidthCode(digit++));
}

}  // namespace hextale
