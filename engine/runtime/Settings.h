#pragma once
// Boolean and integer values by key. Reads see every write at once; only flush
// writes the file, atomically (written beside, synced, renamed). A corrupt file
// is logged, kept aside under a new name, and the store starts from defaults.
// A value that does not fit its type (an integer beyond int, or not whole; a
// bool neither true nor false) reads as absent, logged, and the rest is kept.
// Only a regular file (or a link to one, followed) or nothing at all is read,
// kept aside or replaced: anything else at the path (a FIFO, a device, a
// folder) is logged and left alone, and the store keeps to memory. Opening
// never blocks.
#include <map>
#include <string>

namespace engine {

class Settings {
public:
    // An empty path keeps everything in memory; so does one that holds
    // something other than a regular file, where flush writes nothing and
    // returns false.
    void open(const std::string& path);
    bool getBool(const std::string& key, bool fallback = false) const;
    int getInt(const std::string& key, int fallback = 0) const;
    void setBool(const std::string& key, bool value);
    void setInt(const std::string& key, int value);
    bool flush();
    const std::string& path() const { return path_; }
    void clear();

private:
    struct Value {
        bool isBool;
        int number;
    };
    // What the file holds, or nothing; false when it cannot be read as settings.
    bool parse(const std::string& text);

    std::map<std::string, Value> values_;
    std::string path_;
    bool leftAlone_ = false;  // what lies at the path is no file of ours
};

// $XDG_DATA_HOME/tendro/settings.xml, or ~/.local/share/tendro/settings.xml.
std::string defaultSettingsPath();

}  // namespace engine
