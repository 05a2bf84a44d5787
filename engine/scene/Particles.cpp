/*
 * Reads particle effects from property lists and runs them. parseParticlePlist gathers the file's
 * keys into maps, checks the bounds and the embedded picture, and only then fills a
 * ParticleConfig; setConfig caps the particle count and finds the texture. After that update does
 * the work: it emits from a running credit, then ages, moves or drops each live particle. emit
 * fixes a particle's random start values and its changes per second, which update then scales by
 * dt. A system whose file fails is still returned, but inactive, so it emits nothing.
 */
#include "engine/scene/Particles.h"

#include <tinyxml2.h>
#include <zlib.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <optional>

#include "engine/base/Base64.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/platform/png/PngHeader.h"
#include "engine/runtime/Director.h"

namespace engine {

namespace {

// gzip or zlib, told apart by zlib itself; false past `limit` bytes out, so a
// small file cannot unpack into more than any picture may be.
bool inflateAny(const std::string& in, std::string& out, size_t limit) {
    z_stream z{};
    // 15 is the largest window, and adding 32 makes zlib detect a gzip or zlib header.
    if (inflateInit2(&z, 15 + 32) != Z_OK) return false;
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(in.data()));
    z.avail_in = uInt(in.size());
    char buf[16384];
    int rc;
    out.clear();
    do {
        z.next_out = reinterpret_cast<Bytef*>(buf);
        z.avail_out = sizeof buf;
        rc = inflate(&z, Z_NO_FLUSH);
        // The size is tested before the chunk is appended, so out never grows past the limit.
        // Empty input ends here too, since inflate then returns Z_BUF_ERROR.
        if ((rc != Z_OK && rc != Z_STREAM_END) || out.size() + (sizeof buf - z.avail_out) > limit) {
            inflateEnd(&z);
            return false;
        }
        out.append(buf, sizeof buf - z.avail_out);
    } while (rc != Z_STREAM_END && z.avail_in > 0);
    inflateEnd(&z);
    // Input that runs out before the end mark leaves rc at Z_OK, so a truncated stream is refused.
    return rc == Z_STREAM_END;
}

// The PNG an embedded texture holds, checked as far as its header; empty
// with the reason when it holds none.
std::string embeddedPng(const std::string& base64, std::string& error) {
    std::optional<std::string> packed = base64Decode(base64);
    if (!packed) {
        error = "textureImageData is not base64";
        return {};
    }
    // A PNG larger than its own pixels only when something is wrong with it.
    constexpr size_t kLimit = size_t(kMaxPicturePixels) * 4 + (size_t(1) << 20);
    std::string png;
    if (!inflateAny(*packed, png, kLimit)) {
        error = "textureImageData is not gzip or zlib data of a picture";
        return {};
    }
    if (!readPngHeader(png)) {
        error = "textureImageData holds no picture within the size bound";
        return {};
    }
    return png;
}

// Both ends are reached: a draw of 0 gives -1 and one of 4294967295 gives 1. A base plus its
// variance times this spreads to either side of the base.
float rand11() { return float(random32() / 4294967295.0 * 2.0 - 1.0); }

}  // namespace

