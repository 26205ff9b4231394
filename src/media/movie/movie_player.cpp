/*
 * Manages the one movie that can be running, from opening to its end, and lets it be interrupted
 * and taken up again. Play, CanPlay and Suspend go through Stop, which drops the playback and a
 * remembered position. Completion drops the playback too but leaves started_ set, so a later Stop
 * still returns true.
 */
#include "media/movie/movie_player.h"

#include <utility>

#include "media/graphics/screen.h"
#include "media/movie/movie_playback.h"
#include "media/sound/sound_device.h"
#include "platform/file.h"
#include "platform/platform.h"

namespace hextale {
namespace {

std::unique_ptr<MoviePlayback> OpenMovie(std::string_view path) {
  auto file = OpenFile(path);
  if (!file) return nullptr;
  auto playback = std::make_unique<MoviePlayback>(std::move(file));
  // An undecodable video track is let through, because CanPlay has to tell that case from a file
  // that is no movie.
  if (playback->GetVideoStatus() == TrackStatus::kNotAMovie) return nullptr;
  return playback;
}

}  // namespace

CMoviePlayer::CMoviePlayer(CSoundDevice& device) : device_(device) {}

CMoviePlayer::~CMoviePlayer() = default;

bool CMoviePlayer::Play(std::string_view path, int64_t startMs) {
  path_ = path;
  Stop();
  completed_ = false;
  playback_ = OpenMovie(path_);
  if (!playback_) return false;
  playback_->Start(startMs, device_.GetMixer(), volume_);
  started_ = true;
  return true;
}

bool CMoviePlayer::Stop() {
  playback_.reset();
  suspendedAtMs_.reset();
  return std::exchange(started_, false);
}

CodecLevel CMoviePlayer::CanPlay(std::string_view path) {
  Stop();
  const auto movie = OpenMovie(path);
  if (!movie) return kCodecCannotOpen;
  if (movie->GetVideoStatus() != TrackStatus::kOk) return kCodecNoVideo;
  if (movie->GetAudioStatus() == TrackStatus::kUndecodable) return kCodecNoAudio;
  return kCodecComplete;
}

void CMoviePlayer::Update() {
  if (!playback_ || playback_->Update()) return;
  DebugLine("[EC_COMPLETE]");
  playback_.reset();
  completed_ = true;
}

void CMoviePlayer::Draw() {
  if (playback_) playback_->Draw(IsFullRedraw());
}

std::optional<int> CMoviePlayer::GetPictureMs() const {
  if (!playback_) return std::nullopt;
  return playback_->GetPictureMs();
}

void CMoviePlayer::Suspend() {
  if (!playback_) return;
  // The position is read before Stop destroys the playback, and stored after it, because Stop
  // clears suspendedAtMs_.
  const int64_t position = playback_->GetPositionMs();
  Stop();
  suspendedAtMs_ = position;
}

void CMoviePlayer::Resume() {
  // A movie that has vanished meanwhile is over; otherwise its screen would wait for ever.
  if (suspendedAtMs_ && !Play(std::string(path_), *suspendedAtMs_)) completed_ = true;
}

}  // namespace hextale
