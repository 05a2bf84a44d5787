#pragma once
// Music and effects through SDL_mixer. Files are read through the asset
// folder and decoded by content, not by name, so WAV data under an ".mp3"
// name plays and real MP3 or OGG files drop in.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/runtime/Audio.h"

struct Mix_Chunk;
struct SDL_RWops;
typedef struct _Mix_Music Mix_Music;

namespace engine {

class SdlAudio : public AudioBackend {
public:
    // The mixer on the default device; the null backend (with one log line)
    // when there is no device.
    static std::unique_ptr<AudioBackend> open();
    ~SdlAudio() override;

    void playMusic(const std::string& file, bool loop) override;
    void stopMusic() override;
    void setMusicVolume(float v) override;
    void playEffect(unsigned id, const std::string& file, bool loop, float pitch, float pan, float gain) override;
    void stopEffect(unsigned id) override;
    void stopAllEffects() override;

    // The channel playing the effect, or -1 once it is stopped or replaced.
    int channelOf(unsigned id) const;

    static constexpr int kChannels = 32;

private:
    SdlAudio() = default;
    Mix_Chunk* effect(const std::string& file);
    struct Music {
        std::string bytes;  // the stream reads from here while it plays
        SDL_RWops* stream = nullptr;
        Mix_Music* music = nullptr;
    };
    Music* music(const std::string& file);

    std::map<std::string, Mix_Chunk*> effects_;  // null: missing or unreadable
    std::map<std::string, std::unique_ptr<Music>> music_;
    std::vector<unsigned> channelOwner_ = std::vector<unsigned>(kChannels, 0);  // effect id, 0 free
    std::map<unsigned, int> channelOf_;
};

}  // namespace engine
