// Pictures: PNG decode (premultiplied), placeholders for missing or corrupt files, the cache's
// sharing and "drop unused", sprite texture rules, RGB PNG writing, file locations.
#include <filesystem>
#include <fstream>

#include "ForgedPng.h"
#include "StageTest.h"
#include "stage/render/egl/EglRenderer.h"

using namespace stage;

namespace {
// 2 x 2 RGBA: (255,0,0,128) (0,255,0,255) / (0,0,255,0) (255,255,255,255).
const std::uint8_t kRgbaPng[] = {0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49,
                                 0x48, 0x44, 0x52, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00, 0x02, 0x08, 0x06,
                                 0x00, 0x00, 0x00, 0x72, 0xb6, 0x0d, 0x24, 0x00, 0x00, 0x00, 0x15, 0x49, 0x44,
                                 0x41, 0x54, 0x78, 0x9c, 0x63, 0xf8, 0xcf, 0xc0, 0xd0, 0xc0, 0xf0, 0x1f, 0x08,
                                 0x19, 0x40, 0x24, 0x10, 0x00, 0x00, 0x3d, 0xdb, 0x08, 0x79, 0x2a, 0x37, 0x3e,
                                 0x3a, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};
}  // namespace

// Gives every test a directory of one good picture and three bad ones, each bad in its own way,
// and makes it the assets directory so that tests can use bare file names.
class TexturesTest : public StageTest {
 protected:
  void SetUp() override {
    StageTest::SetUp();
    dir = writableDir() + "pictures/";
    std::filesystem::create_directories(dir);
    write("good.png", kRgbaPng, sizeof kRgbaPng);
    // A PNG's signature and header chunk take 33 bytes, so the first 40 keep the size readable and
    // stop before any pixel data.
    write("truncated.png", kRgbaPng, 40);
    write("not a png.png", reinterpret_cast<const std::uint8_t*>("hello"), 5);
    // The header claims 16384 x 16384, which would be 1 GiB as RGBA, while the whole file is 69
    // bytes.
    const std::string forged = forgedPng(16384, 16384);
    write("forged.png", reinterpret_cast<const std::uint8_t*>(forged.data()), forged.size());
    FileUtils::instance().setAssetsDirectory(dir);
  }
  void write(const std::string& name, const std::uint8_t* data, std::size_t n) {
    // The temporary stream closes at the end of the statement, so the file is complete on disk
    // when write returns.
    std::ofstream(dir + name, std::ios::binary).write(reinterpret_cast<const char*>(data), static_cast<long>(n));
  }
  std::string dir;
};

TEST_F(TexturesTest, DecodesPngToPremultipliedRgba) {
  TexturePtr t = TextureCache::instance().addImage("good.png");
  ASSERT_EQ(t->width(), 2);
  ASSERT_EQ(t->height(), 2);
  EXPECT_FALSE(t->isPlaceholder());
  // Colours are multiplied by alpha: (255,0,0,128) becomes (128,0,0,128), and the blue pixel with
  // alpha 0 becomes all zeros.
  const std::vector<std::uint8_t> expected = {128, 0, 0, 128, 0, 255, 0, 255, 0, 0, 0, 0, 255, 255, 255, 255};
  EXPECT_EQ(t->pixels(), expected);
  EXPECT_EQ(TextureCache::instance().addImage("good.png"), t);  // loaded once, same object
  expectNoMissingPicture();
}

TEST_F(TexturesTest, MissingOrCorruptPicturesLogAndYieldTheMagentaPlaceholder) {
  // One name without a file, then a cut-off PNG, a file that is no PNG, and a header claiming a
  // huge picture. All four must end the same way.
  for (const char* name : {"absent.png", "truncated.png", "not a png.png", "forged.png"}) {
    clearLoggedLines();
    TexturePtr t = TextureCache::instance().addImage(name);
    ASSERT_NE(t, nullptr) << name;
    EXPECT_TRUE(t->isPlaceholder()) << name;
    EXPECT_EQ(t->width(), 64);
    EXPECT_EQ(t->height(), 64);
    EXPECT_EQ(std::vector<std::uint8_t>(t->pixels().begin(), t->pixels().begin() + 4),
              (std::vector<std::uint8_t>{255, 0, 255, 255}));
    EXPECT_TRUE(logged(std::string("cannot load ") + name)) << name;
    // The sprite asks for the same name again and takes the placeholder's size, so a bad picture
    // still gives a usable sprite.
    auto* s = Sprite::create(name);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->contentSize(), Size(64, 64));
  }
  // Four names were each asked for twice, yet count once each.
  EXPECT_EQ(missingPictures(), 4u);
}

