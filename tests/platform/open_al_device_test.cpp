/*
 * Plays generated sine tones through the audio device into a buffer and judges by frequency what
 * came out. Tone writes a clip into the temporary folder and loads it by name, the tests start it
 * on one AudioSource, Listen renders into heard, and Level measures a single frequency in that
 * buffer. Level speaks only for the latest rendering, so a test has to listen again after it
 * changes the source.
 */
#include "platform/audio/open_al_device.h"

#include <gtest/gtest.h>
#include <sndfile.h>

#include <cmath>
#include <fstream>
#include <numbers>

#include "engine/audio/audio_source.h"
#include "engine/engine.h"
#include "support/folders.h"
#include "support/odd_names.h"

namespace myriad {
namespace {

constexpr int kRate = LoopbackAudio::kRate;
// A share of a tone's own level, as Level returns it, for moments when nothing should sound; next
// to other tones the tests allow 0.05.
constexpr double kSilence = 0.001;

class OpenAlDeviceTest : public testing::Test {
protected:
    AudioClipPtr Tone(const std::string& name, double hertz, double seconds) {
        std::vector<float> samples(static_cast<std::size_t>(seconds * kRate));
        for (std::size_t i = 0; i < samples.size(); ++i) {
            // At an amplitude of 0.03 even ten copies in phase add up to 0.3, well inside the
            // sample range of 1.
            samples[i] = static_cast<float>(0.03 * std::sin(Phase(hertz, i)));
        }
        SF_INFO info{.samplerate = kRate, .channels = 1, .format = SF_FORMAT_OGG | SF_FORMAT_VORBIS};
        SNDFILE* file = sf_open(FileOf(name).c_str(), SFM_WRITE, &info);
        sf_write_float(file, samples.data(), std::ssize(samples));
        sf_close(file);
        return AudioSource::LoadClip("Audio/" + name);
    }

    std::filesystem::path FileOf(const std::string& name) const {
        std::filesystem::create_directories(folder.Path() / "audio");
        return folder.Path() / "audio" / (name + ".ogg");
    }

    /// Plays on, in frames of a fiftieth of a second, and keeps what is heard.
    void Listen(double seconds) {
        constexpr std::size_t kFrame = kRate / 50;
        // Rounded, since a product such as 0.2 * 50 may fall just short of 10 and truncation would
        // then drop a frame.
        heard.assign(static_cast<std::size_t>(std::lround(seconds * 50)) * kFrame, 0);
        for (std::size_t at = 0; at < heard.size(); at += kFrame) {
            // The device gets an update before each frame is rendered, as in a running game; the
            // stall in the music test is made by leaving it out.
            audio.Device().Update();
            audio.Render(std::span(heard).subspan(at, kFrame));
        }
    }

    /// How loud that frequency was, as a share of the tones' own level.
    double Level(double hertz) const {
        double sine = 0;
        double cosine = 0;
        for (std::size_t i = 0; i < heard.size(); ++i) {
            sine += heard[i] * std::sin(Phase(hertz, i));
            cosine += heard[i] * std::cos(Phase(hertz, i));
        }
        // Taking the sine and cosine sums together makes the phase irrelevant. A tone of amplitude
        // 0.03 in step with the sine sums to 0.03 * n / 2, so the result is 1. Tones of 300 and
        // 500 hertz make 60 and 100 whole cycles in 0.2 seconds and so cancel out of each other's
        // sums.
        return 2 * std::hypot(sine, cosine) / static_cast<double>(heard.size()) / 0.03;
    }

    static double Phase(double hertz, std::size_t sample) {
        return 2 * std::numbers::pi * hertz * static_cast<double>(sample) / kRate;
    }

