/*
 * Plays sounds through OpenAL: effects are decoded whole, kept by path and played on a fixed set
 * of channels, while each piece of music is a stream with buffers of its own. Each start hands out
 * a higher voice number, by which Adjust and Stop find the sound again. Update has to be called
 * regularly, since it refills the streams and also allows an effect to be started anew. Speakers
 * and loopback share all of this and differ only in how their output is opened.
 */
#include "platform/audio/open_al_device.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>
#include <array>
#include <list>
#include <stdexcept>
#include <unordered_map>

#include "platform/audio/sound_file.h"

namespace myriad {
namespace {

// Effects are cut off at this length because they are held decoded: 20 seconds of stereo at 44100
// Hz take 20 * 44100 * 4 = 3,528,000 bytes.
constexpr int kLongestEffectSeconds = 20;

// OpenAL copies the samples, so the caller may reuse their memory at once.
void Fill(ALuint buffer, const SoundFile& file, std::span<const std::int16_t> samples) {
    alBufferData(buffer, file.Channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                 static_cast<ALsizei>(samples.size_bytes()), file.Rate());
}

/// One of the mixer's inputs, and the voice that holds it.
class Channel {
public:
    // Stays set after the sound has ended, until the channel starts another one.
    Voice voice = Voice::kNone;
    ALuint source = 0;

    Channel() { alGenSources(1, &source); }
    ~Channel() { alDeleteSources(1, &source); }
    // A copy would delete the same source a second time.
    Channel(const Channel&) = delete;
    Channel& operator=(const Channel&) = delete;

    ALint Get(ALenum property) const {
        ALint value = 0;
        alGetSourcei(source, property, &value);
        return value;
    }

    // A paused sound counts too, so that its channel is not taken for an idle one.
    bool IsSounding() const {
        const ALint state = Get(AL_SOURCE_STATE);
        return state == AL_PLAYING || state == AL_PAUSED;
    }

    void Start(const VoiceSettings& settings) const {
        Tune(settings);
        alSourcePlay(source);
        // Played first, because pausing has no effect on a source that has not started, and Adjust
        // resumes only from the paused state.
        if (settings.paused) alSourcePause(source);
    }

    void Adjust(const VoiceSettings& settings) const {
        Tune(settings);
        // Playing a source that already sounds would restart it from its beginning, and one that
        // has ended would be heard again. So only a paused source is played.
        if (settings.paused) {
            alSourcePause(source);
        } else if (Get(AL_SOURCE_STATE) == AL_PAUSED) {
            alSourcePlay(source);
        }
    }

    /// Stops, and lets go of the buffers.
    void Clear() const {
        // The order matters: OpenAL does not let the buffer of a playing source be changed.
        // Setting buffer 0 also empties a stream's queue.
        alSourceStop(source);
        alSourcei(source, AL_BUFFER, 0);
    }

private:
    void Tune(const VoiceSettings& settings) const {
        constexpr float kLowestPitch = 0.05f;  // At 0 an effect would hold its voice for ever.
        alSourcef(source, AL_GAIN, settings.gain);
        alSourcef(source, AL_PITCH, std::max(settings.pitch, kLowestPitch));
    }
};

/// A looping clip of which about a second is decoded ahead.
class Stream {
public:
    Channel channel;

    explicit Stream(const std::string& path) : file(path) {
        alGenBuffers(kBuffers, buffers.data());
        // All buffers are filled before the source is first played.
        for (const ALuint buffer : buffers) Queue(buffer);
    }

    ~Stream() {
        // OpenAL does not delete buffers that a source still holds, and the channel's own
        // destructor runs only after this body.
        channel.Clear();
        alDeleteBuffers(kBuffers, buffers.data());
    }

    void Adjust(const VoiceSettings& settings) {
        paused = settings.paused;
        channel.Adjust(settings);
    }

