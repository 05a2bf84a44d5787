#pragma once
// Boolean and integer values by key. Reads see every write at once; only flush
// writes the file, atomically (written beside, synced, renamed). A corrupt file
// is logged, kept aside under a new name, and the store starts from defaults.
#include <map>
#include <string>

namespace engine {

class Settings {
public:
    // An empty path keeps everything in memory.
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
    std::map<std::string, Value> values_;
    std::string path_;
};

// $XDG_DATA_HOME/tendro/settings.xml, or ~/.local/share/tendro/settings.xml.
std::string defaultSettingsPath();

}  // namespace engine