    // Members are built in this order and destroyed in reverse: the folder has to exist before
    // audio takes its path, and source refers to an object inside engine.
    TemporaryFolder folder;
    LoopbackAudio audio{folder.Path()};
    Engine engine;
    AudioSource& source = engine.scenes.Root().CreateChild().Add<AudioSource>();
    std::vector<float> heard;
};

TEST_F(OpenAlDeviceTest, EffectsDoNotPileUpWhileItIsSuspended) {
    SuspendSpeakers(true);
    // The clip lasts 0.6 seconds, so had it been kept for later it would still fill the 0.2
    // seconds heard below.
    source.PlayOneShot(Tone("missed", 300, 0.6));
    SuspendSpeakers(false);
    source.PlayOneShot(Tone("later", 500, 0.6));
    Listen(0.2);
    EXPECT_LT(Level(300), 0.05);
    EXPECT_GT(Level(500), 0.5);
}

TEST_F(OpenAlDeviceTest, EffectsOverlapAtThePitchOfTheirSourceAndEnd) {
    // Three times the pitch turns 300 hertz into 900 and 500 into 1500, and shortens 0.6 seconds
    // to 0.2.
    source.SetPitch(3);
    source.PlayOneShot(Tone("low", 300, 0.6));
    source.PlayOneShot(Tone("high", 500, 0.6));
    Listen(0.2);
    EXPECT_GT(Level(900), 0.5);
    EXPECT_GT(Level(1500), 0.5);
    EXPECT_LT(Level(300), 0.05);
    // Takes up what is left of the tail, so that the next 0.2 seconds must be silent from their
    // start.
    Listen(0.04);
    Listen(0.2);
    EXPECT_LT(Level(900), kSilence);
}

TEST_F(OpenAlDeviceTest, CopiesStartedTogetherAreNoLouderThanOne) {
    const AudioClipPtr hit = Tone("hit", 400, 0.2);
    for (int i = 0; i < 10; ++i) source.PlayOneShot(hit);
    Listen(0.2);
    // Ten full copies in phase would measure about 10; the accepted range is 0.6 to 1.1.
    EXPECT_NEAR(Level(400), 0.85, 0.25);
}

TEST_F(OpenAlDeviceTest, OneEffectTooManyCutsTheOldestAndNeverTheMusic) {
    source.Play(Tone("tune", 200, 1));
    // With <= this starts one effect more than the limit. The first, at 1000 hertz, has to go,
    // while the tune stays although it began before all of them.
    for (int i = 0; i <= AudioDevice::kMaxEffects; ++i) {
        source.PlayOneShot(Tone(std::to_string(i), 1000 + 100 * i, 0.5));
    }
    Listen(0.2);
    EXPECT_GT(Level(200), 0.5);
    EXPECT_LT(Level(1000), 0.05);
    EXPECT_GT(Level(1100), 0.5);
    EXPECT_GT(Level(1000 + 100 * AudioDevice::kMaxEffects), 0.5);
}

TEST_F(OpenAlDeviceTest, MusicLoopsWithoutAGapAndObeysItsSource) {
    // Half a second at 400 hertz is 200 whole cycles, so laps that join exactly stay in phase
    // through all eight laps of the 4 seconds.
    source.Play(Tone("tune", 400, 0.5));
    Listen(4);
    EXPECT_GT(Level(400), 0.6) << "a gap would put the laps out of phase";

    const auto isHeard = [&] {
        // This first listen is overwritten by the second, so sound still under way when the source
        // changed does not count.
        Listen(0.1);
        Listen(0.2);
        return Level(400) > kSilence;
    };
    source.Pause();
    EXPECT_FALSE(isHeard());
    // Muted before the pause ends, so that the silence checked next can come only from the mute.
    source.SetMute(true);
    source.UnPause();
    EXPECT_FALSE(isHeard());
    source.SetMute(false);
    EXPECT_TRUE(isHeard());

    // Renders three seconds in one go without a single Update, so nothing refills the music
    // meanwhile.
    heard.resize(3 * kRate);
    audio.Render(heard);
    EXPECT_TRUE(isHeard()) << "after a stall in which it ran dry";

    source.Owner().Hide();
    EXPECT_FALSE(isHeard());
}

TEST_F(OpenAlDeviceTest, MissingAndDamagedFilesAreSilent) {
    EXPECT_EQ(AudioSource::LoadClip("Audio/missing"), nullptr);
    // The text starts with the marker of an Ogg page, so a look at the first four bytes would not
    // reject it.
    std::ofstream(FileOf("damaged")) << "OggS and then no sound";
    source.Play(AudioSource::LoadClip("Audio/damaged"));
    source.PlayOneShot(AudioSource::LoadClip("Audio/damaged"));
    source.PlayOneShot(Tone("sound", 400, 0.2));
    Listen(0.2);
    EXPECT_GT(Level(400), 0.5);
}

// A pipe among the sounds would hold the game up for ever, were it opened.
TEST_F(OpenAlDeviceTest, ANameThatIsNoPlainFileIsSilentAtOnce) {
    for (const auto& [kind, what] : kOddNames) {
        // The same name serves each kind, so the one before has to go first.
        std::filesystem::remove_all(FileOf("odd"));
        MakeOddName(FileOf("odd"), kind);
        EXPECT_EQ(AudioSource::LoadClip("Audio/odd"), nullptr) << what;
    }
}

}  // namespace
}  // namespace myriad
