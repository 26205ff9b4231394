// The lantern show: every transition and every effect, slide by slide. Menus lead to the first
// slide of a reel, and a choice after each slide leads on, back or out.
#include <fmt/core.h>

#include <algorithm>
#include <map>

#include "effects/transitions/transition_set.h"
#include "media/graphics/screen.h"
#include "media/layers/effect_layer_record.h"
#include "sample/gallery/showcase.h"
#include "sample/story/chapters.h"
#include "sample/story/story.h"

namespace hextale {
namespace {

using art::Scenery;

constexpr art::Figure kHost = art::Figure::kMage;
constexpr int kEntranceFrames = 4;
constexpr int kTransitionFrames = 24;
constexpr int kPauseFrames = 6;
// A new reel starts at each number that divides by this, and the last one is shorter if the
// transitions don't fill it.
constexpr int kTransitionsPerReel = 22;

// Labels.
const std::string kProgramme = "programme";
// Slides come back by this label, which clears their layers and sets the booth up again before it
// runs on into kProgramme.
const std::string kReturn = "return to the programme";
const std::string kExit = "exit";

/// For the effects that would leave the audience wondering.
const std::map<int, std::string_view> kRemarks = {
    {kEffectWait, "This one hides its picture and bides its time."},
    {73, "Nothing to see: this one remembers the screen, for other effects to start from."},
    {89, "This one would be a ring of light. Nobody has ever seen it."},
};

// The label is where menus and neighbouring slides jump to. The body captures the LanternShow that
// made it, so a slide must not outlive the show.
struct Slide {
  std::string label;
  int number;
  std::string_view name;
  ScriptBuilder::Body play;
};

/// The slides run on from one reel to the next, and from the last to the first.
struct Act {
  // Each reel is a menu option that jumps into the middle of the slides, to the label of the
  // reel's first one.
  std::string title;
  std::vector<ScriptBuilder::Option> reels;
  std::vector<Slide> slides;
};

// Builds the acts in memory first and then writes them as one script: opening, programme, slides,
// exit. The members depend on their order of declaration: the story is made from the sample, the
// script is a reference into the story, and the slide variable comes from the sample again.
class LanternShow {
 public:
  LanternShow(Sample& sample, std::string_view script)
      : sample_(sample), story_(sample, script), script_(story_.Script()) {}

  void Write() {
    const Act acts[] = {
        MakeTransitionAct(),
        MakeEffectAct("Effects of light and colour", ShowcaseTheme::kLight),
        MakeEffectAct("Effects in motion", ShowcaseTheme::kMotion),
    };
    // The booth is put up here for the first entrance, so the jump below goes to kProgramme and
    // passes over the reset and the second entrance under kReturn.
    story_.Show(booth_).Say(kHost, art::Expression::kHappy,
                            "My lantern knows a great many tricks. A click hurries one along; "
                            "a right click hides the menu, so that you can stare.");
    script_.Jump(kProgramme);
    WriteProgramme(acts);
    for (const Act& act : acts) WriteSlides(act.slides);
    // Written last, so the script ends here. The options to leave, in the programme and after each
    // slide, jump to this label.
    script_.Label(kExit).EndSubScript();
  }

 private:
  // The label is captured by value, because the body may run after the caller's string has gone,
  // as with the local one in MakeTransitionAct.
  ScriptBuilder::Body JumpTo(const std::string& label) {
    return [this, label] { script_.Jump(label); };
  }

  Act MakeTransitionAct() {
    Act act{"Transitions between scenes"};
    for (int number = 0; number < kTransitionCount; ++number) {
      const std::string label = fmt::format("transition {}", number);
      act.slides.push_back(
          {label, number, GetTransitionName(number), [=, this] { PlayTransition(number); }});
      // Only the first slide of a reel goes on to add a menu entry. Number 22, for example, opens
      // a reel that ends at 43, or at the last transition if that comes sooner.
      if (number % kTransitionsPerReel != 0) continue;
      const int last = std::min(number + kTransitionsPerReel, kTransitionCount) - 1;
      act.reels.push_back({fmt::format("Numbers {} to {}", number, last), JumpTo(label)});
    }
    return act;
  }

  Act MakeEffectAct(std::string title, ShowcaseTheme theme) {
    const auto labelOf = [](const Showcase& s) { return fmt::format("effect {}", s.number); };
    Act act{std::move(title)};
    for (const ShowcaseFamily& family : GetShowcaseFamilies()) {
      if (family.theme != theme) continue;
      const std::vector<Showcase> showcases = family.getShowcases();
      // The reel leads to the family's first showcase, so a family must never be empty.
      act.reels.push_back({std::string(family.title), JumpTo(labelOf(showcases.front()))});
      for (const Showcase& s : showcases) {
        // The showcase is copied into the body, since the vector it comes from ends with this pass
        // of the loop while the body waits for WriteSlides.
        act.slides.push_back({labelOf(s), s.number, s.name, [s, this] { PlayEffect(s); }});
      }
    }
    return act;
  }

  // Nests two levels of menus: each act's option carries its own copy of the reel menu and asks it
  // when chosen. "Back" can go straight to kProgramme, because the menus leave the booth standing.
  void WriteProgramme(std::span<const Act> acts) {
    ScriptBuilder::Choice programme{.question = {"What shall the lantern show?"}};
    for (const Act& act : acts) {
      ScriptBuilder::Choice reels{.question = {act.title}, .options = act.reels};
      reels.options.push_back({"Back", JumpTo(kProgramme)});
      programme.options.push_back({act.title, [reels, this] { story_.Ask(reels); }});
    }
    programme.options.push_back({"Leave the show", JumpTo(kExit)});

    script_.Label(kReturn).ResetLayers();
    story_.Show(booth_, kTransitionCrossFade, kEntranceFrames);
    script_.Label(kProgramme);
    story_.Choose(programme);
  }