// The peak resident memory of this process so far, in bytes.
std::uint64_t peakResidentBytes() {
  // Linux lists the high-water mark of resident memory here as "VmHWM:" followed by a number in
  // KiB. Reading word by word makes that number the next token after the label; without such a
  // line the result is 0.
  std::ifstream status("/proc/self/status");
  std::string word;
  while (status >> word)
    if (word == "VmHWM:") {
      std::uint64_t kib = 0;
      status >> kib;
      return kib * 1024;
    }
  return 0;
}

TEST_F(TexturesTest, HeadersPastTheLargestPictureAreRefusedBeforeAnyPixelMemory) {
  // The game's largest pictures are 768 x 1024; a photo of up to four times that area still decodes.
  struct Case {
    // Both a side and an area are bounded. 4097 x 1 is refused for its side alone, and 2048 x 2048
    // (4194304 pixels) for its area, while 1536 x 2048 and 4096 x 768 sit exactly on four times
    // 768 x 1024 (3145728) and pass.
    std::uint32_t w, h;
    bool refused;
  } cases[] = {
      {16384, 16384, true}, {4097, 1, true},    {1, 4097, true},   {2048, 2048, true},
      {1536, 2048, false},  {768, 1024, false}, {40, 3000, false}, {4096, 768, false},
  };
  for (const auto& c : cases) {
    const std::string bytes = forgedPng(c.w, c.h);
    // Taken after the file's bytes are made, so that the difference covers the load and not the
    // forging.
    const std::uint64_t peakBefore = peakResidentBytes();
    Image image;
    std::string error;
    // No forged file decodes, whatever its size, so the result cannot tell the cases apart. The
    // error text does: it names the size just for the refused ones.
    EXPECT_FALSE(image.loadPngFromMemory(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size(), &error));
    EXPECT_EQ(error.find("is larger than any picture of the game") != std::string::npos, c.refused)
        << c.w << " x " << c.h << ": " << error;
    if (c.refused) {
      // The bound is 8 MiB. The pixels of the 2048 x 2048 case alone would take 16 MiB, so
      // allocating and filling them before the refusal would show.
      EXPECT_LT(peakResidentBytes() - peakBefore, 8u << 20) << c.w << " x " << c.h;
    }
  }
  EXPECT_EQ(forgedPng(16384, 16384).size(), 69u);
}

// With GL the driver holds a drawn picture's pixels, so the texture lets go of its own; after a lost
// context they come back from the file, or, when the file is gone, as the missing picture's magenta.
TEST_F(TexturesTest, APictureFromAFileIsInMemoryOnceWhenDrawnWithGl) {
  std::string why;
  auto renderer = createEglRenderer(2, 2, why);
  ASSERT_TRUE(renderer) << why;
  // The quad spans the whole 2 x 2 frame and the whole picture, with white corners. Each frame
  // pixel is then one picture pixel, and the frame read back can be compared with the decoded
  // bytes directly.
  const Quad whole = {{0, 0, 0, 1, 255, 255, 255, 255},
                      {2, 0, 1, 1, 255, 255, 255, 255},
                      {0, 2, 0, 0, 255, 255, 255, 255},
                      {2, 2, 1, 0, 255, 255, 255, 255}};
  auto draw = [&](const TexturePtr& t) {
    renderer->beginFrame(2, 2, 2, 2);
    // Over a clear of all zeros, premultiplied blending adds nothing to the source, so
    // half-transparent pixels also come back unchanged.
    renderer->clear(0, 0, 0, 0);
    renderer->drawQuads(t.get(), BlendFunc::premultiplied(), &whole, 1);
    renderer->endFrame();
    int w = 0, h = 0;
    return renderer->readFrame(w, h);
  };
  const std::vector<std::uint8_t> decoded = {128, 0, 0, 128, 0, 255, 0, 255, 0, 0, 0, 0, 255, 255, 255, 255};
  TexturePtr fromFile = TextureCache::instance().addImage("good.png");
  ASSERT_EQ(fromFile->pixels(), decoded);
  // The first draw hands the pixels to the driver; the next check sees that the texture has let go
  // of its own copy.
  EXPECT_EQ(draw(fromFile), decoded);
  EXPECT_TRUE(fromFile->pixels().empty());
  EXPECT_EQ(fromFile->bytes(), 16u);  // the budget still counts the picture
  EXPECT_EQ(TextureCache::instance().bytes(), 16u);

  // This texture has no file behind it, so its pixels must stay after a draw: they are the one
  // source for a later upload.
  TexturePtr fromMemory = std::make_shared<Texture2D>(2, 2, decoded);  // nothing to decode again
  draw(fromMemory);
  EXPECT_EQ(fromMemory->pixels(), decoded);

  // After this the next draw has to upload again. The texture's own pixels are empty by now, so
  // the right frame proves that the file was decoded anew, and they are dropped again afterwards.
  renderer->reinitialise();
  EXPECT_EQ(draw(fromFile), decoded);
  EXPECT_TRUE(fromFile->pixels().empty());

  // With the file gone the same recovery fails, and the draw must show the placeholder colour
  // instead of stale or blank pixels.
  std::filesystem::remove(dir + "good.png");
  renderer->reinitialise();
  clearLoggedLines();
  const std::vector<std::uint8_t> magenta = {255, 0, 255, 255, 255, 0, 255, 255, 255, 0, 255, 255, 255, 0, 255, 255};
  EXPECT_EQ(draw(fromFile), magenta);
  // A second draw must not try and log again, so the count below stays at one line.
  draw(fromFile);
  ASSERT_EQ(logLines().size(), 1u);
  EXPECT_TRUE(logged("texture: cannot load good.png: ")) << logLines()[0];
  EXPECT_FALSE(fromFile->pixels().empty());  // nothing to decode them from: kept
}