namespace {

// What each key may hold; beyond it a file is broken, not a design. Wide
// enough for any effect drawn on a screen, narrow enough that nothing
// computed from the values overflows a float. Keys not listed are not read.
struct ParticleBound {
    const char* key;
    double min, max;
    bool whole;
};
constexpr double kFar = 1e6;  // pixels, degrees, pixels a second and a second squared
constexpr ParticleBound kParticleBounds[] = {
    {"maxParticles", 0, ParticleSystem::kMaxParticles, true},
    {"duration", -1, 1e5, false},  // -1: for ever
    {"emitterType", 0, 1, true},
    {"angle", -kFar, kFar, false},
    {"angleVariance", -kFar, kFar, false},
    {"speed", -kFar, kFar, false},
    {"speedVariance", -kFar, kFar, false},
    {"gravityx", -kFar, kFar, false},
    {"gravityy", -kFar, kFar, false},
    {"radialAcceleration", -kFar, kFar, false},
    {"radialAccelVariance", -kFar, kFar, false},
    {"tangentialAcceleration", -kFar, kFar, false},
    {"tangentialAccelVariance", -kFar, kFar, false},
    {"maxRadius", -kFar, kFar, false},
    {"maxRadiusVariance", -kFar, kFar, false},
    {"minRadius", -kFar, kFar, false},
    {"rotatePerSecond", -kFar, kFar, false},
    {"rotatePerSecondVariance", -kFar, kFar, false},
    {"particleLifespan", 0, 1e4, false},
    {"particleLifespanVariance", 0, 1e4, false},
    {"startParticleSize", 0, 1e4, false},
    {"startParticleSizeVariance", 0, 1e4, false},
    {"finishParticleSize", -1, 1e4, false},  // -1: the start size
    {"finishParticleSizeVariance", 0, 1e4, false},
    {"rotationStart", -kFar, kFar, false},
    {"rotationStartVariance", -kFar, kFar, false},
    {"rotationEnd", -kFar, kFar, false},
    {"rotationEndVariance", -kFar, kFar, false},
    {"sourcePositionx", -kFar, kFar, false},
    {"sourcePositiony", -kFar, kFar, false},
    {"sourcePositionVariancex", -kFar, kFar, false},
    {"sourcePositionVariancey", -kFar, kFar, false},
    {"blendFuncSource", 0, 0xFFFF, true},  // OpenGL blend factor codes
    {"blendFuncDestination", 0, 0xFFFF, true},
};
// Colours and their variances: these with each channel's name after them, 0..1.
constexpr const char* kColourKeys[] = {"startColor", "startColorVariance", "finishColor", "finishColorVariance"};
// The order is the index order of the colour arrays: 0 is red, 3 is alpha.
constexpr const char* kChannels[] = {"Red", "Green", "Blue", "Alpha"};

using PlistNumbers = std::map<std::string, double>;
using PlistStrings = std::map<std::string, std::string>;

// A number written whole, spaces around it allowed.
bool readNumber(const char* text, double& out) {
    char* end = nullptr;
    out = std::strtod(text, &end);
    // strtod took nothing, as with an empty value. Text such as "12px" fails at the last line
    // instead, while "nan" passes here and is left to checkBounds.
    if (end == text) return false;
    while (std::isspace(static_cast<unsigned char>(*end))) ++end;
    return *end == '\0';
}

// The keys and values of the property list's dictionary.
bool readPlist(const std::string& xml, PlistNumbers& num, PlistStrings& str, std::string& error) {
    tinyxml2::XMLDocument doc;
    if (doc.Parse(xml.data(), xml.size()) != tinyxml2::XML_SUCCESS) {
        error = doc.ErrorStr() ? doc.ErrorStr() : "not XML";
        return false;
    }
    const tinyxml2::XMLElement* plist = doc.FirstChildElement("plist");
    const tinyxml2::XMLElement* dict = plist ? plist->FirstChildElement("dict") : nullptr;
    if (!dict) {
        error = "no <plist><dict>";
        return false;
    }
    for (const auto* k = dict->FirstChildElement("key"); k; k = k->NextSiblingElement("key")) {
        const auto* v = k->NextSiblingElement();
        // A key with no text or no element after it is skipped; one followed straight by another
        // key matches no type below.
        if (!v || !k->GetText()) continue;
        std::string key = k->GetText();
        std::string type = v->Name();
        const char* text = v->GetText() ? v->GetText() : "";
        if (type == "real" || type == "integer") {
            double number;
            if (!readNumber(text, number)) {
                error = key + " is no number: \"" + text + "\"";
                return false;
            }
            num[key] = number;
        } else if (type == "true" || type == "false") {
            num[key] = type == "true";
        } else if (type == "string") {
            // A number written as a string never reaches num, so it counts as a missing key.
            str[key] = text;
        }
    }
    return true;
}

// False, with the first key that is out of its bounds, when the file is broken.
bool checkBounds(const PlistNumbers& num, const PlistStrings& str, std::string& texturePng, std::string& error) {
    // A key the file leaves out passes. The name reported is the argument, because for colours
    // b.key lacks the channel.
    auto within = [&](const std::string& key, const ParticleBound& b) {
        auto it = num.find(key);
        if (it == num.end()) return true;
        double v = it->second;
        // Written so that nan fails too.
        if ((v >= b.min && v <= b.max) && (!b.whole || v == std::floor(v))) return true;
        char buf[160];
        std::snprintf(buf, sizeof buf, "%s %g is out of its bounds (%g to %g%s)", key.c_str(), v, b.min, b.max,
                      b.whole ? ", whole" : "");
        error = buf;
        return false;
    };
    for (const ParticleBound& b : kParticleBounds)
        if (!within(b.key, b)) return false;
    for (const char* colour : kColourKeys)
        for (const char* channel : kChannels)
            if (!within(std::string(colour) + channel, {colour, 0, 1, false})) return false;
    auto data = str.find("textureImageData");
    if (data != str.end() && !data->second.empty()) {
        texturePng = embeddedPng(data->second, error);
        if (texturePng.empty()) return false;
    }
    return true;
}

}  // namespace

