// The settings and pictures of the extras.
#pragma once

#include <string_view>

#include "sample/art/canvas.h"

namespace hextale {

class Sample;

/// The extras menu, both galleries and the music room. The town's chapter fills the galleries.
void WriteExtras(Sample& sample);

void WriteGalleryScreens(Sample& sample);
void WriteMusicRoom(Sample& sample);

/// Like art::AddButton, but the button is a card with that picture above its label.
void AddCardButton(Sample& sample, std::string_view list, std::string_view prefix, const Rect& area,
                   std::string_view label, const art::Canvas& picture);

}  // namespace hextale
