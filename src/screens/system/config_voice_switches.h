#pragma once

#include <optional>
#include <vector>

#include "screens/system/config_control.h"

namespace hextale {

/// The switches that silence single characters, or groups of them.
class VoiceSwitches : public ConfigControl {
 public:
  explicit VoiceSwitches(const ConfigContext& context);

  /// The first switch that serves the character, or else the character's own number. Both count
  /// from 1.
  int FindSwitch(int character) const;

  void Refresh() override;
  void Calc() override;
  void Print() override;

 private:
  struct Switch {
    CCheckButton button;
    std::vector<int> characters;
    int pictureVariable;  ///< Picks other pictures as the story goes on; -1 for none.
  };

  std::optional<Point> GetGridPosition(int index) const;
  std::vector<int> ReadCharacters(int number) const;
  int ReadPictureVariable(int number) const;
  void LoadPictures(Switch& voice);

  std::vector<Switch> switches_;
};

}  // namespace hextale