// Leaves c untouched on failure, because it is reset only after all the checks have passed.
bool parseParticlePlist(const std::string& xml, ParticleConfig& c, std::string& error) {
    PlistNumbers num;
    PlistStrings str;
    std::string texturePng;
    if (!readPlist(xml, num, str, error) || !checkBounds(num, str, texturePng, error)) return false;
    // A missing number reads as 0, not as ParticleConfig's default. A file without duration
    // therefore stops emitting after its first emitting update, and one without finishParticleSize
    // aims its particles at size 0; the special -1 must be written out.
    auto n = [&](const char* key) { auto it = num.find(key); return it == num.end() ? 0.0 : it->second; };
    auto f = [&](const char* key) { return float(n(key)); };
    // Within its bounds, so an int holds it.
    auto count = [&](const char* key) { return int(n(key)); };
    c = ParticleConfig{};
    c.maxParticles = count("maxParticles");
    c.duration = n("duration");
    c.emitterType = count("emitterType");
    c.angle = f("angle");
    c.angleVariance = f("angleVariance");
    c.speed = f("speed");
    c.speedVariance = f("speedVariance");
    c.gravity = {f("gravityx"), f("gravityy")};
    c.radialAccel = f("radialAcceleration");
    c.radialAccelVariance = f("radialAccelVariance");
    c.tangentialAccel = f("tangentialAcceleration");
    c.tangentialAccelVariance = f("tangentialAccelVariance");
    c.maxRadius = f("maxRadius");
    c.maxRadiusVariance = f("maxRadiusVariance");
    c.minRadius = f("minRadius");
    c.rotatePerSecond = f("rotatePerSecond");
    c.rotatePerSecondVariance = f("rotatePerSecondVariance");
    c.life = f("particleLifespan");
    c.lifeVariance = f("particleLifespanVariance");
    c.startSize = f("startParticleSize");
    c.startSizeVariance = f("startParticleSizeVariance");
    c.endSize = f("finishParticleSize");
    c.endSizeVariance = f("finishParticleSizeVariance");
    c.startSpin = f("rotationStart");
    c.startSpinVariance = f("rotationStartVariance");
    c.endSpin = f("rotationEnd");
    c.endSpinVariance = f("rotationEndVariance");
    c.sourcePosition = {f("sourcePositionx"), f("sourcePositiony")};
    c.sourcePositionVariance = {f("sourcePositionVariancex"), f("sourcePositionVariancey")};
    for (int i = 0; i < 4; ++i) {
        std::string ch = kChannels[i];
        c.startColor[i] = f(("startColor" + ch).c_str());
        c.startColorVariance[i] = f(("startColorVariance" + ch).c_str());
        c.endColor[i] = f(("finishColor" + ch).c_str());
        c.endColorVariance[i] = f(("finishColorVariance" + ch).c_str());
    }
    c.blendSource = count("blendFuncSource");
    c.blendDestination = count("blendFuncDestination");
    c.textureFileName = str["textureFileName"];
    c.textureImageData = str["textureImageData"];
    c.texturePng = std::move(texturePng);
    return true;
}

// Registers the bare pointer with the Director; the destructor takes it out again unless the
// Director has gone first.
ParticleSystem::ParticleSystem() {
    setAnchorPoint({0.5f, 0.5f});
    director().addParticleSystem(this);
}

