#include "engine/runtime/Settings.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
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

// A settings file is a few hundred bytes; anything this big is not one.
constexpr off_t kMaxFileSize = 1 << 20;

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

// Where a chain of links ends, so that a linked settings file is read, kept
// aside and replaced where it really is, and the link stays.
std::string followLinks(const std::string& path) {
    fs::path p(path);
    std::error_code ec;
    for (int hops = 0; hops < 40 && fs::is_symlink(p, ec); ++hops) {
        fs::path to = fs::read_symlink(p, ec);
        if (ec) break;
        p = to.is_absolute() ? to : p.parent_path() / to;
    }
    return p.string();
}

std::string notAFile(mode_t mode) {
    const char* kind = S_ISDIR(mode)    ? "a folder"
                       : S_ISFIFO(mode) ? "a FIFO"
                       : S_ISCHR(mode)  ? "a character device"
                       : S_ISBLK(mode)  ? "a block device"
                       : S_ISSOCK(mode) ? "a socket"
                                        : "something";
    return std::string("is ") + kind + ", not a settings file";
}

enum class Read { Ok, NotRegular, TooBig, Failed };

// The whole file, opened so that nothing at the path can make it wait (a
// FIFO with no writer would). On NotRegular, mode says what it is; on
// Failed, errno says why.
Read readRegular(const std::string& path, std::string& out, mode_t& mode) {
    int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return Read::Failed;
    struct stat st {};
    Read result = Read::Ok;
    if (::fstat(fd, &st) != 0) result = Read::Failed;
    else if (!S_ISREG(st.st_mode)) result = Read::NotRegular;
    mode = st.st_mode;
    char buf[4096];
    while (result == Read::Ok) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) result = Read::Failed;
        if (n <= 0) break;
        out.append(buf, size_t(n));
        if (out.size() > size_t(kMaxFileSize)) result = Read::TooBig;
    }
    int saved = errno;
    ::close(fd);
    errno = saved;
    return result;
}

// A whole number an int holds, spaces around it allowed.
bool parseInt(const char* text, int& out) {
    if (!text) return false;
    errno = 0;
    char* end = nullptr;
    long long v = std::strtoll(text, &end, 10);
    if (end == text || errno == ERANGE) return false;
    while (*end == ' ' || *end == '\t' || *end == '\n' || *end == '\r') ++end;
    if (*end != '\0' || v < INT_MIN || v > INT_MAX) return false;
    out = int(v);
    return true;
}

}  // namespace

bool Settings::parse(const std::string& text) {
    tinyxml2::XMLDocument doc;
    if (doc.Parse(text.data(), text.size()) != tinyxml2::XML_SUCCESS) return false;
    const tinyxml2::XMLElement* root = doc.FirstChildElement("settings");
    if (!root) return false;
    std::map<std::string, Value> read;
    for (const auto* e = root->FirstChildElement(); e; e = e->NextSiblingElement()) {
        const char* key = e->Attribute("key");
        if (!key) return false;
        const char* raw = e->Attribute("value");
        bool isBool = std::strcmp(e->Name(), "bool") == 0;
        if (!isBool && std::strcmp(e->Name(), "int") != 0) return false;
        int number = 0;
        bool flag = false;
        bool fits = isBool ? e->QueryBoolAttribute("value", &flag) == tinyxml2::XML_SUCCESS : parseInt(raw, number);
        if (!fits) {
            // One bad value costs that value only.
            log("settings", std::string(key) + " = \"" + (raw ? raw : "") + "\" is no " +
                                (isBool ? "true or false" : "whole number an int holds") + "; read as absent");
            read.erase(key);
            continue;
        }
        read[key] = {isBool, isBool ? int(flag) : number};
    }
    values_ = std::move(read);
    return true;
}

void Settings::open(const std::string& path) {
    values_.clear();
    leftAlone_ = false;
    path_ = path.empty() ? path : followLinks(path);
    if (path_.empty()) return;
    // What the store must not touch: it keeps to memory from here on.
    auto leaveAlone = [this](const std::string& why) {
        log("settings", path_ + " " + why + ": left as it is; the settings stay in memory");
        leftAlone_ = true;
    };
    struct stat st {};
    if (::stat(path_.c_str(), &st) != 0) {
        // Nothing there yet is the first launch; what the system cannot even
        // look at (a loop of links, a folder it may not enter) may be anything.
        if (errno != ENOENT) leaveAlone(std::string("cannot be looked at (") + std::strerror(errno) + ")");
        return;
    }
    // Not even opened: opening a device can do things of its own.
    if (!S_ISREG(st.st_mode)) return leaveAlone(notAFile(st.st_mode));
    std::string text;
    mode_t mode = st.st_mode;
    switch (readRegular(path_, text, mode)) {
        case Read::Ok:
            if (parse(text)) return;
            break;
        case Read::NotRegular:  // swapped for something else since the look
            return leaveAlone(notAFile(mode));
        case Read::Failed:
            return leaveAlone(std::string("cannot be read (") + std::strerror(errno) + ")");
        case Read::TooBig:
            break;
    }
    keepAside(path_);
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
    if (leftAlone_) return false;  // said at the open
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

    // Something else may have taken the file's place since it was read.
    struct stat st {};
    if (::stat(path_.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
        log("settings", path_ + " " + notAFile(st.st_mode) + ": left as it is, nothing written");
        return false;
    }
    std::error_code ec;
    fs::path target(path_);
    if (target.has_parent_path()) fs::create_directories(target.parent_path(), ec);
    // A fresh name each time: whatever lies at a fixed one could block the
    // open or be written through.
    std::string temp = path_ + ".tmp-XXXXXX";
    int fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0) {
        log("settings", "cannot write beside " + path_ + ": " + std::strerror(errno));
        return false;
    }
    ::fchmod(fd, 0644);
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
    leftAlone_ = false;
}

}  // namespace engine
