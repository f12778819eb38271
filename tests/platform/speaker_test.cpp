// Tones: square waves of the asked frequency and length, played without
// waiting on a sound output opened once; silence without one; the time of
// each tone passing through the platform's waiting point.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/alsa_output.h"
#include "platform/square_wave.h"
#include "platform/terminal_speaker.h"
#include "support/test_platform.h"

namespace krv {
namespace {

// Checks sound from the bottom up: first the generated samples, then the speaker that sends them
// to an output, then the ALSA output itself, and last the clock and screen around a tone. A fake
// output records what the speaker plays, while the ALSA tests use temporary files to catch
// messages or samples. Pitch is judged by counting sign changes, where a sample counts if it is
// nonzero and its positivity differs from the one before. Silence and an empty vector therefore
// give zero.
int SignChanges(const std::vector<std::int16_t>& samples) {
  int changes = 0;
  for (size_t i = 1; i < samples.size(); ++i)
    changes += (samples[i] > 0) != (samples[i - 1] > 0) && samples[i] != 0;
  return changes;
}

TEST(SquareWave, HasTheFrequencyAndLengthOfTheTone) {
  struct Case {
    double hz, ms;
  };
  // The error chirp, the opening sweep's lowest and a high tone, the tick,
  // the exit screen's frame tone.
  for (const Case c : {Case{700, 11}, Case{880, 16.5}, Case{659.2, 5.6}, Case{5682, 3.2},
                       Case{1356, 3}, Case{1011, 27.5}}) {
    std::vector<std::int16_t> samples;
    AppendSquareWave(c.hz, c.ms, 48000, samples);
    // The length is rounded to the nearest sample: 5.6 ms at 48 samples a millisecond is 268.8, so
    // 269 are expected.
    EXPECT_EQ(samples.size(), static_cast<size_t>(std::lround(c.ms * 48)));
    // Two crossings a period.
    EXPECT_NEAR(SignChanges(samples), 2 * c.hz * c.ms / 1000, 1.0) << c.hz << " Hz";
    // A tone starts on its positive half, at full amplitude.
    EXPECT_EQ(samples.front(), kToneAmplitude);
    for (std::int16_t s : samples) ASSERT_TRUE(s == kToneAmplitude || s == -kToneAmplitude);
  }
}

TEST(SquareWave, ToneAboveWhatTheRateCarriesIsSilenceOfTheSameLength) {
  std::vector<std::int16_t> samples{1, 2};  // appended to, not replaced
  // 119318 Hz lies far above 24000, half the rate. The 2.9 ms still take up 139 samples (139.2
  // rounded), so later tones keep their place.
  AppendSquareWave(119318, 2.9, 48000, samples);
  ASSERT_EQ(samples.size(), 2u + 139u);
  for (size_t i = 2; i < samples.size(); ++i) EXPECT_EQ(samples[i], 0);
}

// A sound output that keeps what it was given.
class CapturedOutput : public SoundOutput {
 public:
  explicit CapturedOutput(bool opens) : opens_(opens) {}
  bool Open() override {
    ++opened;
    return opens_;
  }
  // A low rate keeps the expected lengths small: 8 samples a millisecond.
  int Rate() const override { return 8000; }
  void Play(const std::vector<std::int16_t>& samples) override { played.push_back(samples); }

  // Counts attempts, including those that fail.
  int opened = 0;
  std::vector<std::vector<std::int16_t>> played;