ParticleSystem::~ParticleSystem() {
    if (Director::alive()) director().removeParticleSystem(this);
}

// A missing or broken file still gives a system, with no config set and active_ false, so callers
// need no separate path for it.
RefPtr<ParticleSystem> ParticleSystem::create(const std::string& plist) {
    auto p = make<ParticleSystem>();
    p->file_ = plist;
    std::string xml, error;
    ParticleConfig config;
    if (!readAsset(plist, xml)) {
        reportMissing("particle", plist);
        p->active_ = false;
        return p;
    }
    if (!parseParticlePlist(xml, config, error)) {
        // Once, like the missing line: a screen may load the file every burst.
        reportMissing("particle", plist);
        logOnce("particles", plist + ": " + error);
        p->active_ = false;
        return p;
    }
    p->setConfig(config);
    return p;
}

RefPtr<ParticleSystem> ParticleSystem::createWithConfig(const ParticleConfig& config, const std::string& name) {
    auto p = make<ParticleSystem>();
    p->file_ = name;
    p->setConfig(config);
    return p;
}

void ParticleSystem::setConfig(const ParticleConfig& c) {
    config_ = c;
    // Only a config built in code can reach this; checkBounds refuses a file that asks for too
    // many.
    if (config_.maxParticles > kMaxParticles) {
        log("particles", file_ + ": maxParticles " + std::to_string(config_.maxParticles) + " capped at " +
                             std::to_string(kMaxParticles));
        config_.maxParticles = kMaxParticles;
    }
    // A negative count would turn into a huge size_t, so it is raised to 0.
    particles_.reserve(size_t(std::max(0, config_.maxParticles)));
    if (!c.textureImageData.empty()) {
        // A file's texture was unpacked and checked as it was read; a config
        // built in code is unpacked here.
        std::string why;
        std::string png = !c.texturePng.empty() ? c.texturePng : embeddedPng(c.textureImageData, why);
        if (!png.empty()) texture_ = decodePicture(file_ + " (embedded)", png);
        // why stays empty when the picture unpacked but would not decode.
        if (!texture_) logOnce("particles", file_ + ": embedded texture unreadable" + (why.empty() ? "" : ": " + why));
    }
    // The named file is also the fallback when the embedded picture fails.
    if (!texture_ && !c.textureFileName.empty()) texture_ = director().textures().get(c.textureFileName);
}

void ParticleSystem::emit() {
    const ParticleConfig& c = config_;
    Particle p;
    p.timeToLive = std::max(0.0f, c.life + c.lifeVariance * rand11());
    p.pos = {c.sourcePosition.x + c.sourcePositionVariance.x * rand11(),
             c.sourcePosition.y + c.sourcePositionVariance.y * rand11()};
    p.startPos = p.pos;
    // Divides the changes below; the floor avoids dividing by zero when the life comes out as 0.
    // Such a particle is dropped later in the same update.
    float life = std::max(p.timeToLive, 1e-6f);
    for (int i = 0; i < 4; ++i) {
        float start = std::clamp(c.startColor[i] + c.startColorVariance[i] * rand11(), 0.0f, 1.0f);
        float end = std::clamp(c.endColor[i] + c.endColorVariance[i] * rand11(), 0.0f, 1.0f);
        p.color[i] = start;
        // Start 1, end 0.25 and a life of 1.5 s give -0.5 a second. Both ends were clamped first,
        // so apart from rounding the value stays within 0..1 without clamping in update.
        p.deltaColor[i] = (end - start) / life;
    }
    float startSize = std::max(0.0f, c.startSize + c.startSizeVariance * rand11());
    // -1 keeps the start size, so deltaSize is 0 and endSizeVariance is not used.
    float endSize = c.endSize == -1 ? startSize : std::max(0.0f, c.endSize + c.endSizeVariance * rand11());
    p.size = startSize;
    p.deltaSize = (endSize - startSize) / life;
    float startSpin = c.startSpin + c.startSpinVariance * rand11();
    float endSpin = c.endSpin + c.endSpinVariance * rand11();
    p.rotation = startSpin;
    p.deltaRotation = (endSpin - startSpin) / life;
    float angle = float((c.angle + c.angleVariance * rand11()) * M_PI / 180.0);
    if (c.emitterType == 0) {
        float speed = c.speed + c.speedVariance * rand11();
        // 90 degrees gives (0, speed), straight up in the node's space. A negative speed flips the
        // direction.
        p.dir = {std::cos(angle) * speed, std::sin(angle) * speed};
        p.radialAccel = c.radialAccel + c.radialAccelVariance * rand11();
        p.tangentialAccel = c.tangentialAccel + c.tangentialAccelVariance * rand11();
    } else {
        float startRadius = c.maxRadius + c.maxRadiusVariance * rand11();
        p.radius = startRadius;
        // From radius 100 to minRadius 20 in 2 s is -40 a second. minRadius has no variance.
        p.deltaRadius = (c.minRadius - startRadius) / life;
        p.angle = angle;
        // Holds radians a second despite the name, to match angle.
        p.degreesPerSecond = float((c.rotatePerSecond + c.rotatePerSecondVariance * rand11()) * M_PI / 180.0);
    }
    particles_.push_back(p);
}