    void Feed() {
        // Read first: had it run dry only after the refill, a restart would repeat what was just played.
        const bool ranDry = !channel.IsSounding();
        // Played buffers come off the front of the queue, are filled with the next samples and
        // join its back.
        for (ALint played = channel.Get(AL_BUFFERS_PROCESSED); played > 0; --played) {
            ALuint buffer = 0;
            alSourceUnqueueBuffers(channel.source, 1, &buffer);
            Queue(buffer);
        }
        // Restarts music that stopped because the refill came too late. Paused music is left
        // alone, and a file that did not open has nothing to play.
        if (ranDry && !paused && file.IsOpen()) alSourcePlay(channel.source);
    }

private:
    static constexpr int kBuffers = 8;
    // At 44100 Hz, 8 * 6144 = 49152 frames last about 1.1 seconds, which is the longest gap
    // between two updates that is not heard.
    static constexpr int kFramesPerBuffer = 6144;

    void Queue(ALuint buffer) {
        auto samples = file.Read(kFramesPerBuffer);
        // An empty read means the end, so the clip starts over. If it is still empty after that,
        // the file has no samples and the buffer stays out of the queue.
        if (samples.empty()) {
            file.Rewind();
            samples = file.Read(kFramesPerBuffer);
        }
        if (samples.empty()) return;
        Fill(buffer, file, samples);
        alSourceQueueBuffers(channel.source, 1, &buffer);
    }

    SoundFile file;
    std::array<ALuint, kBuffers> buffers{};
    bool paused = false;
};

/// An open device with its context made current.
struct Output {
    // Declared before the context, so that the context is destroyed first and the device closed
    // after it.
    std::unique_ptr<ALCdevice, decltype(&alcCloseDevice)> device;
    std::unique_ptr<ALCcontext, decltype(&alcDestroyContext)> context;

    Output(ALCdevice* opened, const ALCint* attributes)
        : device(opened, alcCloseDevice),
          context(opened ? alcCreateContext(opened, attributes) : nullptr, alcDestroyContext) {
        if (context) alcMakeContextCurrent(context.get());
    }
};

}  // namespace

class OpenAlDevice final : public AudioDevice {
public:
    OpenAlDevice(const std::string& assetsFolder, Output output)
        : AudioDevice(assetsFolder), output(std::move(output)) {}

    ~OpenAlDevice() override {
        // The sources outlive this body, so they must let go of the buffers before these are
        // deleted. OpenAL accepts the 0 of an unplayable file.
        for (const Channel& channel : effects) channel.Clear();
        for (const auto& [file, effect] : decoded) alDeleteBuffers(1, &effect.buffer);
    }

    ALCdevice* Handle() const { return output.device.get(); }

    Voice PlayEffect(const AudioClip& clip, const VoiceSettings& settings) override {
        if (suspended) return Voice::kNone;
        Effect& effect = Decode(clip.file);
        // Copies that start together only add up to one that is too loud.
        if (effect.buffer == 0 || effect.startedInUpdate == updates) return Voice::kNone;
        effect.startedInUpdate = updates;

        Channel& channel = FreeChannel();
        channel.Clear();
        alSourcei(channel.source, AL_BUFFER, static_cast<ALint>(effect.buffer));
        return Start(channel, settings);
    }

    Voice PlayMusic(const AudioClip& clip, const VoiceSettings& settings) override {
        Stream& stream = streams.emplace_back(clip.file);
        // Lets the stream know whether it is paused, or Feed could start music that should wait.
        stream.Adjust(settings);
        return Start(stream.channel, settings);
    }

    void Adjust(Voice voice, const VoiceSettings& settings) override {
        if (const Channel* channel = FindEffect(voice)) channel->Adjust(settings);
        for (Stream& stream : streams) {
            if (stream.channel.voice == voice) stream.Adjust(settings);
        }
    }

    void Stop(Voice voice) override {
        if (const Channel* channel = FindEffect(voice)) channel->Clear();
        // The stream's destructor stops the source and frees its buffers.
        streams.remove_if([voice](const Stream& stream) { return stream.channel.voice == voice; });
    }

    void Update() override {
        ++updates;
        for (Stream& stream : streams) stream.Feed();
    }

