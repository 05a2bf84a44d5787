/*
 * Plays music and effects through SDL_mixer. Each file is loaded on first use and the result, even
 * a failed one, is kept until the destructor. Effect ids and mixer channels are tied together by
 * channelOwner_ and channelOf_, which playEffect, stopEffect and stopAllEffects change in step. A
 * sound that ends by itself keeps its entries until its channel is reused or stopped.
 */
#include "engine/platform/sdl/SdlAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/runtime/TextureCache.h"

namespace engine {

namespace {
// Maps 0..1 onto the mixer's 0..128: 0.5 gives 64, and 1.7 is clamped to 128.
int toMixVolume(float v) { return int(std::lround(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }
}  // namespace

std::unique_ptr<AudioBackend> SdlAudio::open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log("audio", std::string("no audio device, playing nothing: ") + SDL_GetError());
        return std::make_unique<NullAudio>();
    }
    int wanted = MIX_INIT_MP3 | MIX_INIT_OGG;
    int got = Mix_Init(wanted);
    if ((got & wanted) != wanted)
        log("audio", std::string("some decoders are missing (WAV still plays): ") + Mix_GetError());
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        log("audio", std::string("no audio device, playing nothing: ") + Mix_GetError());
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return std::make_unique<NullAudio>();
    }
    Mix_AllocateChannels(kChannels);
    // The constructor is private, so make_unique cannot reach it.
    return std::unique_ptr<AudioBackend>(new SdlAudio());
}

SdlAudio::~SdlAudio() {
    // Playback stops first, then the loaded sounds are freed while the mixer is still open, and
    // the device closes last.
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    for (auto& [name, chunk] : effects_)
        if (chunk) Mix_FreeChunk(chunk);
    for (auto& [name, m] : music_) {
        // The music goes before the stream it reads from.
        if (m->music) Mix_FreeMusic(m->music);
        if (m->stream) SDL_RWclose(m->stream);
    }
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* SdlAudio::effect(const std::string& file) {
    auto it = effects_.find(file);
    // A null found here is an earlier failure, so a missing file is neither read nor reported
    // again.
    if (it != effects_.end()) return it->second;
    std::string bytes;
    Mix_Chunk* chunk = nullptr;
    if (readAsset(file, bytes) && !bytes.empty()) {
        // Closed here: the mixer leaks the stream when the data is no sound.
        SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
        // The sample is decoded in full here, so the bytes may go when the function returns. The 0
        // leaves closing the stream to us.
        chunk = Mix_LoadWAV_RW(rw, 0);
        SDL_RWclose(rw);
    }
    if (!chunk) reportMissing("sound", file);
    return effects_[file] = chunk;
}

SdlAudio::Music* SdlAudio::music(const std::string& file) {
    auto it = music_.find(file);
    if (it != music_.end()) return it->second.get();
    auto m = std::make_unique<Music>();
    if (readAsset(file, m->bytes) && !m->bytes.empty()) {
        // Music is decoded while it plays, so the stream and the bytes under it must stay. The
        // Music object sits on the heap, so moving its pointer into the map does not move the
        // bytes.
        m->stream = SDL_RWFromConstMem(m->bytes.data(), int(m->bytes.size()));
        m->music = Mix_LoadMUS_RW(m->stream, 0);
    }
    if (!m->music) {
        if (m->stream) SDL_RWclose(m->stream);
        m->stream = nullptr;
        reportMissing("sound", file);
    }
    return (music_[file] = std::move(m)).get();
}

void SdlAudio::playMusic(const std::string& file, bool loop) {
    Music* m = music(file);
    if (!m->music) return;
    if (Mix_PlayMusic(m->music, loop ? -1 : 0) != 0) logOnce("audio", "cannot play " + file + ": " + Mix_GetError());
}

void SdlAudio::stopMusic() { Mix_HaltMusic(); }

void SdlAudio::setMusicVolume(float v) { Mix_VolumeMusic(toMixVolume(v)); }

void SdlAudio::playEffect(unsigned id, const std::string& file, bool loop, float pitch, float pan, float gain) {
    if (pitch != 1.0f) logOnce("audio", "pitch other than 1.0 is played at 1.0");
    Mix_Chunk* chunk = effect(file);
    if (!chunk) return;
    // Group -1 means all channels.
    int channel = Mix_GroupAvailable(-1);
    if (channel < 0) channel = Mix_GroupOldest(-1);  // all busy: the oldest sound gives way
    if (channel < 0 || channel >= kChannels) return;
    // Volume and pan before the sound starts, so it never plays a moment wrong.
    Mix_Volume(channel, toMixVolume(gain));
    pan = std::clamp(pan, -1.0f, 1.0f);
    // Pan only lowers the far side: 0.5 gives left 128 and right 255, and -1 gives left 255 and
    // right 0.
    auto left = Uint8(std::lround(255 * (pan > 0 ? 1 - pan : 1))), right = Uint8(std::lround(255 * (pan < 0 ? 1 + pan : 1)));
    Mix_SetPanning(channel, left, right);
    if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) < 0) {
        logOnce("audio", "cannot play " + file + ": " + Mix_GetError());
        return;
    }
    // The channel's former effect loses its entry, so stopping it later cannot halt the new sound.
    // If id 9 takes channel 3 from id 5, stopEffect(5) finds nothing. Ids must not be 0, which
    // marks a free channel.
    if (unsigned old = channelOwner_[channel]) channelOf_.erase(old);
    channelOwner_[channel] = id;
    channelOf_[id] = channel;
}

void SdlAudio::stopEffect(unsigned id) {
    auto it = channelOf_.find(id);
    if (it == channelOf_.end()) return;  // stopped already, or its channel went to a newer sound
    Mix_HaltChannel(it->second);
    channelOwner_[it->second] = 0;
    channelOf_.erase(it);
}

void SdlAudio::stopAllEffects() {
    Mix_HaltChannel(-1);
    std::fill(channelOwner_.begin(), channelOwner_.end(), 0u);
    channelOf_.clear();
}

int SdlAudio::channelOf(unsigned id) const {
    auto it = channelOf_.find(id);
    return it == channelOf_.end() ? -1 : it->second;
}

}  // namespace engine
