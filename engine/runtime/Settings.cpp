#include "engine/runtime/Settings.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <tinyxml2.h>

#include "engine/base/Log.h"
#include "engine/base/Trace.h"

namespace engine {

namespace fs = std::filesystem;

std::string defaultSettingsPath() {
    const char* data = std::getenv("XDG_DATA_HOME");
    std::string base;
    if (data && *data) {
        base = data;
    } else {
        const char* home = std::getenv("HOME");
        base = std::string(home && *home ? home : ".") + "/.local/share";
    }
    return base + "/tendro/settings.xml";
}

namespace {

// Moves a corrupt file out of the way without overwriting anything.
void keepAside(const std::string& path) {
    std::error_code ec;
    std::string aside = path + ".corrupt-" + std::to_string(std::time(nullptr));
    for (int n = 1; fs::exists(aside, ec); ++n)
        aside = path + ".corrupt-" + std::to_string(std::time(nullptr)) + "-" + std::to_string(n);
    fs::rename(path, aside, ec);
    if (ec)
        log("settings", "could not keep the corrupt file aside: " + ec.message());
    else
        log("settings", "corrupt settings file kept as " + aside + "; starting from defaults");
}

}  // namespace

void Settings::open(const std::string& path) {
    values_.clear();
    path_ = path;
    // The throwing form would end the game on a path it cannot look into.
    std::error_code ec;
    if (path_.empty() || !fs::exists(path_, ec)) return;
    tinyxml2::XMLDocument doc;
    bool ok = doc.LoadFile(path_.c_str()) == tinyxml2::XML_SUCCESS;
    const tinyxml2::XMLElement* root = ok ? doc.FirstChildElement("settings") : nullptr;
    std::map<std::string, Value> read;
    if (root) {
        for (const auto* e = root->FirstChildElement(); e && ok; e = e->NextSiblingElement()) {
            const char* key = e->Attribute("key");
            if (!key) {
                ok = false;
                break;
            }
            if (std::strcmp(e->Name(), "bool") == 0) {
                bool v = false;
                ok = e->QueryBoolAttribute("value", &v) == tinyxml2::XML_SUCCESS;
                read[key] = {true, v ? 1 : 0};
            } else if (std::strcmp(e->Name(), "int") == 0) {
                int v = 0;
                ok = e->QueryIntAttribute("value", &v) == tinyxml2::XML_SUCCESS;
                read[key] = {false, v};
            } else {
                ok = false;
            }
        }
    }
    if (!ok || !root) {
        keepAside(path_);
        return;
    }
    values_ = std::move(read);
}

bool Settings::getBool(const std::string& key, bool fallback) const {
    auto it = values_.find(key);
    return it == values_.end() ? fallback : it->second.number != 0;
}

int Settings::getInt(const std::string& key, int fallback) const {
    auto it = values_.find(key);
    return it == values_.end() ? fallback : it->second.number;
}

void Settings::setBool(const std::string& key, bool value) {
    trace("settings set " + key + (value ? " true" : " false"));
    values_[key] = {true, value ? 1 : 0};
}

void Settings::setInt(const std::string& key, int value) {
    trace("settings set " + key + " " + std::to_string(value));
    values_[key] = {false, value};
}

bool Settings::flush() {
    trace("settings flush");
    if (path_.empty()) return true;
    tinyxml2::XMLDocument doc;
    doc.InsertEndChild(doc.NewDeclaration());
    auto* root = doc.NewElement("settings");
    doc.InsertEndChild(root);
    for (const auto& [key, v] : values_) {
        auto* e = doc.NewElement(v.isBool ? "bool" : "int");
        e->SetAttribute("key", key.c_str());
        if (v.isBool)
            e->SetAttribute("value", v.number != 0);
        else
            e->SetAttribute("value", v.number);
        root->InsertEndChild(e);
    }
    tinyxml2::XMLPrinter printer;
    doc.Print(&printer);

    std::error_code ec;
    fs::path target(path_);
    if (target.has_parent_path()) fs::create_directories(target.parent_path(), ec);
    std::string temp = path_ + ".tmp";
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        log("settings", "cannot write " + temp + ": " + std::strerror(errno));
        return false;
    }
    const char* data = printer.CStr();
    size_t left = size_t(printer.CStrSize() - 1);
    bool ok = true;
    while (left > 0 && ok) {
        ssize_t n = ::write(fd, data, left);
        if (n < 0 && errno == EINTR) continue;
        ok = n > 0;
        if (ok) {
            data += n;
            left -= size_t(n);
        }
    }
    ok = ok && ::fsync(fd) == 0;
    ok = (::close(fd) == 0) && ok;
    if (!ok || ::rename(temp.c_str(), path_.c_str()) != 0) {
        log("settings", "cannot write " + path_ + ": " + std::strerror(errno));
        ::unlink(temp.c_str());
        return false;
    }
    // The rename itself lives in the folder: sync it too, or a power cut can
    // bring back the old file after a flush reported success.
    std::string folder = target.has_parent_path() ? target.parent_path().string() : std::string(".");
    int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

void Settings::clear() {
    values_.clear();
    path_.clear();
}

}  // namespace engine