    void SetSuspended(bool isSuspended) {
        suspended = isSuspended;
        (suspended ? alcDevicePauseSOFT : alcDeviceResumeSOFT)(Handle());
    }

private:
    struct Effect {
        ALuint buffer = 0;  ///< 0 when the file cannot be played.
        std::uint64_t startedInUpdate = 0;
    };

    Effect& Decode(const std::string& path) {
        // A file that cannot be played keeps its entry with buffer 0, so it is read and logged
        // just once.
        const auto [entry, isNew] = decoded.try_emplace(path);
        if (!isNew) return entry->second;

        SoundFile file(path);
        std::vector<std::int16_t> samples;
        // Past the end of the file the reads are empty and add nothing, as they are for a file
        // that did not open.
        for (int second = 0; second < kLongestEffectSeconds; ++second) {
            const auto next = file.Read(file.Rate());
            samples.insert(samples.end(), next.begin(), next.end());
        }
        if (!samples.empty()) {
            alGenBuffers(1, &entry->second.buffer);
            Fill(entry->second.buffer, file, samples);
        }
        return entry->second;
    }

    /// An idle channel, or else the one that has been sounding longest.
    Channel& FreeChannel() {
        const auto idle = std::ranges::find_if_not(effects, &Channel::IsSounding);
        // Voice numbers only rise, so the lowest belongs to the sound started first.
        return idle != effects.end() ? *idle : *std::ranges::min_element(effects, {}, &Channel::voice);
    }

    const Channel* FindEffect(Voice voice) const {
        const auto found = std::ranges::find(effects, voice, &Channel::voice);
        // Channels not yet used carry kNone and would match it, so it is ruled out here.
        return voice == Voice::kNone || found == effects.end() ? nullptr : &*found;
    }

    Voice Start(Channel& channel, const VoiceSettings& settings) {
        channel.Start(settings);
        // The new number also cuts off the former voice: a late Stop for it no longer finds this
        // channel.
        return channel.voice = Voice{++voicesStarted};
    }

    Output output;  ///< First, so that it outlives every source and buffer.
    std::array<Channel, kMaxEffects> effects;
    std::list<Stream> streams;
    std::unordered_map<std::string, Effect> decoded;
    std::uint64_t voicesStarted = 0;
    // Starts at 1 because a new effect carries 0; if they were equal, its first start would be
    // refused.
    std::uint64_t updates = 1;
    bool suspended = false;
};

std::unique_ptr<AudioDevice> OpenSpeakers(const std::string& assetsFolder) {
    Output output(alcOpenDevice(nullptr), nullptr);
    if (!output.context) return nullptr;
    return std::make_unique<OpenAlDevice>(assetsFolder, std::move(output));
}

void SuspendSpeakers(bool suspended) {
    // Does nothing when the current device is of another kind, such as the silent one.
    if (auto* device = dynamic_cast<OpenAlDevice*>(AudioDevice::Instance())) device->SetSuspended(suspended);
}

LoopbackAudio::LoopbackAudio(const std::string& assetsFolder) {
    // Pairs of attribute and value, ended by 0.
    constexpr ALCint kFormat[] = {ALC_FORMAT_CHANNELS_SOFT,
                                  ALC_MONO_SOFT,
                                  ALC_FORMAT_TYPE_SOFT,
                                  ALC_FLOAT_SOFT,
                                  ALC_FREQUENCY,
                                  kRate,
                                  0};
    Output output(alcLoopbackOpenDeviceSOFT(nullptr), kFormat);
    if (!output.context) throw std::runtime_error("cannot open the loopback sound device");
    device = std::make_unique<OpenAlDevice>(assetsFolder, std::move(output));
}

// Defined here because deleting the device needs its complete type.
LoopbackAudio::~LoopbackAudio() = default;

AudioDevice& LoopbackAudio::Device() { return *device; }

// In mono one float is one frame, so a span of 44100 moves the mixer on by one second.
void LoopbackAudio::Render(std::span<float> samples) {
    alcRenderSamplesSOFT(device->Handle(), samples.data(), static_cast<ALCsizei>(samples.size()));
}

}  // namespace myriad
