#include "platform/alsa_output.h"

#include <alsa/asoundlib.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdarg>
#include <cstdlib>
#include <cstring>
#include <thread>

namespace krv {

namespace {

// ALSA reports problems on stderr, which is the screen: keep it quiet.
void Silent(const char*, int, const char*, int, const char*, ...) {}

bool Configure(snd_pcm_t* pcm, int& rate) {
  snd_pcm_hw_params_t* hw = nullptr;
  snd_pcm_hw_params_alloca(&hw);
  if (snd_pcm_hw_params_any(pcm, hw) < 0) return false;
  if (snd_pcm_hw_params_set_access(pcm, hw, SND_PCM_ACCESS_RW_INTERLEAVED) < 0) return false;
  if (snd_pcm_hw_params_set_format(pcm, hw, SND_PCM_FORMAT_S16) < 0) return false;
  if (snd_pcm_hw_params_set_channels(pcm, hw, 1) < 0) return false;
  unsigned int wanted = static_cast<unsigned int>(rate);
  if (snd_pcm_hw_params_set_rate_near(pcm, hw, &wanted, nullptr) < 0) return false;
  unsigned int bufferUs = 250000;
  unsigned int periodUs = 10000;
  snd_pcm_hw_params_set_buffer_time_near(pcm, hw, &bufferUs, nullptr);
  snd_pcm_hw_params_set_period_time_near(pcm, hw, &periodUs, nullptr);
  if (snd_pcm_hw_params(pcm, hw) < 0) return false;
  rate = static_cast<int>(wanted);

  snd_pcm_sw_params_t* sw = nullptr;
  snd_pcm_sw_params_alloca(&sw);
  if (snd_pcm_sw_params_current(pcm, sw) < 0) return false;
  // Start with the first sample: a tick is shorter than a period.
  snd_pcm_sw_params_set_start_threshold(pcm, sw, 1);
  return snd_pcm_sw_params(pcm, sw) >= 0;
}

}  // namespace

AlsaOutput::~AlsaOutput() {
  if (pcm_ == nullptr) return;
  // Let the last tone finish (a quarter of a second at most), then close.
  snd_pcm_sframes_t queued = 0;
  if (snd_pcm_state(pcm_) == SND_PCM_STATE_RUNNING && snd_pcm_delay(pcm_, &queued) == 0 &&
      queued > 0) {
    const long ms = std::min<long>(250, queued * 1000L / rate_ + 1);
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
  }
  snd_pcm_close(pcm_);
}

bool AlsaOutput::Open() {
  if (pcm_ != nullptr) return true;
  snd_lib_error_set_handler(Silent);
  snd_pcm_t* pcm = nullptr;
  if (snd_pcm_open(&pcm, device_.c_str(), SND_PCM_STREAM_PLAYBACK, SND_PCM_NONBLOCK) < 0)
    return false;
  rate_ = kRequestedRate;
  if (!Configure(pcm, rate_)) {
    snd_pcm_close(pcm);
    return false;
  }
  pcm_ = pcm;
  return true;
}

void AlsaOutput::Play(const std::vector<std::int16_t>& samples) {
  if (pcm_ == nullptr || samples.empty()) return;
  const snd_pcm_state_t state = snd_pcm_state(pcm_);
  std::vector<std::int16_t> block;
  if (state != SND_PCM_STATE_RUNNING) {
    // Quiet since the last tone (it ran dry, or never started).
    if (state == SND_PCM_STATE_XRUN || state == SND_PCM_STATE_SETUP ||
        state == SND_PCM_STATE_SUSPENDED)
      snd_pcm_prepare(pcm_);
    block.assign(static_cast<size_t>(kLeadInMs * rate_ / 1000), 0);
  }
  block.insert(block.end(), samples.begin(), samples.end());
  const std::int16_t* data = block.data();
  snd_pcm_uframes_t left = block.size();
  for (int attempt = 0; left > 0 && attempt < 3; ++attempt) {
    const snd_pcm_sframes_t n = snd_pcm_writei(pcm_, data, left);
    if (n >= 0) {
      data += n;
      left -= static_cast<snd_pcm_uframes_t>(n);
      continue;
    }
    if (n == -EAGAIN) return;  // full: the rest is dropped rather than waited for
    if (snd_pcm_recover(pcm_, static_cast<int>(n), 1) < 0) return;
  }
}

std::unique_ptr<SoundOutput> SystemSoundOutput() {
  const char* setting = std::getenv("KRV_SOUND");
  if (setting != nullptr && std::strcmp(setting, "off") == 0) return nullptr;
  return std::make_unique<AlsaOutput>();
}

}  // namespace krv
