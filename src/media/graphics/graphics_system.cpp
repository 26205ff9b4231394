/*
 * Keeps the drawing state in file-wide optionals that the constructor fills and the destructor
 * empties in reverse order. The getters dereference them, so they may be called only while a
 * CGraphicsSystem exists.
 */
#include "media/graphics/graphics_system.h"

#include <optional>

#include "media/graphics/picture_caches.h"
#include "media/graphics/picture_loader.h"
#include "media/graphics/screen.h"

namespace hextale {
namespace {

std::optional<PictureLoader> loader;
std::optional<CSharedPictures> sharedPictures;
std::optional<CSystemPictureCache> systemPictures;

}  // namespace

CGraphicsSystem::CGraphicsSystem(int packLevel) {
  CreateScreen();
  loader.emplace(packLevel);
  sharedPictures = CSharedPictures();
  systemPictures = CSystemPictureCache();
}

CGraphicsSystem::~CGraphicsSystem() {
  // The screen goes last, as it was created first.
  systemPictures.reset();
  sharedPictures.reset();
  loader.reset();
  DestroyScreen();
}

PictureLoader& GetPictureLoader() { return *loader; }

CPicture& GetSharedPicture(int index) { return sharedPictures->Get(index); }

CPicture& GetSystemPicture(std::string_view name) { return systemPictures->Get(name); }

}  // namespace hextale
