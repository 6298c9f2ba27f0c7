/*
 * Builds a sprite showing the whole of a cached texture and autoreleases it, so a caller that
 * passes no parent must retain it to keep it.
 */
#include "OrvoImage.h"

#include "stage/render/TextureCache.h"

OrvoImage* OrvoImage::imageAdd(stage::Node* parent, const std::string& file, float x, float y) {
  stage::TexturePtr texture = stage::TextureCache::instance().addImage(file);
  auto* image = new OrvoImage();
  image->initWithTexture(
      texture, stage::Rect(0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())));
  image->autorelease();
  image->setPosition(x, y);
  if (parent) parent->addChild(image, 0);
  return image;
}