 private:
  bool opens_;
};

TEST(TerminalSpeaker, PlaysEachToneOnTheOutputOpenedAtTheFirst) {
  NullDisplay display;
  auto output = std::make_unique<CapturedOutput>(true);
  // The speaker takes ownership below, so this reference is valid only while the speaker lives.
  CapturedOutput& captured = *output;
  TerminalSpeaker speaker(display, std::move(output));
  EXPECT_EQ(captured.opened, 0) << "nothing is opened before a tone is wanted";
  speaker.Tone(700, 11);
  speaker.Tone(880, 16.5);
  speaker.Off();
  EXPECT_EQ(captured.opened, 1);
  ASSERT_EQ(captured.played.size(), 2u);
  EXPECT_EQ(captured.played[0].size(), 88u);  // 11 ms at 8000 a second
  // 700 Hz for 11 ms is 7.7 periods, or 15.4 crossings; a count is whole, hence the tolerance of
  // one.
  EXPECT_NEAR(SignChanges(captured.played[0]), 15.4, 1.0);
  EXPECT_EQ(captured.played[1].size(), 132u);
  EXPECT_NEAR(SignChanges(captured.played[1]), 29.0, 1.0);
  EXPECT_TRUE(speaker.Audible());
}

TEST(TerminalSpeaker, WithoutAnOutputTonesAreSilentAndNotLookedForAgain) {
  NullDisplay display;
  auto output = std::make_unique<CapturedOutput>(false);
  CapturedOutput& captured = *output;
  TerminalSpeaker speaker(display, std::move(output));
  for (int i = 0; i < 5; ++i) speaker.Tone(700, 11);
  // Five tones, one attempt: the failure is remembered.
  EXPECT_EQ(captured.opened, 1);
  EXPECT_TRUE(captured.played.empty());
  EXPECT_FALSE(speaker.Audible());

  TerminalSpeaker none(display, nullptr);  // KRV_SOUND=off
  none.Tone(700, 11);
  EXPECT_FALSE(none.Audible());
}

TEST(AlsaOutput, AMissingDeviceIsSilenceWithoutAMessage) {
  // stderr is the screen: ALSA's complaints must not reach it.
  char path[] = "/tmp/krv_alsa_stderr_XXXXXX";
  const int capture = mkstemp(path);
  ASSERT_GE(capture, 0);
  // Text already buffered goes to the real stderr now, otherwise it would be counted as ALSA's.
  fflush(stderr);
  const int saved = dup(STDERR_FILENO);
  dup2(capture, STDERR_FILENO);
  bool opened = true;
  {
    // The inner scope destroys the output while stderr is still redirected, so a message printed
    // on closing is caught too.
    AlsaOutput output("krv_no_such_device");
    opened = output.Open();
    output.Play(std::vector<std::int16_t>(100, 1000));  // harmless when closed
  }
  fflush(stderr);
  // Restored before the expectations, so that nothing reported later lands in the capture file.
  dup2(saved, STDERR_FILENO);
  close(saved);
  // The offset of the end is the number of bytes written.
  const off_t written = lseek(capture, 0, SEEK_END);
  close(capture);
  unlink(path);
  EXPECT_FALSE(opened);
  EXPECT_EQ(written, 0);
}

TEST(AlsaOutput, WritesTheTonesBehindALeadInOfSilence) {
  // ALSA's file device stands in for a sound card: what is played lands in
  // the file as raw samples.
  char path[] = "/tmp/krv_alsa_tones_XXXXXX";
  const int file = mkstemp(path);
  ASSERT_GE(file, 0);
  // Only the unique name is needed; ALSA opens the file itself.
  close(file);
  {
    AlsaOutput output(std::string("file:FILE=") + path + ",FORMAT=raw");
    ASSERT_TRUE(output.Open());
    ASSERT_EQ(output.Rate(), 48000);
    std::vector<std::int16_t> tone;
    AppendSquareWave(700, 11, output.Rate(), tone);
    output.Play(tone);
    // AppendSquareWave adds to the vector, so without this the second Play would repeat the first
    // tone.
    tone.clear();
    AppendSquareWave(880, 16.5, output.Rate(), tone);
    output.Play(tone);
  }
  std::FILE* in = std::fopen(path, "rb");
  ASSERT_NE(in, nullptr);
  // Leaves room for 2680 samples of lead-in besides the 1320 of the tones; the resize then keeps
  // only what was read.
  std::vector<std::int16_t> written(4000);
  written.resize(std::fread(written.data(), sizeof(std::int16_t), written.size(), in));
  std::fclose(in);
  unlink(path);
  const size_t lead = static_cast<size_t>(AlsaOutput::kLeadInMs * 48);
  // At 48 samples a millisecond, 11 ms are 528 and 16.5 ms are 792. Equality also shows that no
  // gap was put between the tones.
  ASSERT_EQ(written.size(), lead + 528 + 792);
  for (size_t i = 0; i < lead; ++i) ASSERT_EQ(written[i], 0);
  const std::vector<std::int16_t> first(written.begin() + lead, written.begin() + lead + 528);
  const std::vector<std::int16_t> second(written.begin() + lead + 528, written.end());
  EXPECT_NEAR(SignChanges(first), 15.4, 1.0);
  EXPECT_NEAR(SignChanges(second), 29.0, 1.0);
}

TEST(AlsaOutput, SoundOffInTheEnvironmentMeansNoOutput) {
  setenv("KRV_SOUND", "off", 1);
  EXPECT_EQ(SystemSoundOutput(), nullptr);
  unsetenv("KRV_SOUND");
  EXPECT_NE(SystemSoundOutput(), nullptr);
}

TEST(PlatformSpeaker, EachTonePassesItsTimeThroughTheWaitingPoint) {
  test::TestPlatform t;
  // Taken as a baseline, so flushes made during setup don't count.
  const int flushes = t.display.Flushes();
  t.p.speaker.Tone(700, 11);
  t.p.speaker.Tone(880, 16.5);
  t.p.speaker.Off();
  // 11 + 16.5: Off takes no time of its own.
  EXPECT_DOUBLE_EQ(t.clock.NowMs(), 27.5);
  EXPECT_EQ(t.display.Flushes(), flushes + 2) << "the screen is shown before each tone's time";
  ASSERT_EQ(t.speaker.Events().size(), 3u);
  // Stamped with the time at which the tone starts, before its 11 ms pass.
  EXPECT_DOUBLE_EQ(t.speaker.Events()[0].atMs, 0);
  EXPECT_DOUBLE_EQ(t.speaker.Events()[1].atMs, 11) << "the second starts when the first has ended";
  EXPECT_EQ(t.speaker.Events()[2].kind, SoundEvent::Kind::kOff);
}

}  // namespace
}  // namespace krv