  void WriteSlides(std::span<const Slide> slides) {
    const size_t count = slides.size();
    for (size_t i = 0; i < count; ++i) {
      // The neighbours wrap around at both ends. Adding count before taking 1 away keeps the
      // unsigned index from dropping below zero: with 5 slides, the one before slide 0 is (0 + 5 -
      // 1) % 5 = 4.
      const Slide& slide = slides[i];
      const Slide& next = slides[(i + 1) % count];
      const Slide& previous = slides[(i + count - 1) % count];
      // The label comes first, so that each jump to a slide also sets its number and clears what
      // the last slide left on the layers.
      script_.Label(slide.label).Set(slideNumber_, slide.number).ResetLayers();
      slide.play();
      story_.Ask({.question = {fmt::format("{}. {}", slide.number, slide.name)},
                  .options = {{fmt::format("→ {}", next.name), JumpTo(next.label)},
                              {"Once more", JumpTo(slide.label)},
                              {"The one before", JumpTo(previous.label)},
                              {"Back to the programme", JumpTo(kReturn)},
                              {"Leave the show", JumpTo(kExit)}}});
    }
  }

  /// Each starts from the scene at which the one before has arrived.
  void PlayTransition(int number) {
    constexpr Scenery kScenes[] = {Scenery::kHarbour, Scenery::kNightCamp, Scenery::kMeadowRoad,
                                   Scenery::kWarRoom};
    // The scenes go round in fours: transition 7 leads from kWarRoom to kHarbour, and 8 sets out
    // from kHarbour. This first picture comes in by a plain cross-fade, so only the second Show
    // uses the transition on display.
    story_.Show({kScenes[number % std::size(kScenes)]}, kTransitionCrossFade, kEntranceFrames);
    script_.Wait(kPauseFrames);
    story_.Show({kScenes[(number + 1) % std::size(kScenes)]}, number, kTransitionFrames);
    script_.Wait(kPauseFrames);
    story_.Restage();
  }

  void PlayEffect(const Showcase& showcase) {
    // The effect opens these files itself, so they have to be written before it is staged.
    if (showcase.writeFiles) showcase.writeFiles(sample_);
    script_.Transition(kTransitionCrossFade, kEntranceFrames, [&] {
      ShowArt(Showcase::kBackdropLayer, Showcase::kBackdrop);
      for (const SidePicture& side : showcase.sidePictures) {
        ShowArt(side.layer, side.art);
        // The waiting effect keeps the side picture loaded but out of sight, for the main effect
        // to draw on.
        script_.StartEffect(side.layer, kEffectWait);
      }
      ShowArt(showcase.GetLayer(), showcase.art, showcase.glide);
      // With kNone as its art the layer gets no picture, but the effect is still started on it.
      script_.StartEffect(showcase.GetLayer(), showcase.number, showcase.arguments);
    });
    if (const auto remark = kRemarks.find(showcase.number); remark != kRemarks.end()) {
      story_.Say(kHost, remark->second);
    } else {
      // Leaves a short rest after the effect: the default of 20 frames makes a wait of 26. Effects
      // with a remark are held by the host's line instead.
      script_.Wait(showcase.frames + kPauseFrames);
    }
    // A skip run clears the layers, which would leave the choice on black.
    story_.StopSkipping();
    ShowArt(Showcase::kBackdropLayer, Showcase::kBackdrop);
  }

  /// Writes the picture at its first use.
  void ShowArt(int layer, ShowcaseArt art, Point glide = {}) {
    if (art == ShowcaseArt::kNone) return;
    // The file is named after the art and not the showcase, so showcases that share a picture
    // share its file: kNight is always ta_lantern2.
    const std::string name = fmt::format("ta_lantern{}", static_cast<int>(art));
    if (!artSizes_.contains(art)) artSizes_[art] = WriteArt(art, name);
    const Rect place = Rect::At(GetArtPosition(art), artSizes_[art]);
    // The two rectangles are the start and the end of the glide. A figure at (250, 100) with a
    // glide of (-300, 0) ends at (-50, 100), and without a glide both are the same.
    script_.LoadPicture(layer, name).SetLayerRects(layer, place, place.Moved(glide));
  }

  Size WriteArt(ShowcaseArt art, std::string_view name) const {
    const Image image = DrawShowcaseArt(art);
    const bool isScene = image.size == kScreenSize;
    // Without margins, since effects may paint on a mask where it shows nothing yet.
    WritePicture(sample_, fmt::format("ta\\{}", name), image,
                 {.encoding = isScene ? PictureEncoding::kJpeg : PictureEncoding::kTrueColor,
                  .bounds = Rect::At({}, image.size)});
    return image.size;
  }

  Sample& sample_;
  Story story_;
  ScriptBuilder& script_;
  const Stage booth_{Scenery::kNightCamp, {{kHost, art::Expression::kHappy}}};
  /// Tells replays where the show stands.
  const ScriptVar slideNumber_ = sample_.Variable("lanternSlide");
  // Doubles as the record of what has been written: an entry means that the file exists and need
  // not be drawn again.
  std::map<ShowcaseArt, Size> artSizes_;
};

}  // namespace

void WriteLanternChapter(Sample& sample, std::string_view script) {
  LanternShow(sample, script).Write();
}

}  // namespace hextale
