/*
 * Turns an SDL key into the engine's number in three steps, where the first match wins: a table of
 * single keys, then runs of consecutive key codes, then the key's place on the keyboard. The
 * tables are constant and nothing is remembered between calls.
 */
#include "platform/desktop/sdl_keys.h"

#include <utility>

#include "platform/keys.h"

namespace hextale {
namespace {

constexpr std::pair<SDL_Keycode, Key> kNamedKeys[] = {
    {SDLK_BACKSPACE, kKeyBackspace},
    {SDLK_TAB, kKeyTab},
    {SDLK_RETURN, kKeyEnter},
    {SDLK_KP_ENTER, kKeyEnter},
    {SDLK_LSHIFT, kKeyShift},
    {SDLK_RSHIFT, kKeyShift},
    {SDLK_LCTRL, kKeyCtrl},
    {SDLK_RCTRL, kKeyCtrl},
    {SDLK_LALT, kKeyAlt},
    {SDLK_RALT, kKeyAlt},
    {SDLK_PAUSE, kKeyPause},
    {SDLK_ESCAPE, kKeyEscape},
    {SDLK_SPACE, kKeySpace},
    {SDLK_PAGEUP, kKeyPageUp},
    {SDLK_PAGEDOWN, kKeyPageDown},
    {SDLK_END, kKeyEnd},
    {SDLK_HOME, kKeyHome},
    {SDLK_LEFT, kKeyLeft},
    {SDLK_UP, kKeyUp},
    {SDLK_RIGHT, kKeyRight},
    {SDLK_DOWN, kKeyDown},
    {SDLK_INSERT, kKeyInsert},
    {SDLK_DELETE, kKeyDelete},
    {SDLK_KP_0, kKeyPad0},
    {SDLK_KP_MULTIPLY, kKeyPadMultiply},
    {SDLK_KP_PLUS, kKeyPadPlus},
    {SDLK_KP_MINUS, kKeyPadMinus},
    {SDLK_KP_PERIOD, kKeyPadPeriod},
    {SDLK_KP_DIVIDE, kKeyPadDivide},
};

struct KeyRun {
  SDL_Keycode first, last;
  int virtualKey;  ///< Of the first.
};

// SDL numbers the keypad's 0 after its 9, so that key cannot join the run and stands in
// kNamedKeys.
constexpr KeyRun kKeyRuns[] = {{SDLK_a, SDLK_z, 'A'},
                               {SDLK_0, SDLK_9, '0'},
                               {SDLK_KP_1, SDLK_KP_9, kKeyPad0 + 1},
                               {SDLK_F1, SDLK_F12, kKeyF1}};

}  // namespace

int ToVirtualKey(const SDL_Keysym& key) {
  for (const auto& [code, virtualKey] : kNamedKeys) {
    if (code == key.sym) return virtualKey;
  }
  for (const KeyRun& run : kKeyRuns) {
    // The distance into the run carries over: SDLK_c is 2 past SDLK_a and gives 'A' + 2, which is
    // 'C'.
    if (key.sym >= run.first && key.sym <= run.last) return run.virtualKey + key.sym - run.first;
  }
  // On a layout without Latin letters, the shortcuts go by the keys' places.
  const bool isLetter = key.scancode >= SDL_SCANCODE_A && key.scancode <= SDL_SCANCODE_Z;
  // A Cyrillic letter has a code above 0x7F and takes its place's letter; a comma in the place of
  // M does not, and gives 0.
  return isLetter && key.sym > 0x7F ? 'A' + key.scancode - SDL_SCANCODE_A : 0;
}

}  // namespace hextale
