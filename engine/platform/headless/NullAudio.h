#pragma once
// Plays nothing: headless runs, and the desktop without a sound device. The
// calls are still traced by Audio, in front of any backend.
#include <string>

#include "engine/runtime/AudioBackend.h"

namespace engine {

class NullAudio : public AudioBackend {
public:
    void playMusic(const std::string&, bool) override {}
    void stopMusic() override {}
    void setMusicVolume(float) override {}
    void playEffect(unsigned, const std::string&, bool, float, float, float) override {}
    void stopEffect(unsigned) override {}
    void stopAllEffects() override {}
};

}  // namespace engine
