/*
 * Checks effect layers, their pictures and transitions by what ends up in the pixels of the
 * screen. Each test starts a game, changes its layers or pictures and then draws, either a
 * transition directly or a frame through PrintFrame. That helper begins the update, calculates the
 * layers and only then prints those below and above the text.
 */
#include "media/layers/effect_layers_front.h"
#include "support/game_test.h"
#include "support/graphics_test.h"

namespace hextale {
namespace {

class GameLayersTest : public GameTest {
 protected:
  void PrintFrame() {
    BeginUpdateFrame();
    Game().CalcEffectLayers();
    Game().PrintEffectLayers(LayerPass::kBelowText);
    Game().PrintEffectLayers(LayerPass::kAboveText);
  }
};

TEST_F(GameLayersTest, SettingsPrepareTheLayerPictures) {
  WritePicture(folder, "ready", CodedImage({12, 7}, 1));
  // The settings count pictures from 1 and the game from 0, so number 16 is picture 15. The second
  // picture has a width but no height, and is therefore not made.
  folder.OverrideSettings(
      "game",
      "pictureBufferInitSizeFlag 1 pictureBufferSizeX1 30 pictureBufferSizeY1 20 "
      "pictureBufferSizeX2 30 "
      "pictureBufferInitLoadFlag 1 pictureBufferFileName16 ready");
  Start();
  EXPECT_EQ(Game().GetLayerPicture(0).GetSize(), (Size{30, 20}));
  EXPECT_FALSE(Game().GetLayerPicture(1).IsValid());
  EXPECT_EQ(Game().GetLayerPicture(15).GetSize(), (Size{12, 7}));
}

TEST_F(GameLayersTest, DrawsEnabledLayersOnlyWhileSomethingChanges) {
  Start();
  Game().GetEffectLayers().ResetLayers();
  const int32_t fadeToGrey[] = {50, 0x40};
  ASSERT_TRUE(Game().GetEffectLayers().StartEffect(9, kEffectFadeToColor, fadeToGrey));
  Game().FinishEffectLayers();
  PrintFrame();
  EXPECT_EQ(ScreenPixel({5, 5}), 0x404040u);

  // The 7 is a mark: it survives the next frame only if nothing is drawn over it.
  ScreenPixel({5, 5}) = 7;
  PrintFrame();
  EXPECT_EQ(ScreenPixel({5, 5}), 7u);

  Game().SetLayerOffMask(1 << 9);
  RequestFullRedraw();
  PrintFrame();
  EXPECT_EQ(ScreenPixel({5, 5}), 0u);
}

TEST_F(GameLayersTest, TransitionsRunBetweenTheCapturePictures) {
  Start();
  for (const int which : {0, 1}) Game().GetCapturePicture(which) = CodedPicture(kScreenSize, which);
  for (const int which : {0, 1}) {
    // Step 0 of 8 shows the first picture whole, and step 8 of 8 the second.
    Game().PrintTransition(which * 8, 8, 3);
    EXPECT_TRUE(ScreenEquals(CodedImage(kScreenSize, which)));
  }
}

}  // namespace
}  // namespace hextale
