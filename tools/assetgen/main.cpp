// assetgen MANIFEST OUTDIR: makes the asset folder from the manifest and the
// drawings beside it (assets/drawings/).
//
// Names come from the manifest file only, never the command line, so spaces
// and '#' in them never meet a shell. Each file is written beside its final
// name and renamed into place; files an earlier run made that the manifest no
// longer lists are removed (only those: the folder may hold other things).
// Files are made on every core; particle files last, since they may embed a
// picture.
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <set>
#include <sstream>
#include <thread>

#include "tools/assetgen/Generate.h"

namespace fs = std::filesystem;
using namespace assetgen;

namespace {

// Checks everything it can before making files: it reads the manifest, then the drawings, and
// stops if a drawing has no picture row. The rows then go through `make` on several threads, in
// two batches, with the shared `rows` and `drawings` only read from then on. A failed row is
// reported and counted while the others carry on. Only a run without failures goes on to remove
// stale files and rewrite the list stored under this name.
constexpr const char* kListFile = ".assetgen-files";

// A file that cannot be opened reads as empty, so a first run, with no list yet, finds nothing to
// remove.
std::string readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Returns an empty string on success, else the reason. It writes to `tmp` only; the rename is left
// to `make`.
std::string writeRow(const Row& row, const fs::path& out, const fs::path& tmp, const art::Drawings& drawings) {
    switch (row.kind) {
    case Kind::Picture:
        return writePicture(row, drawings, tmp.string());
    case Kind::Sound:
    case Kind::Music:
        return writeSound(row, tmp.string());
    case Kind::Particle: {
        // Pictures are written first, so the texture is already in place.
        std::string png = row.embedded ? readFile(out / row.texture) : std::string();
        return writeParticles(row, png, tmp.string());
    }
    case Kind::Font: {
        std::error_code ec;
        if (!fs::is_regular_file(row.source, ec)) return "font source " + row.source + " not found";
        // The error-code form is needed because this runs on worker threads, where an uncaught
        // exception would end the whole program.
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
    art::Drawings drawings;
    const fs::path drawingsDir = fs::path(manifest).parent_path() / "drawings";
    if (!art::readDrawings(drawingsDir.string(), drawings, error)) {
        std::fprintf(stderr, "assetgen: %s\n", error.c_str());
        return 1;
    }
    {
        std::set<std::string> pictures;
        for (const Row& row : rows)
            if (row.kind == Kind::Picture) {
                pictures.insert(row.name);
                // Sizes must all be filled in before the threads start, as the drawings are shared
                // without a lock.
                drawings.sizes[row.name] = {row.width, row.height};
            }
        // Catches a drawing whose name matches no picture row, such as a misspelt one, before any
        // asset is written.
        for (const auto& [name, steps] : drawings.steps)
            if (!pictures.count(name)) {
                std::fprintf(stderr, "assetgen: %s: '%s' is drawn but not a picture of the manifest\n",
                             steps.front().where.c_str(), name.c_str());
                return 1;
            }
    }

    std::atomic<int> failures{0};
    std::mutex logLock;
    auto make = [&](const Row& row) {
        // The temporary file sits in the same folder so that the rename stays on one file system.
        // Its name contains the row's name, which keeps the workers' files apart.
        fs::path final = out / row.name, tmp = out / (".tmp-" + row.name);
        std::string why = writeRow(row, out, tmp, drawings);
        std::error_code rc;
        if (why.empty()) {
            fs::rename(tmp, final, rc);
            if (rc) why = "cannot rename into place: " + rc.message();
        }
        if (!why.empty()) {
            // Drops a half-written file. With an error code, it does no harm if the file was never
            // made.
            fs::remove(tmp, rc);
            std::lock_guard<std::mutex> hold(logLock);
            std::fprintf(stderr, "assetgen: %s: line %d: %s: %s\n", manifest.c_str(), row.line, row.name.c_str(),
                         why.c_str());
            ++failures;
        }
    };
    auto runAll = [&](const std::vector<const Row*>& batch) {
        std::atomic<size_t> next{0};
        auto worker = [&] {
            // The atomic counter hands each index to one worker, so no row is made twice and slow
            // rows do not hold up the rest.
            for (size_t i; (i = next++) < batch.size();) make(*batch[i]);
        };
        std::vector<std::thread> pool;
        // `hardware_concurrency` may return 0, hence the lower bound of 1. With 8 cores and 3
        // rows, n is 3: two new threads plus this one, which is why the loop below starts at 1.
        unsigned n = std::max(1u, std::min(std::thread::hardware_concurrency(), unsigned(batch.size())));
        for (unsigned t = 1; t < n; ++t) pool.emplace_back(worker);
        worker();
        for (std::thread& t : pool) t.join();
    };
    std::vector<const Row*> first, particles;
    // Keeps pointers into `rows`, which must not grow or move until both batches are done.
    for (const Row& row : rows) (row.kind == Kind::Particle ? particles : first).push_back(&row);
    // Returns only after joining its threads, so the textures the particle rows embed have been
    // renamed into place.
    runAll(first);
    runAll(particles);
    // Leaving here keeps the old list, so a later successful run still knows which files to
    // remove.
    if (failures) return 1;

    std::set<std::string> now;
    for (const Row& row : rows) now.insert(row.name);
    std::istringstream before(readFile(out / kListFile));
    for (std::string name; std::getline(before, name);)
        if (!now.count(name) && detail::checkName(name).empty()) fs::remove(out / name, ec);
    std::ofstream list(out / kListFile, std::ios::trunc);
    for (const std::string& name : now) list << name << '\n';
    // Closing flushes the buffer, so a write that fails only then still shows in the test below.
    list.close();
    if (!list) {
        std::fprintf(stderr, "assetgen: cannot write %s\n", (out / kListFile).c_str());
        return 1;
    }
    std::printf("assetgen: %zu assets in %s\n", rows.size(), out.c_str());
    return 0;
}
