/*
 * Plays channels through OpenAL. A short sound is decoded into one device buffer, shared by the
 * channels that play it; a streamed one is opened on a helper thread and then fed through four
 * small buffers. `start` gives a channel its source, and for a streamed one `refill` must then be
 * called regularly, since it both starts the stream and keeps it from running dry. While a
 * channel's source is 0 it is silent, and the other calls on it do nothing.
 */
#include "engine/audio/detail/output.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <chrono>

namespace engine::audio::detail {

namespace {

ALenum formatOf(int channels) { return channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16; }

ALCdevice* dev(void* p) { return static_cast<ALCdevice*>(p); }
ALCcontext* ctx(void* p) { return static_cast<ALCcontext*>(p); }

} // namespace

std::unique_ptr<Output> Output::open() {
    ALCdevice* device = alcOpenDevice(nullptr);
    if (!device) return nullptr;
    ALCcontext* context = alcCreateContext(device, nullptr);
    // On failure the context goes before the device, which can be closed only once its contexts
    // are gone.
    if (!context || !alcMakeContextCurrent(context)) {
        if (context) alcDestroyContext(context);
        alcCloseDevice(device);
        return nullptr;
    }
    std::unique_ptr<Output> out(new Output);
    out->device_ = device;
    out->context_ = context;
    spdlog::info("sound device: {}", alcGetString(device, ALC_DEVICE_SPECIFIER));
    return out;
}

Output::~Output() {
    for (auto& [key, held] : held_) alDeleteBuffers(1, &held.buffer);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(ctx(context_));
    alcCloseDevice(dev(device_));
}

void Output::setMasterVolume(float gain) { alListenerf(AL_GAIN, gain); }

unsigned Output::bufferOf(const SoundPtr& sound) {
    auto it = held_.find(sound.get());
    if (it != held_.end()) {
        // An expired entry locks to null and so never matches a live sound, even at the same
        // address.
        if (it->second.sound.lock() == sound) return it->second.buffer;
        // The address belongs to a newer sound than the buffer.
        alDeleteBuffers(1, &it->second.buffer);
        held_.erase(it);
    }
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    const auto& s = sound->samples();
    alBufferData(buffer, formatOf(sound->channels()), s.data(),
                 static_cast<ALsizei>(s.size() * sizeof(std::int16_t)), sound->sampleRate());
    held_[sound.get()] = {sound, buffer};
    return buffer;
}

bool Output::start(Channel& c, const SoundPtr& sound, float gain, float pitch, bool loop) {
    // Clears any older error, so that the check below sees only what `alGenSources` did.
    alGetError();
    alGenSources(1, &c.source);
    if (alGetError() != AL_NO_ERROR) {
        c.source = 0;
        return false; // out of device voices: this one stays silent
    }
    c.loop = loop;
    c.streamed = sound->streamed();
    if (c.streamed) {
        // Opening a long file reads all of it once (its loudest sample), which the frame does not
        // wait for: the sound starts a few frames later, from `refill`.
        c.opening = std::async(std::launch::async, [path = sound->path()] {
            auto stream = SoundStream::open(path);
            if (stream) stream->prepare();
            return stream;
        });
        set(c, gain, pitch, loop);
        return true;
    }
    // `frames` decodes the sound on first use, on the calling thread. An empty sound gets a source
    // without a buffer and still counts as started.
    if (sound->frames() > 0) alSourcei(c.source, AL_BUFFER, static_cast<ALint>(bufferOf(sound)));
    set(c, gain, pitch, loop);
    alSourcePlay(c.source);
    return true;
}

void Output::startStream(Channel& c) {
    // `get` leaves the future invalid, which is how `pause`, `stop` and `refill` tell an open
    // stream from one still opening.
    c.stream = c.opening.get();
    if (!c.stream) {
        alDeleteSources(1, &c.source);
        c.source = 0;
        return;
    }
    alGenBuffers(static_cast<ALsizei>(c.buffers.size()), c.buffers.data());
    for (unsigned b : c.buffers)
        if (fill(c, b)) alSourceQueueBuffers(c.source, 1, &b);
    if (!c.paused) alSourcePlay(c.source);
}

void Output::set(Channel& c, float gain, float pitch, bool loop) {
    if (!c.source) return;
    alSourcef(c.source, AL_GAIN, gain);
    alSourcef(c.source, AL_PITCH, pitch);
    // For a stream the next `fill` reads this, so a change is heard only after the blocks already
    // queued, up to one second of sound (4 times 0.25).
    c.loop = loop;
    // A streamed sound loops in its reader; the device must not replay its queue.
    if (!c.streamed) alSourcei(c.source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
}

void Output::pause(Channel& c, bool paused) {
    if (!c.source) return;
    c.paused = paused;
    if (c.opening.valid()) return; // it starts as it is then
    if (paused) {
        alSourcePause(c.source);
    } else {
        alSourcePlay(c.source);
    }
}

void Output::stop(Channel& c) {
    if (!c.source) return;
    if (c.opening.valid()) c.opening.wait();
    alSourceStop(c.source);
    // Detaches the buffers, since a buffer still attached to a source cannot be deleted.
    alSourcei(c.source, AL_BUFFER, 0);
    alDeleteSources(1, &c.source);
    if (c.stream) alDeleteBuffers(static_cast<ALsizei>(c.buffers.size()), c.buffers.data());
    c = Channel{};
}

bool Output::fill(Channel& c, unsigned buffer) {
    if (c.streamEnded) return false;
    auto frames = static_cast<std::size_t>(c.stream->sampleRate() * streamBufferSeconds);
    std::size_t got = c.stream->read(block_, frames, c.loop);
    // A short read is the end: at 44100 Hz a block is 11025 frames, so a last 5000 are still
    // queued and played, and later calls return false at once.
    if (got < frames) c.streamEnded = true;
    if (got == 0) return false;
    alBufferData(buffer, formatOf(c.stream->channels()), block_.data(),
                 static_cast<ALsizei>(block_.size() * sizeof(std::int16_t)), c.stream->sampleRate());
    return true;
}

void Output::refill(Channel& c) {
    if (c.source && c.opening.valid()) {
        if (c.opening.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
        startStream(c);
        return;
    }
    if (!c.source || !c.stream) return;
    ALint processed = 0;
    alGetSourcei(c.source, AL_BUFFERS_PROCESSED, &processed);
    // Only played-out buffers may be unqueued and filled again. At the end of a stream they are
    // not put back, so the queue shrinks to nothing and the restart below leaves the voice
    // stopped.
    while (processed-- > 0) {
        ALuint b = 0;
        alSourceUnqueueBuffers(c.source, 1, &b);
        if (fill(c, b)) alSourceQueueBuffers(c.source, 1, &b);
    }
    // A queue that ran dry (a long frame) stops the device voice: start it again.
    ALint state = 0, queued = 0;
    alGetSourcei(c.source, AL_SOURCE_STATE, &state);
    alGetSourcei(c.source, AL_BUFFERS_QUEUED, &queued);
    if (state == AL_STOPPED && queued > 0) alSourcePlay(c.source);
}

void Output::collect() {
    for (auto it = held_.begin(); it != held_.end();) {
        if (it->second.sound.expired()) {
            alDeleteBuffers(1, &it->second.buffer);
            it = held_.erase(it);
        } else {
            ++it;
        }
    }
}

} // namespace engine::audio::detail
