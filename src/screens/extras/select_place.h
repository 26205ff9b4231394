#pragma once

#include <optional>
#include <vector>

#include "media/graphics/picture.h"
#include "screens/extras/script_selection.h"

namespace hextale {

/// A map with a button for each place, and perhaps a character there. Script variables say which
/// places are on offer and who is where; the script gets the number of the place.
class SelectPlace : public ScriptSelection {
 public:
  explicit SelectPlace(CCommonGame& game);

  void Init() override;
  int Calc() override;

 private:
  struct Place {
    // Each is absent when the settings do not use that kind of variable.
    std::optional<int> appearVariable;
    std::optional<int> selectVariable;
    std::optional<int> charaVariable;
    Point charaPosition;

    int chara = 0;     ///< From 1, when one is shown.
    CPicture picture;  ///< Of that character, unless one sheet has them all.
  };

  void PrintChoices() override;

  Place ReadPlace(int number) const;
  void LendButtonPictures();
  void InitPlace(Place& place, CButton& button);
  void PrintCharaAnime();

  const bool oneSheet_;
  const Size charaSize_;
  CAnimeCounter charaAnime_;
  CButtonArray buttons_;
  const int resultVariable_;
  std::vector<Place> places_;
  CPicture allCharas_;
};

}  // namespace hextale
