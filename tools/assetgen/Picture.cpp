// Pictures: drawn from their lines in assets/drawings/ through cairo. A picture
// with no drawing yet is its manifest shape in its colour, outlined; zones
// ("frame") and "none" are clear, since the game never shows them.
#include "tools/assetgen/Generate.h"
#include "tools/assetgen/art/Canvas.h"

namespace assetgen {

std::string writePicture(const Row& row, const art::Drawings& drawings, const std::string& path) {
    art::Canvas canvas(row.width, row.height);
    if (!canvas.ok()) return "cannot make a canvas";
    auto it = drawings.steps.find(row.name);
    if (it != drawings.steps.end()) {
        if (std::string why = art::drawSteps(canvas, drawings, it->second); !why.empty()) return why;
    } else if (row.shape == Shape::Rect || row.shape == Shape::Ellipse) {
        art::Colour fill{row.r / 255.0, row.g / 255.0, row.b / 255.0, 1};
        double lw = art::Style::line(row.width, row.height);
        if (row.shape == Shape::Rect)
            canvas.roundRect(lw / 2, lw / 2, row.width - lw, row.height - lw, lw * 2);
        else
            canvas.ellipse(row.width / 2.0, row.height / 2.0, row.width / 2.0 - lw / 2, row.height / 2.0 - lw / 2);
        canvas.fillStroke(fill, art::Style::outline(fill), lw);
    }
    if (!canvas.ok()) return "drawing failed";
    return canvas.savePng(path);
}

}  // namespace assetgen
