/*
 * Writes a chapter that plays one movie between two remarks by the same mage, on a stage that is
 * built once and shown again afterwards, because the movie command comes in between.
 */
#include "sample/story/chapters.h"
#include "sample/story/story.h"

namespace hextale {

void WriteMovieChapter(Sample& sample, std::string_view script) {
  using enum art::Figure;
  using enum art::Expression;
  const Stage tower{art::Scenery::kWarRoom, {{kMage}}};
  sample.Settings("game").Set("printmovieIsDefault", 1);

  Story story(sample, script);
  story.Show(tower).Say(kMage, kHappy,
                        "I have taught a painting to move. Sit down, and don't wave at it.");
  story.Script().Command(sample.Command("printmovie"), {sample.Movie("default.wmv")});
  story.Show(tower).Say(kMage, kSad, "You waved.");
  story.Script().EndSubScript();
}

}  // namespace hextale
