// zumiko-contact-sheet: lays screenshots out on one PNG, in the order given, each shrunk by a box
// filter to a thumbnail, several to a row, on a dark ground.
//   zumiko-contact-sheet OUT.png [--columns N] [--shrink K] IN.png...
// Exit 0 when the sheet was written; 2 on bad arguments or an unreadable picture.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "stage/render/Image.h"

namespace {

// Where pixel (x, y) of a picture `width` wide starts in its RGBA bytes.
std::size_t at(int x, int y, int width) {
  return (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4;
}

// The box-filtered thumbnail of img, shrunk k times on each axis (premultiplied RGBA stays valid).
stage::Image shrink(const stage::Image& img, int k) {
  const int w = std::max(1, img.width() / k), h = std::max(1, img.height() / k);
  std::vector<std::uint8_t> out(at(0, h, w));  // row h would start past the last pixel
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      for (std::size_t c = 0; c < 4; ++c) {
        unsigned sum = 0, n = 0;
        for (int dy = 0; dy < k && y * k + dy < img.height(); ++dy)
          for (int dx = 0; dx < k && x * k + dx < img.width(); ++dx, ++n)
            sum += img.pixels()[at(x * k + dx, y * k + dy, img.width()) + c];
        out[at(x, y, w) + c] = static_cast<std::uint8_t>(n ? sum / n : 0);
      }
  return stage::Image(w, h, std::move(out));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: zumiko-contact-sheet OUT.png [--columns N] [--shrink K] IN.png...\n");
    return 2;
  }
  const std::string out = argv[1];
  int columns = 6, k = 4;
  std::vector<std::string> inputs;
  for (int i = 2; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--columns" && i + 1 < argc) {
      columns = std::max(1, std::atoi(argv[++i]));
    } else if (a == "--shrink" && i + 1 < argc) {
      k = std::max(1, std::atoi(argv[++i]));
    } else {
      inputs.push_back(a);
    }
  }
  std::vector<stage::Image> thumbs;
  int cellW = 1, cellH = 1;
  for (const std::string& path : inputs) {
    stage::Image img;
    std::string error;
    if (!img.loadPng(path, &error)) {
      std::fprintf(stderr, "zumiko-contact-sheet: %s: %s\n", path.c_str(), error.c_str());
      return 2;
    }
    thumbs.push_back(shrink(img, k));
    cellW = std::max(cellW, thumbs.back().width());
    cellH = std::max(cellH, thumbs.back().height());
  }
  constexpr int kGap = 6;
  const int n = static_cast<int>(thumbs.size());
  const int cols = std::max(1, std::min(columns, n));
  const int rows = std::max(1, (n + cols - 1) / cols);
  const int W = cols * (cellW + kGap) + kGap, H = rows * (cellH + kGap) + kGap;
  std::vector<std::uint8_t> sheet(at(0, H, W));  // the whole sheet
  for (std::size_t i = 0; i < sheet.size(); i += 4)
    sheet[i] = 24, sheet[i + 1] = 24, sheet[i + 2] = 28, sheet[i + 3] = 255;
  for (int t = 0; t < n; ++t) {
    const int ox = kGap + (t % cols) * (cellW + kGap), oy = kGap + (t / cols) * (cellH + kGap);
    const stage::Image& th = thumbs[static_cast<std::size_t>(t)];
    for (int y = 0; y < th.height(); ++y)
      std::copy_n(&th.pixels()[at(0, y, th.width())], th.width() * 4, &sheet[at(ox, oy + y, W)]);
  }
  std::string error;
  if (!stage::Image::savePngRgb(out, W, H, sheet, &error)) {
    std::fprintf(stderr, "zumiko-contact-sheet: cannot write %s: %s\n", out.c_str(), error.c_str());
    return 2;
  }
  std::printf("zumiko-contact-sheet: %d screenshots on %s (%d x %d)\n", n, out.c_str(), W, H);
  return 0;
}
