/*
 * Drives the config screen and the system menu with clicks, keys and the wheel, then checks the
 * game's values, its mode or the pixels on the screen. Small helpers turn a row, a bar's
 * percentage or a switch's index into the point to click. The fixtures override settings and fill
 * the outer script before they start the story, and most tests open their screen from its page.
 * The last test needs no game: it counts the steps that a menu's appearance takes.
 */
#include <fmt/core.h>

#include <algorithm>

#include "base/random.h"
#include "core/engine/voice_button_map.h"
#include "core/save/system_file.h"
#include "media/graphics/picture.h"
#include "media/layers/effect_layers_front.h"
#include "platform/keys.h"
#include "screens/system_screens_test.h"

namespace hextale {
namespace {

constexpr Point kSoundTab{250, 560};
constexpr Point kWindowSample{400, 450};

int RowY(int row) { return 113 + 54 * row; }
// The bar is 340 wide and starts at x 330, so 25 percent of row 0 is the point {415, 113}.
Point BarAt(int row, int percent) { return {330 + 340 * percent / 100, RowY(row)}; }
Point SwitchOf(int row) { return {210, RowY(row)}; }
Point SecondRadioOf(int row) { return {590, RowY(row)}; }
Point VoiceSwitch(int index) { return {100 + 119 * index, 493}; }

class ConfigTest : public SystemScreensTest {
 protected:
  // What a test adds to the outer script has to be there before this call, which adds the pages
  // and starts the story.
  void OpenConfig(std::string_view settings = "") {
    folder.OverrideSettings("Config", settings);
    outer.ShowPicture(0, "bg_scenery0").PlayMusic(2).Narrate("One.").Narrate("Two.");
    StartStory();
    Open('C', kModeConfig);
  }
};

TEST_F(ConfigTest, EveryControlChangesItsValueAndAllButAutoModeSurviveARestart) {
  OpenConfig();
  // The order matters, since a point means what the tab in front makes of it: BarAt(0, 100) sets
  // the message speed until kSoundTab is chosen, and is the music's bar afterwards. The tab's own
  // entry checks a volume that no click has changed yet. The bars run from 80 to 100 here, so 25
  // percent gives 80 + 20 * 0.25 = 85. The last entry clicks the music's bar while the music is
  // off, and the value stays 85.
  const struct {
    Point at;
    ConfigType type;
    int value;
  } changes[] = {{BarAt(0, 100), kConfigMessageSpeed, 4},  {SecondRadioOf(1), kConfigFullScreen, 1},
                 {SecondRadioOf(2), kConfigSkipUnread, 1}, {SecondRadioOf(3), kConfigAutoMode, 1},
                 {kSoundTab, kConfigBgmVolume, 90},        {BarAt(0, 25), kConfigBgmVolume, 85},
                 {BarAt(1, 0), kConfigSoundVolume, 80},    {BarAt(2, 100), kConfigVoiceVolume, 100},
                 {BarAt(3, 75), kConfigMovieVolume, 95},   {SwitchOf(0), kConfigBgmOn, 0},
                 {SwitchOf(1), kConfigSoundOn, 0},         {SwitchOf(2), kConfigVoiceOn, 0},
                 {SwitchOf(3), kConfigMovieSoundOn, 0},    {BarAt(0, 100), kConfigBgmVolume, 85}};
  for (const auto& c : changes) {
    Choose(c.at);
    EXPECT_EQ(Game().GetConfig(c.type), c.value) << c.type;
  }
  Choose(VoiceSwitch(1));

  player->Restart();
  for (const auto& c : changes) {
    // Its 90 was the volume before the bar moved, while both later entries for the music agree on
    // the 85 that is kept.
    if (c.at == kSoundTab) continue;
    EXPECT_EQ(Game().GetConfig(c.type), c.type == kConfigAutoMode ? 0 : c.value) << c.type;
  }
  EXPECT_TRUE(Game().IsVoiceMuted("el001"));
  EXPECT_FALSE(Game().IsVoiceMuted("ro001"));
}

TEST_F(ConfigTest, TheMusicFollowsItsSwitchAndABarSoundsWhenLetGo) {
  OpenConfig();
  Choose(kSoundTab);
  const auto isHeard = [&] {
    // A fresh recording replaces the last one, so the answer covers just the five frames that
    // follow.
    platform.recordedSound.emplace();
    player->Frames(5);
    return std::ranges::any_of(*platform.recordedSound, [](int16_t level) { return level != 0; });
  };
  Choose(SwitchOf(0));
  player->Press(BarAt(1, 90));
  player->Frames(20);
  EXPECT_FALSE(isHeard());
  player->Release();
  EXPECT_TRUE(isHeard());
  Choose(SwitchOf(0));
  // These frames pass before the recording starts, so a sound that ends within them cannot be
  // taken for the music.
  player->Frames(40);
  EXPECT_TRUE(isHeard());
}

TEST_F(ConfigTest, TheWindowSampleGoesRoundTheDesignsAndTheButtonsFollowTheDisplay) {
  OpenConfig();
  for (const int design : {1, 2, 0}) {
    Choose(kWindowSample);
    EXPECT_EQ(Game().GetConfigWindowNumber(), design);
  }
  Game().ToggleFullScreen();
  // This is the first radio of the row. Had the buttons not followed the toggle, it would still
  // count as selected, ignore the click and leave the value at 1.
  Choose({400, RowY(1)});
  EXPECT_EQ(Game().GetConfig(kConfigFullScreen), 0) << "a selected button takes no click";
}

TEST_F(ConfigTest, TheScriptCanLockExtraOptions) {
  // The mask has bits 0 and 8 set. Below, the first extra option and the first extra check stay 0
  // when clicked, while the second ones take their clicks.
  outer.System(SystemCommandCode::kSetConfigMask, {0x101});
  std::string settings = "pageMode 1 expRadioNumber 2 expCheckNumber 2 exp2Radio 3";
  const std::string_view buttons[] = {"exp1Radio2Button", "exp2Radio3Button", "exp1Check",
                                      "exp2Check"};
  for (int i = 0; const auto name : buttons) {
    settings += fmt::format(" {0}1PrintX {1} {0}1PrintY 20 {0}1PrintMode 0", name, 100 * ++i);
  }
  OpenConfig(settings);
  // The buttons were laid out at x 100, 200, 300 and 400 and y 20, so these points lie just inside
  // them.
  for (int i = 1; i <= 4; ++i) Choose({100 * i + 5, 25});
  EXPECT_EQ(Game().GetConfig(kConfigFirstExtraOption), 0);
  EXPECT_EQ(Game().GetConfig(GetExtraOptionType(1)), 2);
  EXPECT_EQ(Game().GetConfig(kConfigFirstExtraCheck), 0);
  EXPECT_EQ(Game().GetConfig(GetExtraCheckType(1)), 1);

  player->Wheel(-1);
  player->Frames(kSettleFrames);
  Choose(SwitchOf(1));
  EXPECT_EQ(Game().GetConfig(kConfigSoundOn), 0) << "the page arrow leads to the second page";
}

TEST_F(ConfigTest, AVoiceSwitchMayServeSeveralCharacters) {
  folder.WriteText("init\\Config.xtx",
                   "voiceCutButtonNumber 3 voiceCutButtonCustomFlag 1 voiceOffNumberByButton1 2 "
                   "voiceOffNumberByButton2 2 voiceOffButton2chara1 7");
  Start();
  const auto& map = *Game().GetModeAs<VoiceButtonMap>(kModeConfig);
  // Button 1 serves characters 1 and 2. Button 2 names 7 as its first, so its second is 8, and
  // button 3 goes on with 9. Character 5 belongs to none of them and gets its own number back.
  const std::pair<int, int> cases[] = {{1, 1}, {2, 1}, {7, 2}, {8, 2}, {9, 3}, {5, 5}};
  for (const auto& [character, button] : cases) {
    EXPECT_EQ(map.GetVoiceButtonNumber(character), button) << character;
  }
}

TEST_F(ConfigTest, WildValuesInTheSystemFileAreBroughtIntoRange) {
  // Equal limits leave the volume bars no span, so a click at 30 percent has to give 90 as well.
  OpenConfig("volumeMin 90 volumeMax 90 modePageMax 2");
  SystemData& data = Game().GetSystemFile().GetData();
  data.messageSpeed = data.skipUnread = data.windowDesign = INT32_MAX;
  data.bgmVolume = INT32_MIN;
  // The values were written behind the screen's back, and entering the mode again is what brings
  // them into range.
  Game().InitMode(kModeConfig);
  EXPECT_EQ(Game().GetConfig(kConfigMessageSpeed), 4);
  EXPECT_EQ(Game().GetConfig(kConfigBgmVolume), 0);
  // The design was cut down to the last one, 2, from where the next click goes round to 0.
  Choose(kWindowSample);
  EXPECT_EQ(Game().GetConfigWindowNumber(), 0);
  Choose(kSoundTab);
  Choose(BarAt(0, 30));
  EXPECT_EQ(Game().GetConfig(kConfigBgmVolume), 90);
}

class SystemMenuTest : public SystemScreensTest {
 protected:
  void StartOnAPage(std::string_view settings = "") {
    folder.OverrideSettings("SystemMenu", settings);
    outer.ShowPicture(0, "bg_scenery0").ShowPicture(5, "ta_veil").Say("Ann", "One.");
    outer.Narrate("Two.");
    StartStory();
  }
};

TEST_F(SystemMenuTest, TheStoryLooksTheSameAfterTheMenuAndTheConfig) {
  // A back script of the config screen takes the layers and the message window over.
  folder.OverrideSettings("Config", "backScriptFlag 1 backScriptName inner");
  inner.ResetLayers().ShowPicture(0, "bg_scenery1").Wait(100);
  StartOnAPage();
  // Rows 40 to 539 are compared, which leaves out the strips above and below them.
  constexpr Rect kWithoutCursors{0, 40, kScreenWidth, 500};
  const auto before = Look(kWithoutCursors);
  OpenMenu();
  ChooseItem(SystemMenu::kConfig);
  ASSERT_EQ(Game().GetCurrentMode(), kModeConfig);
  EXPECT_EQ(Game().GetLayerPicture(0).GetName(), "bg\\bg_scenery1");
  GoBack();
  player->Move(kNowhere);
  EXPECT_EQ(Game().GetCurrentMode(), kModePrintMessage);
  EXPECT_TRUE(Look(kWithoutCursors) == before);
}

TEST_F(SystemMenuTest, EachItemHasItsKeyAndItsScreenReturnsToTheGame) {
  StartOnAPage();
  const std::pair<int, int> screens[] = {
      {'S', kModeSave}, {'L', kModeLoad}, {'C', kModeConfig}, {kKeyUp, kModeBackLog}};
  for (const auto& [key, mode] : screens) {
    OpenMenu();
    Open(key, mode);
    player->Frames(kSettleFrames);
    player->Click(kNowhere, kRightButton);
    ASSERT_TRUE(player->UntilMode(kModePrintMessage, 2 * kSettleFrames)) << mode;
  }
  OpenMenu();
  Open('A', kModePrintMessage);
  EXPECT_EQ(Game().GetConfig(kConfigAutoMode), 1);
  // With auto mode left on, the story could move on by itself during the next step.
  Game().SetConfig(kConfigAutoMode, 0);
  OpenMenu();
  player->Click({400, 128 + 48 * SystemMenu::kSkip});
  EXPECT_TRUE(player->Until([&] { return Game().IsSkipMode(); }, kSettleFrames));
}

TEST_F(SystemMenuTest, TheWindowStaysHiddenOnAPageAndOnAChoice) {
  outer.ShowPicture(0, "bg_scenery0").Say("Ann", "One.");
  outer.Choose({.question = {"Well?"}, .options = {{"Stay"}, {"Go"}}});
  StartStory();
  const std::pair<int, Rect> screens[] = {{kModePrintMessage, {40, 450, 300, 60}},
                                          {kModeSelectMessage, {120, 360, 300, 40}}};
  for (const auto& [mode, text] : screens) {
    ASSERT_TRUE(player->UntilMode(mode, kSettleFrames));
    player->Frames(kSettleFrames);
    const auto shown = Look(text);
    OpenMenu();
    ChooseItem(SystemMenu::kHideWindow);
    ASSERT_TRUE(player->UntilMode(mode, kSettleFrames));
    player->Frames(kSettleFrames);
    EXPECT_NE(Look(text), shown) << mode;
    // The first click just brings the window back. If it also advanced the story, the text would
    // no longer match.
    Choose(kNowhere);
    EXPECT_EQ(Look(text), shown) << mode << ": a click shows it again";
    // This second click leads from the page to the choice, which the next round waits for.
    player->Click(kNowhere);
  }
}

TEST_F(SystemMenuTest, EndingAsksFirst) {
  StartOnAPage("warningMenuPrintFlag 0");
  OpenMenu();
  ChooseItem(SystemMenu::kEnd);
  // A right click refuses the question, and the story is still on its page.
  player->Click(kNowhere, kRightButton);
  ASSERT_TRUE(player->UntilMode(kModePrintMessage, kSettleFrames));
  OpenMenu();
  ChooseItem(SystemMenu::kEnd);
  // The strip lies on the button but away from its centre, where the pointer goes.
  const auto resting = Look({kDialogYes.x - 40, kDialogYes.y - 10, 20, 4});
  player->Move(kDialogYes);
  EXPECT_NE(Look({kDialogYes.x - 40, kDialogYes.y - 10, 20, 4}), resting) << "the button shows";
  Choose(kDialogYes);
  EXPECT_EQ(Game().GetCurrentMode(), kModeTitle);
}

TEST_F(SystemMenuTest, SavingIsOffJustWhileASceneIsReplayed) {
  StartOnAPage();
  Game().SetSceneReplay(true);
  OpenMenu();
  ChooseItem(SystemMenu::kSave);
  ChooseItem(SystemMenu::kLoad);
  // One check serves both clicks, as either item would have left the menu had it worked.
  ASSERT_EQ(Game().GetCurrentMode(), kModeSystemMenu);
  ChooseItem(SystemMenu::kBackToGame);

  Game().SetSceneReplay(false);
  OpenMenu();
  ChooseItem(SystemMenu::kSave);
  ASSERT_EQ(Game().GetCurrentMode(), kModeSave);
  GoBack();

  Game().SetSceneReplay(true);
  OpenMenu();
  // During a replay the end leads straight to the scene list, with no question to answer.
  ChooseItem(SystemMenu::kEnd);
  EXPECT_EQ(Game().GetCurrentMode(), kModeSelectScene);
}

TEST_F(SystemMenuTest, OutsideTheStoryItsItemsAreOffAndAPictureMayHideTheGame) {
  StartOnAPage("backScreenType 1 backScreenFileName load_bg menuPrintTime 20000");
  Game().EnterSystemScreen(kModeSystemMenu, kFirstGameMode);
  Game().SetCurrentMode(kModeSystemMenu);
  Game().InitMode(kModeSystemMenu);
  player->Click(kNowhere);
  for (const auto item :
       {SystemMenu::kHideWindow, SystemMenu::kSkip, SystemMenu::kBackLog, SystemMenu::kAutoMode}) {
    ChooseItem(item);
    ASSERT_EQ(Game().GetCurrentMode(), kModeSystemMenu) << item;
  }
  EXPECT_EQ(Look({100, 300, 1, 1})[0], CPicture("sys\\load_bg").GetRow(300)[100]);
}

TEST(MenuAppearance, LastsItsTimeAndUntilTheSlowestItemIsThere) {
  for (const int frames : {0, 20, 20000}) {
    // The items' delays are random, and a fixed seed makes each run of the test the same.
    SeedRandom(1);
    MenuAppearance appearance(frames, 9);
    // The loop does not count the call that returns true, so the count starts at 1.
    int steps = 1;
    while (!appearance.Step()) ++steps;
    // A time of 0 still takes one step, and 20000 is cut to kComplete. The slowest item may add up
    // to 14 steps.
    const int expected = std::clamp(frames, 1, MenuAppearance::kComplete);
    EXPECT_GE(steps, expected);
    EXPECT_LE(steps, expected + 2 + 12);
  }
}

}  // namespace
}  // namespace hextale
