// The system script: the opening chapter, and then the choice from which all others are reached.

#include "sample/story/chapters.h"
#include "sample/story/startup_screens.h"
#include "sample/story/story.h"
#include "sample/story/story_screens.h"

namespace hextale {
namespace {

using namespace art;

// One name serves both to write the chapter and to call it, so the two cannot drift apart.
struct HubRow {
  std::string_view label;
  std::string_view script;
  void (*write)(Sample& sample, std::string_view script);
};

/// Replays click on these rows, so they keep their places.
constexpr HubRow kHubRows[] = {
    {"March to the frontier", "campaign", WriteCampaignChapter},
    {"Around town", "town", WriteTownChapter},
    {"The lantern show", "lanterns", WriteLanternChapter},
    {"The moving picture", "movie", WriteMovieChapter},
};

void WriteHub(Sample& sample) {
  Story story(sample, kSystemScript);
  ScriptBuilder& script = story.Script();
  WriteOpeningChapter(sample, "opening");
  // Stands before the "hub" label, so the opening plays once and is not repeated when a chapter
  // returns.
  script.CallScript("opening");

  ScriptBuilder::Choice hub{.question = {"Where to, Captain?"}};
  for (const HubRow& row : kHubRows) {
    // Every chapter is written here, whichever the player will choose; the option only calls it.
    row.write(sample, row.script);
    // The row belongs to a constant table that outlives the loop, so the block may refer to it
    // when Choose writes it later.
    hub.options.push_back({std::string(row.label), [&] { script.CallScript(row.script); }});
  }
  hub.options.push_back({"Call it a day (to the title)", [&] { script.EndGame(); }});

  script.Label("hub").ResetLayers();
  story.StopSkipping().Music("story");
  story.Show({Scenery::kCastleTown,
              {{Figure::kRanger}, {Figure::kPrincess, Expression::kHappy}, {Figure::kMage}}});
  story.Choose(hub);
  // A chapter's EndSubScript comes back to the choice and then reaches this jump, which offers the
  // menu again.
  script.Jump("hub");
}

}  // namespace

void WriteStory(Sample& sample) {
  WriteStartupScreens(sample);
  WriteStoryScreens(sample);
  WriteCast(sample);
  WriteHub(sample);
}

}  // namespace hextale
