// assetgen MANIFEST OUTDIR: makes the asset folder from the manifest.
//
// Names come from the manifest file only, never the command line, so spaces
// and '#' in them never meet a shell. Each file is written beside its final
// name and renamed into place; files an earlier run made that the manifest no
// longer lists are removed (only those: the folder may hold other things).
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "tools/assetgen/Generate.h"

namespace fs = std::filesystem;
using namespace assetgen;

namespace {

constexpr const char* kListFile = ".assetgen-files";

std::string readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The label font: the manifest's first font, if it opens.
TTF_Font* labelFont(const std::vector<Row>& rows) {
    for (const Row& r : rows) {
        if (r.kind != Kind::Font) continue;
        if (TTF_Font* f = TTF_OpenFont(r.source.c_str(), 14)) return f;
        std::fprintf(stderr, "assetgen: warning: cannot open %s for labels: %s\n", r.source.c_str(), TTF_GetError());
    }
    std::fprintf(stderr, "assetgen: warning: no font for labels, pictures go unlabelled\n");
    return nullptr;
}

std::string writeRow(const Row& row, const fs::path& out, const fs::path& tmp, TTF_Font* font) {
    switch (row.kind) {
    case Kind::Picture:
        return writePicture(row, font, tmp.string());
    case Kind::Sound:
    case Kind::Music:
        return writeTone(row, tmp.string());
    case Kind::Particle: {
        // Pictures are written first, so the texture is already in place.
        std::string png = row.embedded ? readFile(out / row.texture) : std::string();
        return writeParticles(row, png, tmp.string());
    }
    case Kind::Font: {
        std::error_code ec;
        if (!fs::is_regular_file(row.source, ec)) return "font source " + row.source + " not found";
        fs::copy_file(row.source, tmp, fs::copy_options::overwrite_existing, ec);
        return ec ? "cannot copy " + row.source + ": " + ec.message() : std::string();
    }
    }
    return "unknown kind";
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: assetgen MANIFEST OUTDIR\n");
        return 1;
    }
    const std::string manifest = argv[1];
    const fs::path out = argv[2];
    std::vector<Row> rows;
    std::string error;
    if (!readManifest(manifest, rows, error)) {
        std::fprintf(stderr, "assetgen: %s: %s\n", manifest.c_str(), error.c_str());
        return 1;
    }

    std::error_code ec;
    fs::create_directories(out, ec);
    if (ec) {
        std::fprintf(stderr, "assetgen: cannot make %s: %s\n", out.c_str(), ec.message().c_str());
        return 1;
    }
    if (TTF_Init() != 0) {
        std::fprintf(stderr, "assetgen: TTF_Init: %s\n", TTF_GetError());
        return 1;
    }
    TTF_Font* font = labelFont(rows);

    int failures = 0;
    for (Kind pass : {Kind::Picture, Kind::Sound, Kind::Music, Kind::Font, Kind::Particle}) {
        for (const Row& row : rows) {
            if (row.kind != pass) continue;
            fs::path final = out / row.name, tmp = out / (".tmp-" + row.name);
            std::string why = writeRow(row, out, tmp, font);
            if (why.empty()) {
                fs::rename(tmp, final, ec);
                if (ec) why = "cannot rename into place: " + ec.message();
            }
            if (!why.empty()) {
                fs::remove(tmp, ec);
                std::fprintf(stderr, "assetgen: %s: line %d: %s: %s\n", manifest.c_str(), row.line, row.name.c_str(),
                             why.c_str());
                ++failures;
            }
        }
    }
    if (font) TTF_CloseFont(font);
    TTF_Quit();
    if (failures) return 1;

    std::set<std::string> now;
    for (const Row& row : rows) now.insert(row.name);
    std::istringstream before(readFile(out / kListFile));
    for (std::string name; std::getline(before, name);)
        if (!name.empty() && !now.count(name) && name.find('/') == std::string::npos) fs::remove(out / name, ec);
    std::ofstream list(out / kListFile, std::ios::trunc);
    for (const std::string& name : now) list << name << '\n';
    list.close();
    if (!list) {
        std::fprintf(stderr, "assetgen: cannot write %s\n", (out / kListFile).c_str());
        return 1;
    }
    std::printf("assetgen: %zu assets in %s\n", rows.size(), out.c_str());
    return 0;
}
