// Particle files: XML property lists with every key of a preset, the texture
// by file name or embedded (base64 of gzip of the PNG).
#include <tinyxml2.h>
#include <zlib.h>

#include <charconv>

#include "engine/base/Base64.h"
#include "tools/assetgen/Generate.h"

namespace assetgen {
namespace {

// Shortest text that reads back as the same double: 0.3, not 0.29999999999999999.
std::string realText(double v) {
    char buf[32];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
    return ec == std::errc() ? std::string(buf, end) : "0";
}

void addEntry(tinyxml2::XMLDocument& doc, tinyxml2::XMLElement* dict, const std::string& key, const char* type,
              const std::string& value) {
    dict->InsertEndChild(doc.NewElement("key"))->ToElement()->SetText(key.c_str());
    dict->InsertEndChild(doc.NewElement(type))->ToElement()->SetText(value.c_str());
}

}  // namespace

std::string gzipBytes(const std::string& bytes) {
    z_stream zs{};
    if (deflateInit2(&zs, Z_BEST_COMPRESSION, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY) != Z_OK) return {};
    std::string out(deflateBound(&zs, uLong(bytes.size())) + 32, '\0');
    zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
    zs.avail_in = uInt(bytes.size());
    zs.next_out = reinterpret_cast<Bytef*>(out.data());
    zs.avail_out = uInt(out.size());
    int rc = deflate(&zs, Z_FINISH);
    out.resize(zs.total_out);
    deflateEnd(&zs);
    return rc == Z_STREAM_END ? out : std::string();
}

std::string writeParticles(const Row& row, const std::string& texturePng, const std::string& path) {
    const ParticlePreset* preset = findPreset(row.preset);
    if (!preset) return "unknown preset " + row.preset;

    tinyxml2::XMLDocument doc;
    doc.InsertEndChild(doc.NewDeclaration("xml version=\"1.0\" encoding=\"UTF-8\""));
    // Real particle files carry a doctype; readers must get past it.
    doc.InsertEndChild(doc.NewUnknown("DOCTYPE plist"));
    tinyxml2::XMLElement* plist = doc.NewElement("plist");
    plist->SetAttribute("version", "1.0");
    doc.InsertEndChild(plist);
    auto* dict = plist->InsertEndChild(doc.NewElement("dict"))->ToElement();

    for (const std::string& key : plistRealKeys()) {
        double v = 0;
        for (const auto& [k, value] : preset->reals)
            if (k == key) v = value;
        addEntry(doc, dict, key, "real", realText(v));
    }
    addEntry(doc, dict, "blendFuncSource", "integer", std::to_string(preset->blendSource));
    addEntry(doc, dict, "blendFuncDestination", "integer", std::to_string(preset->blendDestination));
    if (row.embedded) {
        std::string packed = gzipBytes(texturePng);
        if (texturePng.empty() || packed.empty()) return "cannot pack the texture " + row.texture;
        // The name of an embedded texture is only a label: no such file is
        // shipped, so a loader that reads it instead of the data shows it.
        std::string stem = row.name.substr(0, row.name.rfind('.'));
        addEntry(doc, dict, "textureFileName", "string", stem + ".png");
        addEntry(doc, dict, "textureImageData", "string", engine::base64Encode(packed));
    } else {
        addEntry(doc, dict, "textureFileName", "string", row.texture);
    }
    if (doc.SaveFile(path.c_str()) != tinyxml2::XML_SUCCESS) return "cannot write " + path;
    return {};
}

}  // namespace assetgen