void ParticleSystem::update(float dt) {
    const ParticleConfig& c = config_;
    if (active_ && c.life > 0 && c.maxParticles > 0) {
        // Enough to keep the system full: 100 particles living 2 s need 50 a second, so a dt of
        // 0.1 adds 5 to the counter.
        double rate = c.maxParticles / c.life;
        emitCounter_ += dt * rate;
        while (int(particles_.size()) < c.maxParticles && emitCounter_ >= 1) {
            emit();
            // The fraction left over is carried to the next update, so short frames still add up
            // to whole particles.
            emitCounter_ -= 1;
        }
        // While full, the saved credit is held to one particle; otherwise a long full spell would
        // end in a burst as soon as room appeared.
        if (int(particles_.size()) >= c.maxParticles) emitCounter_ = std::min(emitCounter_, 1.0);
        elapsed_ += dt;
        // Only emission stops; live particles run out their time below.
        if (c.duration != -1 && elapsed_ >= c.duration) active_ = false;
    }
    for (size_t i = 0; i < particles_.size();) {
        Particle& p = particles_[i];
        p.timeToLive -= dt;
        if (p.timeToLive <= 0) {
            // The last particle fills the gap, so i stays put to handle it next. This does not
            // keep emission order, and p must not be used afterwards.
            particles_[i] = particles_.back();
            particles_.pop_back();
            continue;
        }
        if (c.emitterType == 0) {
            Vec2 offset = p.pos - p.startPos;
            float len = std::sqrt(offset.x * offset.x + offset.y * offset.y);
            // On its first step a particle is still at its start, where no direction exists; the
            // zero vector leaves only gravity and avoids dividing by zero.
            Vec2 radial = len > 0 ? offset * (1.0f / len) : Vec2();
            // radial turned a quarter counter-clockwise: (1, 0) gives (0, 1).
            Vec2 tangential(-radial.y, radial.x);
            Vec2 accel = c.gravity + radial * p.radialAccel + tangential * p.tangentialAccel;
            // Velocity changes first and the new one moves the particle: dir.y 100, gravity -50
            // and dt 0.1 give 95, then a move of 9.5.
            p.dir = p.dir + accel * dt;
            p.pos = p.pos + p.dir * dt;
        } else {
            p.angle += p.degreesPerSecond * dt;
            p.radius += p.deltaRadius * dt;
            // Measured from the source itself, so the start offset drawn in emit has no effect
            // here. The minus signs put angle 0 on the left: radius 50 gives source x - 50.
            p.pos = {c.sourcePosition.x - std::cos(p.angle) * p.radius, c.sourcePosition.y - std::sin(p.angle) * p.radius};
        }
        for (int k = 0; k < 4; ++k) p.color[k] += p.deltaColor[k] * dt;
        p.size = std::max(0.0f, p.size + p.deltaSize * dt);
        p.rotation += p.deltaRotation * dt;
        ++i;
    }
}

// Counts live particles, so a burst that has run out shows particles=0.
std::string ParticleSystem::describe() const { return "file=" + file_ + " particles=" + std::to_string(particles_.size()); }

}  // namespace engine
