#pragma once
// Background music and sound effects. Every call is traced; a backend plays
// them (SDL_mixer on the desktop, nothing headless or without a device).
#include <memory>
#include <string>
#include <unordered_set>

namespace engine {

class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    virtual void playMusic(const std::string& file, bool loop) = 0;
    virtual void stopMusic() = 0;
    virtual void setMusicVolume(float v) = 0;
    virtual void playEffect(unsigned id, const std::string& file, bool loop, float pitch, float pan,
                            float gain) = 0;
    virtual void stopEffect(unsigned id) = 0;
    virtual void stopAllEffects() = 0;
};

class NullAudio : public AudioBackend {
public:
    void playMusic(const std::string&, bool) override {}
    void stopMusic() override {}
    void setMusicVolume(float) override {}
    void playEffect(unsigned, const std::string&, bool, float, float, float) override {}
    void stopEffect(unsigned) override {}
    void stopAllEffects() override {}
};

class Audio {
public:
    Audio();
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