TEST_F(TexturesTest, RemoveUnusedDropsOnlyWhatNobodyElseHolds) {
  auto& cache = TextureCache::instance();
  auto* sprite = Sprite::create("good.png");
  // Keeps the sprite, which is in no scene, alive across the frame, and through it the texture.
  RefPtr<Sprite> keep(sprite);
  RefPtr<Animation> anim(Animation::create(0.1f));
  // The animation's frame holds this texture, so a holder need not be a sprite. That it is a
  // placeholder makes no difference.
  anim->addFrameWithFileName("truncated.png");
  TexturePtr held = cache.addImage("not a png.png");
  cache.addImage("absent.png");
  frames(1);
  cache.removeUnusedTextures();
  // Left are the textures of the sprite, the animation and the local pointer. The one for
  // "absent.png" was returned to nobody and goes.
  EXPECT_EQ(cache.count(), 3u);
  EXPECT_EQ(cache.textureForKey("absent.png"), nullptr);
  EXPECT_EQ(cache.textureForKey("good.png"), sprite->texture());
  // With the sprite gone the cache is the last holder of "good.png", so the same call that spared
  // it now drops it.
  keep.reset();
  frames(1);
  cache.removeUnusedTextures();
  EXPECT_EQ(cache.textureForKey("good.png"), nullptr);
  Image img(1, 1, {1, 2, 3, 255});
  EXPECT_EQ(cache.addImage(img, "photo")->pixels(), img.pixels());
  EXPECT_EQ(cache.textureForKey("photo")->width(), 1);
  // A picture handed over whole gives its pixels to the texture: a big photo is not copied.
  Image moved(1, 1, {4, 5, 6, 255});
  // The address is noted before the move, because moving a vector passes on its block: the same
  // address afterwards proves that no copy was made. Adding an image under a key already in use
  // also replaces the old picture, as the last check shows.
  const std::uint8_t* block = moved.pixels().data();
  EXPECT_EQ(cache.addImage(std::move(moved), "photo")->pixels().data(), block);
  EXPECT_EQ(cache.textureForKey("photo")->pixels(), (std::vector<std::uint8_t>{4, 5, 6, 255}));
}

