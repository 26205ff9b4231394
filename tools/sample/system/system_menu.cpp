/*
 * Draws the menu panel and its nine buttons, and enters them in the settings together with the
 * question asked before leaving. A button gets its place and its number from its position in
 * kItems, so the order of that table matters beyond its looks.
 */
#include <fmt/core.h>

#include "sample/art/buttons.h"
#include "sample/art/ornaments.h"
#include "sample/sample.h"
#include "sample/sound/sounds.h"
#include "sample/system/system_screens.h"
#include "sample/widgets/screen_widgets.h"

namespace hextale {
namespace {

using namespace art;

constexpr std::string_view kList = "SystemMenu";
constexpr Rect kPanel{286, 44, 228, 512};
constexpr Rect kFirstItem{kPanel.x + 20, kPanel.y + 64, 188, 40};
constexpr int kItemStep = 48;

struct MenuItem {
  std::string_view label;
  Color color = kRoyal;
};

// Stands eighth in the table, which is why the cancel sound below is set for menu1button8. Moving
// it means changing that key too.
constexpr MenuItem kResume{"Resume", kLeaf};
constexpr MenuItem kItems[] = {{"Save"},        {"Load"}, {"Config"},
                               {"Hide window"}, {"Skip"}, {"The story so far"},
                               {"Auto play"},   kResume,  {"To the title", kCrimson}};

}  // namespace

void WriteSystemMenu(Sample& sample) {
  Canvas panel = MakePanel(kPanel.GetSize());
  DrawHeading(panel, {16, 16, kPanel.w - 32, 38}, "Menu");
  panel.SaveMasked(sample, "sys\\menu_panel");
  // The area uses i before it is raised: the first item lies at y = 108 and is button 1, the ninth
  // at 108 + 8 * 48 = 492 and ends within the panel.
  for (int i = 0; const auto& [label, color] : kItems) {
    const Rect area = kFirstItem.Moved({0, i * kItemStep});
    AddButton(sample, kList, fmt::format("menu1button{}", ++i), area, label, color);
  }
  MakeButtonSheet(kFirstItem.GetSize(), "End the replay", kCrimson)
      .SaveMasked(sample, "sys\\menu_end_replay");
  AddConfirmDialog(sample, kList, "Leave without saving?", "Leave", "Stay");

  sample.Settings(kList)
      .Set("filenameMenuBase", "menu_panel")
      .Set("basePrint*", kPanel.Origin())
      .Set("baseSize*", kPanel.GetSize())
      .Set("menuPrintType", 3)
      .Set("menuPrintTime", 6)
      .Set("menu1button8ClickSound", SoundSetting(kSoundCancel))
      .Set("systemMenuSceneEndFileName", "menu_end_replay")
      .Set("warningMenuPrintFlag", 1)
      .Set("backScreenEffectMulti", 1)
      .Set("backScreenMulti*", Rgb{45, 48, 60});
}

}  // namespace hextale
