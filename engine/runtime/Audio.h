#pragma once
// Background music and sound effects. Every call is traced; a backend plays
// them (SDL_mixer on the desktop, nothing headless or without a device).
#include <memory>
#include <string>
#include <unordered_set>

#include "engine/platform/headless/NullAudio.h"  // the backend until one is set
#include "engine/runtime/AudioBackend.h"

namespace engine {

class Audio {
public:
    Audio();
    // Null means NullAudio, as before any backend is set.
    void setBackend(std::unique_ptr<AudioBackend> b);
    void playMusic(const std::string& file, bool loop);
    void stopMusic();
    void setMusicVolume(float v);
    // Returns a fresh id, never reused in a run.
    unsigned playEffect(const std::string& file, bool loop = false, float pitch = 1.0f, float pan = 0.0f,
                        float gain = 1.0f);
    void stopEffect(unsigned id);
    void stopAllEffects();
    void reset();

private:
    // Logs a sound that is not among the assets, once, whatever the backend.
    void check(const std::string& file);
    std::unique_ptr<AudioBackend> backend_;
    std::unordered_set<std::string> checked_;
    unsigned nextId_ = 1;
};

}  // namespace engine
