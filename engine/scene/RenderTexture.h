#pragma once
// An offscreen RGBA8 picture of w x h pixels (one design unit = one pixel), transparent when made,
// that scenes draw into and show as a node. Between begin() and end(), visit(node) draws the node and
// its subtree at once, with the node's state at that moment, through the node's own transform only
// (its ancestors' transforms, such as a banner-scaled layer, do not apply): a stamp at design point p
// lands on pixel p. As a node it shows its pixels the right way up over (0, 0, w, h), anchor centred,
// blended premultiplied over what lies below.
//
//   auto* canvas = RenderTexture::create(768, 1024);
//   canvas->setPosition(384, 512);
//   layer->addChild(canvas);
//   canvas->begin();
//   canvas->visit(brush);                 // once per stamp
//   canvas->end();
//   canvas->clear(0, 0, 0, 0);            // clear-all
//   canvas->saveToFile(FileUtils::instance().writablePath() + "Image_Save.png");  // RGB PNG
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "stage/render/Renderer.h"
#include "stage/scene/Node.h"

namespace stage {

class Image;

class RenderTexture : public Node {
 public:
  static RenderTexture* create(int width, int height);
  RenderTexture();
  ~RenderTexture() override;
  bool initWithSize(int width, int height);

  int pixelWidth() const { return width_; }
  int pixelHeight() const { return height_; }
  // What a sprite shows of the target (the renderer draws it the right way up).
  TexturePtr texture();

  void begin();
  void beginWithClear(float r, float g, float b, float a);
  // Inside begin/end clears at once; outside it begins, clears and ends.
  void clear(float r, float g, float b, float a);
  void visit(Node* node);
  void end();
  bool isDrawing() const { return drawing_; }

  // RGBA8, width * height * 4 bytes, top row first; empty where the renderer keeps no pixels.
  std::vector<std::uint8_t> exportRgba();
  Image exportImage();
  // An RGB PNG (8-bit, no alpha, not interlaced) written to a temporary file beside `path` and renamed
  // over it. False (logged) when the pixels or the write fail; the previous file then stays whole.
  bool saveToFile(const std::string& path);

  void visit(Renderer& renderer, const AffineTransform& parentToWorld) override {
    Node::visit(renderer, parentToWorld);
  }
  void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;

 private:
  // The target of the director's current renderer (made again if the renderer was replaced).
  RenderTargetData* target();

  int width_ = 0;
  int height_ = 0;
  std::unique_ptr<RenderTargetData> target_;
  Renderer* owner_ = nullptr;
  bool drawing_ = false;
};

}  // namespace stage
