/*
 * Runs the game application frame by frame and feeds it window events. The mouse and key methods
 * pass their events to Send, which injects them into the window and then runs one frame through
 * Frames. Frames alone calls Step and keeps `running_` up to date; once that is false, it does
 * nothing, and the waiting methods stop early.
 */
#include "drive/player.h"

#include "authoring/png_writer.h"
#include "game/app/tactics_game.h"
#include "media/graphics/screen.h"

namespace hextale {

Player::Player() : Player(CTacticsGame::Create) {}

Player::Player(GameFactory makeGame) : makeGame_(std::move(makeGame)) { Restart(); }

void Player::Restart() {
  // The old application goes before the new one is made; the assignment alone would build the
  // second while the first still lived.
  application_.reset();
  application_ = std::make_unique<CGameApplication>();
  running_ = application_->Start(makeGame_);
}

void Player::Frames(int count) {
  for (int i = 0; i < count && running_; ++i) {
    running_ = application_->Step();
    // The callback is skipped for the frame that closed the game, so it sees only a running one.
    if (running_ && onFrame) onFrame();
  }
}

bool Player::Until(const std::function<bool()>& condition, int maxFrames) {
  // The condition is tested before each frame, so one that already holds costs none, even with a
  // limit of 0.
  for (int i = 0; i < maxFrames && running_ && !condition(); ++i) Frames(1);
  return condition();
}

bool Player::UntilMode(int mode, int maxFrames) {
  return Until([&] { return GetGame().GetCurrentMode() == mode; }, maxFrames);
}

void Player::Send(std::initializer_list<WindowEvent> events) {
  for (const WindowEvent& event : events) GetWindow().Inject(event);
  Frames(1);
}

void Player::Move(Point to) { Send({{WindowEvent::kMouseMove, 0, to}}); }

void Player::Click(Point at, MouseButton button) {
  Send({{WindowEvent::kMouseMove, 0, at},
        {WindowEvent::kButtonDown, button},
        {WindowEvent::kButtonUp, button}});
}

void Player::Press(Point at, MouseButton button) {
  Send({{WindowEvent::kMouseMove, 0, at}, {WindowEvent::kButtonDown, button}});
}

void Player::Release(MouseButton button) { Send({{WindowEvent::kButtonUp, button}}); }

void Player::Wheel(int direction) { Send({{WindowEvent::kWheel, direction}}); }

void Player::Key(int key) {
  HoldKey(key, true);
  // The release is only queued here, after the frame has run, so the game can meet it in the next
  // frame at the earliest.
  GetWindow().Inject({WindowEvent::kKeyUp, key});
}

void Player::Tap(int key) { Send({{WindowEvent::kKeyDown, key}, {WindowEvent::kKeyUp, key}}); }

void Player::HoldKey(int key, bool down) {
  Send({{down ? WindowEvent::kKeyDown : WindowEvent::kKeyUp, key}});
}

void Player::Quit() { Send({{WindowEvent::kClose}}); }

bool Player::Shot(const std::string& path) { return WritePng(path, GetPresented(), kScreenSize); }

}  // namespace hextale
