// The chapters of the sample's story. Each function writes the script of that name, which ends
// with EndSubScript and may call one more level of scripts.
#pragma once

#include <string_view>

namespace hextale {

class Sample;

void WriteOpeningChapter(Sample& sample, std::string_view script);

// What the hub offers.

void WriteCampaignChapter(Sample& sample, std::string_view script);

void WriteTownChapter(Sample& sample, std::string_view script);

void WriteLanternChapter(Sample& sample, std::string_view script);

void WriteMovieChapter(Sample& sample, std::string_view script);

/// All of the above, the hub that leads to them, and the screens on which they are read.
void WriteStory(Sample& sample);

}  // namespace hextale