TEST_F(TexturesTest, SpriteTextureRules) {
  auto big = std::make_shared<Texture2D>(40, 30, std::vector<std::uint8_t>(40 * 30 * 4, 255));
  auto small = std::make_shared<Texture2D>(10, 10, std::vector<std::uint8_t>(10 * 10 * 4, 255));
  auto* s = Sprite::createWithTexture(big);
  EXPECT_EQ(s->contentSize(), Size(40, 30));
  EXPECT_EQ(s->anchorPoint(), Vec2(0.5f, 0.5f));
  s->setBlendFunc(BlendFunc::eraser());
  s->setTexture(big);  // the same texture: nothing changes, the eraser stays
  EXPECT_EQ(s->blendFunc(), BlendFunc::eraser());
  s->setTexture(small);  // another: rectangle and size kept, blend back to the default
  EXPECT_EQ(s->texture(), small);
  EXPECT_EQ(s->textureRect(), Rect(0, 0, 40, 30));
  EXPECT_EQ(s->contentSize(), Size(40, 30));
  EXPECT_EQ(s->blendFunc(), BlendFunc::premultiplied());
  // Unlike setTexture above, this takes over the new picture's size: 40 x 30 with the first call,
  // 10 x 10 with the second.
  s->setDisplayFrame(big);  // a frame: the whole picture and its size
  s->setDisplayFrame(small);
  EXPECT_EQ(s->contentSize(), Size(10, 10));
  s->setFlipX(true);
  // A flip is kept apart from the scale, which stays 1 instead of turning negative.
  EXPECT_EQ(s->contentSize(), Size(10, 10));
  EXPECT_EQ(s->scaleX(), 1);
  auto* empty = Sprite::create();
  empty->setTexture(small);  // a sprite made empty adopts the picture
  EXPECT_EQ(empty->contentSize(), Size(10, 10));
}

TEST_F(TexturesTest, WritesRgbPngThroughATemporaryFile) {
  const std::string path = writableDir() + "Image_Save.png";
  // The alpha bytes 40 and 80 are dropped and the colours written as they stand, so the picture
  // reads back with alpha 255 and the same colours.
  const std::vector<std::uint8_t> rgba = {10, 20, 30, 40, 50, 60, 70, 80};  // 2 x 1
  std::string error;
  ASSERT_TRUE(Image::savePngRgb(path, 2, 1, rgba, &error)) << error;
  EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));
  std::ifstream in(path, std::ios::binary);
  std::vector<char> bytes((std::istreambuf_iterator<char>(in)), {});
  // The signature (8 bytes) and header chunk (25) fill 33 bytes, so the offsets read below exist
  // and lie in the header.
  ASSERT_GT(bytes.size(), 33u);
  EXPECT_EQ(bytes[24], 8);  // bit depth
  EXPECT_EQ(bytes[25], 2);  // colour type RGB, no alpha
  EXPECT_EQ(bytes[28], 0);  // not interlaced
  Image back;
  ASSERT_TRUE(back.loadPng(path, &error)) << error;
  EXPECT_EQ(back.pixels(), (std::vector<std::uint8_t>{10, 20, 30, 255, 50, 60, 70, 255}));
  // A failed write leaves the previous file whole.
  EXPECT_FALSE(Image::savePngRgb(writableDir() + "no/such/dir/x.png", 2, 1, rgba, &error));
  // 4 x 4 needs 64 bytes and gets 8. The path is that of the good file, which must survive: it
  // still loads with width 2.
  EXPECT_FALSE(Image::savePngRgb(path, 4, 4, rgba, &error));  // too few pixels
  ASSERT_TRUE(back.loadPng(path, &error));
  EXPECT_EQ(back.width(), 2);
}

TEST_F(TexturesTest, FileLocations) {
  auto& files = FileUtils::instance();
  EXPECT_TRUE(files.isFileExist("good.png"));
  EXPECT_FALSE(files.isFileExist("absent.png"));
  EXPECT_EQ(files.fullPathForFilename("good.png"), dir + "good.png");
  // A name found nowhere comes back unchanged, so callers can still use it in a message.
  EXPECT_EQ(files.fullPathForFilename("absent.png"), "absent.png");
  const std::string extra = writableDir() + "extra/";
  std::filesystem::create_directories(extra);
  std::ofstream(extra + "more.png") << "x";
  // Passed without its final slash; the path found below has one.
  files.addSearchPath(writableDir() + "extra");
  EXPECT_EQ(files.fullPathForFilename("more.png"), extra + "more.png");
  EXPECT_EQ(files.writablePath().back(), '/');

  const std::string fresh = writableDir() + "fresh/deeper";
  // The variable is set before the reset, so that the next call for the writable path finds it.
  // That call also creates both missing levels and adds the final slash.
  setenv("ZUMIKO_WRITABLE_DIR", fresh.c_str(), 1);
  files.reset();
  EXPECT_EQ(files.writablePath(), fresh + "/");
  EXPECT_TRUE(std::filesystem::is_directory(fresh));
  unsetenv("ZUMIKO_WRITABLE_DIR");
}
