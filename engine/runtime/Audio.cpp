/*
 * Traces each sound request and passes it to the backend; the two play calls also check the file
 * in between. backend_ is never null, since the constructor and setBackend fall back to NullAudio,
 * so calls need no test.
 */
#include "engine/runtime/Audio.h"

#include <cstdio>
#include <filesystem>

#include "engine/base/Log.h"
#include "engine/base/Trace.h"
#include "engine/runtime/TextureCache.h"

namespace engine {

namespace {
std::string number(float v) {
    char buf[32];
    // %g drops trailing zeros: 1.0f prints as 1 and 0.5f as 0.5.
    std::snprintf(buf, sizeof buf, "%g", double(v));
    return buf;
}
}  // namespace

Audio::Audio() : backend_(std::make_unique<NullAudio>()) {}

void Audio::setBackend(std::unique_ptr<AudioBackend> b) { backend_ = b ? std::move(b) : std::make_unique<NullAudio>(); }

void Audio::check(const std::string& file) {
    // insert reports false for a name already seen, so each file is looked up once until reset().
    if (!checked_.insert(file).second) return;
    // With an error code the lookup does not throw; a failed one counts as missing.
    std::error_code ec;
    if (!std::filesystem::is_regular_file(assetPath(file), ec)) reportMissing("sound", file);
}

void Audio::playMusic(const std::string& file, bool loop) {
    trace("music play " + file + (loop ? " loop" : " once"));
    check(file);
    backend_->playMusic(file, loop);
}

void Audio::stopMusic() {
    trace("music stop");
    backend_->stopMusic();
}

void Audio::setMusicVolume(float v) {
    trace("music volume " + number(v));
    backend_->setMusicVolume(v);
}

unsigned Audio::playEffect(const std::string& file, bool loop, float pitch, float pan, float gain) {
    // The id is used up and returned even if the backend plays nothing.
    unsigned id = nextId_++;
    std::string line = "effect play " + file + (loop ? " loop" : "");
    // Only values off their defaults are traced: a pan of -0.5 alone adds " pan=-0.5".
    if (pitch != 1.0f) line += " pitch=" + number(pitch);
    if (pan != 0.0f) line += " pan=" + number(pan);
    if (gain != 1.0f) line += " gain=" + number(gain);
    trace(line + " id=" + std::to_string(id));
    check(file);
    backend_->playEffect(id, file, loop, pitch, pan, gain);
    return id;
}

void Audio::stopEffect(unsigned id) {
    trace("effect stop id=" + std::to_string(id));
    backend_->stopEffect(id);
}

void Audio::stopAllEffects() {
    trace("effect stopall");
    backend_->stopAllEffects();
}

void Audio::reset() {
    nextId_ = 1;
    checked_.clear();
}

}  // namespace engine
