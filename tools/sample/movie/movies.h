#pragma once

namespace hextale {

class Sample;

/// Writes `movie\default.wmv`, which is also the codec check's file, and the movie screens.
void WriteMovies(Sample& sample);

}  // namespace hextale
