// The same frame (a 768 x 1024 background, 500 small drops, 100 translucent foam puffs) drawn three
// ways on llvmpipe: our GLES2 renderer on surfaceless EGL, SDL2's own 2D renderer (SDL_RenderCopyEx,
// GLES2 back end, SDL's offscreen video driver), and a naive GL loop with one draw call per sprite;
// and the floor: the frame's pixels composited beforehand, drawn as one full-screen quad. Our frame
// with the backdrop alone shows how much of our time the sprites take.
// Every frame ends with a 1 x 1 readback so the rasteriser has really finished it. Then the photo
// capture: the frame into a 768 x 1024 target, the readback, the RGB PNG encoding and the file write.
// After the table it prints frames per second and the ratios ours/SDL and ours/naive.
#include <GLES2/gl2.h>
#include <SDL2/SDL.h>
#include <benchmark/benchmark.h>
#include <png.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "stage/base/Log.h"
#include "stage/render/Image.h"
#include "stage/render/egl/EglContext.h"
#include "stage/render/gles/GlesRenderer.h"

namespace {

constexpr int kW = 768, kH = 1024, kDrops = 500, kFoam = 100;

// Where pixel (x, y) of a picture `width` wide starts in its RGBA bytes.
std::size_t at(int x, int y, int width) {
  // Widened before multiplying, so the product is not computed in int. Pixel (2, 1) of a 768-wide
  // picture starts at (768 + 2) * 4 = 3080.
  return (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4;
}

struct Picture {
  int w, h;
  std::vector<std::uint8_t> px;  // premultiplied RGBA, top row first
};

// Red stays within 120 to 183 and green within 170 to 217, so no byte overflows. Alpha is 255
// throughout, which makes the premultiplied and plain colours the same.
Picture background() {
  Picture p{kW, kH, std::vector<std::uint8_t>(static_cast<std::size_t>(kW) * kH * 4)};
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x) {
      std::uint8_t* q = &p.px[at(x, y, kW)];
      q[0] = static_cast<std::uint8_t>(120 + x % 64), q[1] = static_cast<std::uint8_t>(170 + y % 48), q[2] = 230,
      q[3] = 255;
    }
  return p;
}

// A soft disc of colour (r, g, b) and peak alpha a, premultiplied.
Picture disc(int size, int r, int g, int b, int a) {
  Picture p{size, size, std::vector<std::uint8_t>(static_cast<std::size_t>(size) * static_cast<std::size_t>(size) * 4)};
  const float c = static_cast<float>(size - 1) / 2.0f;
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      // Distance from the centre as a fraction of the radius, so 1 is the rim and the corners lie
      // beyond it. `size` must be at least 2, or c is 0 and this divides by zero. For size 16 and
      // peak 255, pixel (7, 7) has d of about 0.094 and alpha 252.
      const float d = std::hypot(static_cast<float>(x) - c, static_cast<float>(y) - c) / c;
      const int alpha = d >= 1 ? 0 : static_cast<int>(static_cast<float>(a) * (1 - d * d));
      std::uint8_t* q = &p.px[at(x, y, size)];
      // Scaling by alpha keeps each channel at or below it, as premultiplied blending expects.
      // With alpha 252, a green of 160 becomes 158.
      q[0] = static_cast<std::uint8_t>(r * alpha / 255), q[1] = static_cast<std::uint8_t>(g * alpha / 255);
      q[2] = static_cast<std::uint8_t>(b * alpha / 255), q[3] = static_cast<std::uint8_t>(alpha);
    }
  return p;
}

// Where every sprite is in frame n: drops fall and turn, foam drifts. Design units, y up.
struct Placed {
  float x, y, w, h, degrees;
};
// The seed restarts on every call, so the result depends only on the arguments. Frame n is
// therefore the same picture for each renderer, and a sprite keeps its starting point from frame
// to frame.
std::vector<Placed> layout(int frame, int dropSize, int foamSize) {
  std::vector<Placed> out;
  unsigned seed = 12345;
  // The shift binds tighter than the mask, so this yields bits 8 to 23 of the new seed. The
  // unsigned multiplication may wrap, which is well defined.
  auto next = [&seed] { return (seed = seed * 1103515245u + 12345u) >> 8 & 0xFFFF; };
  for (int i = 0; i < kDrops; ++i) {
    const float x = static_cast<float>(next() % kW), y0 = static_cast<float>(next() % kH);
    out.push_back({x, std::fmod(y0 + kH - static_cast<float>(frame) * 7.0f, static_cast<float>(kH)),
                   static_cast<float>(dropSize), static_cast<float>(dropSize),
                   static_cast<float>((i * 13 + frame) % 360)});
  }
  // Drops come first and foam after them; the draw loops rely on this order to choose the texture
  // by index. Foam only moves right, so fmod keeps it on screen: x 767 at frame 4 gives 769, which
  // wraps to 1.
  for (int i = 0; i < kFoam; ++i) {
    const float x = static_cast<float>(next() % kW), y = static_cast<float>(next() % kH);
    out.push_back({std::fmod(x + static_cast<float>(frame) * 0.5f, static_cast<float>(kW)), y,
                   static_cast<float>(foamSize), static_cast<float>(foamSize), 0});
  }
  return out;
}

// Degrees run clockwise as in SDL, while the rotation below is counter-clockwise with y up, hence
// the minus sign. At 90 degrees the top right corner of a square moves to the bottom right. Alpha
// fills all four colour channels, because the colours are premultiplied.
stage::Quad quadOf(const Placed& s, std::uint8_t alpha) {
  const float rad = -s.degrees * 3.14159265f / 180, c = std::cos(rad), sn = std::sin(rad);
  auto v = [&](float dx, float dy, float u, float tv) {
    return stage::QuadVertex{s.x + dx * c - dy * sn, s.y + dx * sn + dy * c, u, tv, alpha, alpha, alpha, alpha};
  };
  const float hw = s.w / 2, hh = s.h / 2;
  // Bottom left, bottom right, top left, top right. The texture's v is 1 at the bottom because a
  // picture's first row is its top.
  return {v(-hw, -hh, 0, 1), v(hw, -hh, 1, 1), v(-hw, hh, 0, 0), v(hw, hh, 1, 0)};
}

struct Scene {
  Picture bg = background();
  Picture drop = disc(16, 90, 160, 255, 255);
  Picture foam = disc(48, 255, 255, 255, 160);
};
// Built on first use and then shared. Each benchmark first asks for it during its set-up, so
// generating the pictures does not fall inside a timed loop.
const Scene& scene() {
  static Scene s;
  return s;
}

// The keys must match the names that main() looks up: ours, backdrop, floor, SDL and naive.
std::map<std::string, double> fps;       // benchmark name -> frames per second (wall clock)
std::map<std::string, double> submitMs;  // benchmark name -> this thread's CPU ms per frame

double threadCpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// Wall time covers the rasteriser's threads too; the calling thread's CPU time is what building and
// submitting the frame costs (what batching saves), and it varies less on a busy machine.
void report(benchmark::State& state, const std::string& name, std::chrono::steady_clock::duration spent,
            double cpuSpent) {
  const double seconds = std::chrono::duration<double>(spent).count();
  // Guards both divisions. The library may run a benchmark several times while it settles the
  // iteration count; each run overwrites the last, so main() prints the final one. For example,
  // 120 frames in 2 s with 0.6 s of thread CPU give 60 fps and 5 ms.
  if (seconds > 0 && state.iterations() > 0) {
    fps[name] = static_cast<double>(state.iterations()) / seconds;
    submitMs[name] = cpuSpent * 1000 / static_cast<double>(state.iterations());
  }
  state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

// ---- ours ----

struct Ours {
  // Borrowed: the renderer receives the context in open(), so this pointer is good only while the
  // renderer lives.
  stage::EglContext* context = nullptr;
  std::unique_ptr<stage::GlesRenderer> renderer;
  stage::TexturePtr bg, drop, foam;
  bool open() {
    std::string why;
    auto ctx = stage::EglContext::create(kW, kH, why);
    if (!ctx) return false;
    // Read before the move below, which hands the context on.
    context = ctx.get();
    renderer = std::make_unique<stage::GlesRenderer>(std::move(ctx));
    const Scene& s = scene();
    bg = std::make_shared<stage::Texture2D>(s.bg.w, s.bg.h, s.bg.px);
    drop = std::make_shared<stage::Texture2D>(s.drop.w, s.drop.h, s.drop.px);
    foam = std::make_shared<stage::Texture2D>(s.foam.w, s.foam.h, s.foam.px);
    return renderer->ok();
  }
  // The backdrop goes first because everything after it is blended on top. Each sprite is
  // submitted in its own call, 601 quads a frame with the backdrop; the "draws/frame" counter
  // shows how many draw calls the renderer makes of them.
  void draw(int frame) {
    const auto placed = layout(frame, scene().drop.w, scene().foam.w);
    const stage::Quad back = quadOf({kW / 2.0f, kH / 2.0f, kW, kH, 0}, 255);
    renderer->drawQuads(bg.get(), stage::BlendFunc::premultiplied(), &back, 1);
    for (int i = 0; i < kDrops + kFoam; ++i) {
      const stage::Quad q = quadOf(placed[static_cast<std::size_t>(i)], 255);
      renderer->drawQuads(i < kDrops ? drop.get() : foam.get(), stage::BlendFunc::premultiplied(), &q, 1);
    }
  }
};

// Frames of our renderer, each drawn by `draw` over a clear and read back, reported under `name`.
template <class Draw>
void timeOurFrames(benchmark::State& state, Ours& ours, const char* name, Draw draw) {
  std::uint8_t pixel[4];
  // Both clocks start after set-up and stop after the last readback, so creating the context and
  // the textures is not counted.
  const auto start = std::chrono::steady_clock::now();
  const double cpuStart = threadCpuSeconds();
  for (auto _ : state) {
    ours.renderer->beginFrame(kW, kH, kW, kH);
    ours.renderer->clear(0, 0, 0, 1);
    draw();
    ours.renderer->endFrame();
    // Comes after endFrame() so that the wait covers the whole frame, not just the part submitted
    // so far.
    glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
  }
  report(state, name, std::chrono::steady_clock::now() - start, threadCpuSeconds() - cpuStart);
}

// Centre (384, 512) with half sizes 384 and 512, so it spans exactly 0 to 768 by 0 to 1024.
const stage::Quad kWholeScreen = quadOf({kW / 2.0f, kH / 2.0f, kW, kH, 0}, 255);

void BM_OurRenderer(benchmark::State& state) {
  Ours ours;
  if (!ours.open()) return state.SkipWithError("no EGL");
  int frame = 0;
  ours.renderer->resetStats();
  timeOurFrames(state, ours, "ours", [&] { ours.draw(frame++); });
  // `frame` has counted the frames drawn since resetStats(), so this is the average per frame. The
  // 1 avoids dividing by zero.
  state.counters["draws/frame"] = static_cast<double>(ours.renderer->drawCalls()) / std::max<double>(1, frame);
}

// ---- ours with the backdrop alone: what the sprites add to our frame ----

void BM_OurBackdropAlone(benchmark::State& state) {
  Ours ours;
  if (!ours.open()) return state.SkipWithError("no EGL");
  // Goes through the same clear and readback as the full frame, so that main() can subtract one
  // frame time from the other and be left with the sprites' share.
  timeOurFrames(state, ours, "backdrop",
                [&] { ours.renderer->drawQuads(ours.bg.get(), stage::BlendFunc::premultiplied(), &kWholeScreen, 1); });
}

// ---- the floor: what filling the screen once costs ----

void BM_Floor(benchmark::State& state) {
  Ours ours;
  if (!ours.open()) return state.SkipWithError("no EGL");
  // Frame 0 is composited once, outside the timing, and read back into an ordinary texture. The
  // timed loop then draws those finished pixels as a single quad.
  auto target = ours.renderer->createTarget(kW, kH);
  ours.renderer->beginTarget(*target);
  ours.renderer->clearTarget(0, 0, 0, 1);
  ours.draw(0);
  ours.renderer->endTarget();
  const auto composited = std::make_shared<stage::Texture2D>(kW, kH, ours.renderer->readTarget(*target));
  timeOurFrames(state, ours, "floor", [&] {
    ours.renderer->drawQuads(composited.get(), stage::BlendFunc::premultiplied(), &kWholeScreen, 1);
  });
}

// ---- SDL2's renderer ----

void BM_SdlRenderer(benchmark::State& state) {
  // The hints come before the calls that read them: the video driver at initialisation, the render
  // driver and batching when the renderer is created, the filtering when a texture is created.
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengles2");
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");  // the same filtering as ours and the naive loop
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return state.SkipWithError(SDL_GetError());
  // SDL needs the GL attributes set before it creates an OpenGL window.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_Window* window = SDL_CreateWindow("bench", 0, 0, kW, kH, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
  // A failed window also leaves r null, so one branch handles both failures.
  SDL_Renderer* r = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
  if (r == nullptr) {
    // The message is taken before the clean-up, whose own SDL calls could replace it.
    state.SkipWithError(SDL_GetError());
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return;
  }
  SDL_RendererInfo info;
  SDL_GetRendererInfo(r, &info);
  state.SetLabel(std::string("SDL ") + info.name);
  // SDL's standard blend mode would multiply by alpha a second time and darken soft edges: a foam
  // texel of 160 with alpha 160 would add only about 100. Here the source is added as it is, over
  // the destination times one minus source alpha.
  const SDL_BlendMode premultiplied =
      SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                 SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
  auto texture = [&](const Picture& p) {
    // ABGR8888 names a packed 32-bit value; on a little-endian machine its bytes lie in memory as
    // R, G, B, A, the order in Picture.
    SDL_Texture* t = SDL_CreateTexture(r, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, p.w, p.h);
    SDL_UpdateTexture(t, nullptr, p.px.data(), p.w * 4);
    SDL_SetTextureBlendMode(t, premultiplied);
    return t;
  };
  SDL_Texture* bg = texture(scene().bg);
  SDL_Texture* drop = texture(scene().drop);
  SDL_Texture* foam = texture(scene().foam);
  int frame = 0;
  std::uint32_t pixel = 0;
  const SDL_Rect one{0, 0, 1, 1};
  const auto start = std::chrono::steady_clock::now();
  const double cpuStart = threadCpuSeconds();
  for (auto _ : state) {
    const auto placed = layout(frame++, scene().drop.w, scene().foam.w);
    SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
    SDL_RenderClear(r);
    SDL_RenderCopyF(r, bg, nullptr, nullptr);
    for (int i = 0; i < kDrops + kFoam; ++i) {
      const Placed& s = placed[static_cast<std::size_t>(i)];
      // Turns a centre with y up into a top left corner with y down. A 16-unit drop at y 1000 gets
      // the top edge 1024 - 1000 - 8 = 16.
      const SDL_FRect dst{s.x - s.w / 2, kH - s.y - s.h / 2, s.w, s.h};  // SDL's y runs down
      SDL_RenderCopyExF(r, i < kDrops ? drop : foam, nullptr, &dst, s.degrees, nullptr, SDL_FLIP_NONE);
    }
    // Read before presenting, because the back buffer's contents are not defined afterwards. The
    // read also forces SDL to carry out its batched draws.
    SDL_RenderReadPixels(r, &one, SDL_PIXELFORMAT_ABGR8888, &pixel, 4);
    SDL_RenderPresent(r);
  }
  report(state, "SDL", std::chrono::steady_clock::now() - start, threadCpuSeconds() - cpuStart);
  // Released in reverse order of creation: textures, renderer, window, then the subsystem.
  SDL_DestroyTexture(bg);
  SDL_DestroyTexture(drop);
  SDL_DestroyTexture(foam);
  SDL_DestroyRenderer(r);
  SDL_DestroyWindow(window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// ---- naive: one draw call per sprite ----

const char* kNaiveVs = R"(#version 100
attribute vec2 a_position; attribute vec2 a_texCoord;
uniform vec4 u_projection; varying vec2 v_texCoord;
void main() { gl_Position = vec4(a_position * u_projection.xy + u_projection.zw, 0.0, 1.0); v_texCoord = a_texCoord; }
)";
// No tint is needed: the sprites are drawn at full alpha, and the texels are already
// premultiplied.
const char* kNaiveFs = R"(#version 100
precision mediump float; varying vec2 v_texCoord; uniform sampler2D u_texture;
void main() { gl_FragColor = texture2D(u_texture, v_texCoord); }
)";

GLuint compile(GLenum kind, const char* src) {
  GLuint s = glCreateShader(kind);
  glShaderSource(s, 1, &src, nullptr);
  glCompileShader(s);
  return s;
}

GLuint upload(const Picture& p) {
  GLuint t = 0;
  glGenTextures(1, &t);
  glBindTexture(GL_TEXTURE_2D, t);
  // The default minifying filter needs mipmaps, which are not supplied. GLES2 also requires
  // clamping for sizes that are not powers of two, such as the 768-wide background and the
  // 48-pixel foam; otherwise the texture counts as incomplete and samples as black.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, p.w, p.h, 0, GL_RGBA, GL_UNSIGNED_BYTE, p.px.data());
  return t;
}

void BM_NaiveGlLoop(benchmark::State& state) {
  std::string why;
  auto context = stage::EglContext::create(kW, kH, why);
  if (!context) return state.SkipWithError("no EGL");
  GLuint program = glCreateProgram();
  GLuint vs = compile(GL_VERTEX_SHADER, kNaiveVs), fs = compile(GL_FRAGMENT_SHADER, kNaiveFs);
  glAttachShader(program, vs);
  glAttachShader(program, fs);
  // Attribute locations take effect only at the next link, so they are bound before glLinkProgram.
  // Slots 0 and 1 are the ones enabled and filled below.
  glBindAttribLocation(program, 0, "a_position");
  glBindAttribLocation(program, 1, "a_texCoord");
  glLinkProgram(program);
  glUseProgram(program);
  // Scale in xy and offset in zw, mapping design units to clip space: x 0 gives -1, 384 gives 0
  // and 768 gives 1. The program must be in use before its uniform is set.
  glUniform4f(glGetUniformLocation(program, "u_projection"), 2.0f / kW, 2.0f / kH, -1, -1);
  GLuint bg = upload(scene().bg), drop = upload(scene().drop), foam = upload(scene().foam);
  GLuint buffer = 0;
  glGenBuffers(1, &buffer);
  glBindBuffer(GL_ARRAY_BUFFER, buffer);
  glEnableVertexAttribArray(0);
  glEnableVertexAttribArray(1);
  glEnable(GL_BLEND);
  glBindFramebuffer(GL_FRAMEBUFFER, context->mainFramebuffer());
  glViewport(0, 0, kW, kH);
  int frame = 0;
  std::uint8_t pixel[4];
  // Repeats the binding, blend state, upload and attribute set-up for every sprite. That
  // repetition is the cost being measured, so moving any of it out of here changes what "naive"
  // means.
  auto drawOne = [&](GLuint tex, const Placed& s) {
    const stage::Quad q = quadOf(s, 255);
    // Four vertices of x, y, u, v in strip order. Each takes four floats, hence the stride of 16
    // bytes and the texture coordinates at byte 8.
    const float v[16] = {q.bl.x, q.bl.y, q.bl.u, q.bl.v, q.br.x, q.br.y, q.br.u, q.br.v,
                         q.tl.x, q.tl.y, q.tl.u, q.tl.v, q.tr.x, q.tr.y, q.tr.u, q.tr.v};
    glBindTexture(GL_TEXTURE_2D, tex);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glBufferData(GL_ARRAY_BUFFER, sizeof v, v, GL_STREAM_DRAW);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 16, nullptr);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, 16, reinterpret_cast<const void*>(8));
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
  };
  const auto start = std::chrono::steady_clock::now();
  const double cpuStart = threadCpuSeconds();
  for (auto _ : state) {
    const auto placed = layout(frame++, scene().drop.w, scene().foam.w);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    drawOne(bg, {kW / 2.0f, kH / 2.0f, kW, kH, 0});
    for (int i = 0; i < kDrops + kFoam; ++i) drawOne(i < kDrops ? drop : foam, placed[static_cast<std::size_t>(i)]);
    glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
  }
  report(state, "naive", std::chrono::steady_clock::now() - start, threadCpuSeconds() - cpuStart);
  GLuint textures[3] = {bg, drop, foam};
  // The context is a local of this function, so it still exists while these objects are deleted.
  glDeleteTextures(3, textures);
  glDeleteBuffers(1, &buffer);
  glDeleteShader(vs);
  glDeleteShader(fs);
  glDeleteProgram(program);
}

// ---- photo capture, step by step ----

struct Photo {
  // Declared before the target, so the target is destroyed first, while the renderer that made it
  // still exists.
  Ours ours;
  std::unique_ptr<stage::RenderTargetData> target;
  std::vector<std::uint8_t> rgba;
  std::vector<std::uint8_t> png;
  std::string path = (std::filesystem::temp_directory_path() / "zumiko-bench-photo.png").string();
  bool open() {
    if (!ours.open()) return false;
    target = ours.renderer->createTarget(kW, kH);
    return true;
  }
  void render(int frame) {
    ours.renderer->beginTarget(*target);
    ours.renderer->clearTarget(0, 0, 0, 0);
    ours.draw(frame);
    ours.renderer->endTarget();
    // Waits for the drawing to finish, so its cost counts here and not in the read() that follows.
    glFinish();
  }
  void read() { rgba = ours.renderer->readTarget(*target); }
  // The same PNG the photo is saved as (RGB, 8-bit, default compression), into memory.
  void encode() {
    // Keeps the capacity, so repeated encodings can reuse the memory.
    png.clear();
    png_structp p = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(p);
    png_set_write_fn(
        p, &png,
        [](png_structp s, png_bytep data, png_size_t n) {
          // libpng hands over the file in pieces; each is appended to `png`, which was passed as
          // the I/O pointer.
          auto* out = static_cast<std::vector<std::uint8_t>*>(png_get_io_ptr(s));
          out->insert(out->end(), data, data + n);
        },
        nullptr);
    png_set_IHDR(p, info, kW, kH, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(p, info);
    // One reused row of 2304 bytes. Pixel x fills bytes 3x to 3x + 2 and its alpha is dropped,
    // which loses nothing because the opaque backdrop covers the whole target.
    std::vector<std::uint8_t> row(kW * 3);
    for (int y = 0; y < kH; ++y) {
      for (int x = 0; x < kW; ++x)
        for (int c = 0; c < 3; ++c)
          row[static_cast<std::size_t>(x * 3 + c)] = rgba[at(x, y, kW) + static_cast<std::size_t>(c)];
      png_write_row(p, row.data());
    }
    png_write_end(p, nullptr);
    png_destroy_write_struct(&p, &info);
  }
  void write() {
    const std::string temp = path + ".tmp";
    // If the temporary file cannot be opened, `path` is left as it was. Otherwise the rename, made
    // only after closing, replaces the file of the previous iteration.
    FILE* f = std::fopen(temp.c_str(), "wb");
    if (f == nullptr) return;
    std::fwrite(png.data(), 1, png.size(), f);
    std::fclose(f);
    std::filesystem::rename(temp, path);
  }
};

void BM_PhotoCapture(benchmark::State& state) {
  Photo photo;
  if (!photo.open()) return state.SkipWithError("no EGL");
  // Indexes the names below and selects the case in the loop. A new step needs a name, a case and
  // a wider DenseRange at the registration.
  const int step = static_cast<int>(state.range(0));
  const char* names[] = {"render into target", "read back", "encode RGB PNG", "write file", "Image::savePngRgb"};
  state.SetLabel(names[step]);
  // Each step works on what the one before it left, so all three run once, untimed and in this
  // order. That also gives the PNG size counter a value whichever step is measured.
  photo.render(0);
  photo.read();
  photo.encode();
  int frame = 0;
  for (auto _ : state) {
    switch (step) {
      case 0:
        photo.render(frame++);
        break;
      case 1:
        photo.read();
        break;
      case 2:
        photo.encode();
        break;
      case 3:
        photo.write();
        break;
      default:
        stage::Image::savePngRgb(photo.path, kW, kH, photo.rgba);
        break;
    }
  }
  state.counters["PNG KiB"] = static_cast<double>(photo.png.size()) / 1024;
  // The first three steps write no file; removing a missing path is not an error.
  std::filesystem::remove(photo.path);
}

// Wall time decides how long to run, since the rasteriser's own threads do much of the work and
// the calling thread's CPU time would miss them.
BENCHMARK(BM_OurRenderer)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();
BENCHMARK(BM_OurBackdropAlone)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();
BENCHMARK(BM_Floor)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();
BENCHMARK(BM_SdlRenderer)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();
BENCHMARK(BM_NaiveGlLoop)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();
BENCHMARK(BM_PhotoCapture)->Unit(benchmark::kMillisecond)->DenseRange(0, 4)->MinTime(1.0)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  stage::setLogToStderr(false);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::printf("\nframes per second (768x1024 background + %d drops + %d foam, llvmpipe):\n", kDrops, kFoam);
  // A benchmark that was filtered out or skipped has no entry. The count() checks come first
  // because operator[] would insert a zero, which the ratios would then use.
  for (const char* name : {"ours", "backdrop", "floor", "SDL", "naive"})
    if (fps.count(name) != 0)
      std::printf("  %-6s %8.1f fps   %6.3f ms of this thread's CPU per frame\n", name, fps[name], submitMs[name]);
  if (fps.count("ours") != 0 && fps.count("SDL") != 0) std::printf("  ours/SDL   = %.2f\n", fps["ours"] / fps["SDL"]);
  if (fps.count("ours") != 0 && fps.count("naive") != 0)
    std::printf("  ours/naive = %.2f\n", fps["ours"] / fps["naive"]);
  // Frame time against the floor's: how far our frame is from filling the screen once.
  if (fps.count("ours") != 0 && fps.count("floor") != 0)
    std::printf("  ours/floor = %.2f (frame time; the floor is one full-screen quad of the same pixels)\n",
                fps["floor"] / fps["ours"]);
  // Where our frame's time goes: the backdrop alone is the floor's single full-screen copy; the
  // sprites (every pixel of them blended over it) are the rest.
  if (fps.count("ours") != 0 && fps.count("backdrop") != 0 && fps.count("floor") != 0)
    std::printf("  frame time: backdrop alone %.3f ms (floor %.3f ms), sprites add %.3f ms\n", 1000 / fps["backdrop"],
                1000 / fps["floor"], 1000 / fps["ours"] - 1000 / fps["backdrop"]);
  std::printf("\nagainst the targets (this run):\n");
  if (fps.count("ours") != 0 && fps.count("SDL") != 0) {
    // A ratio of frame rates, so higher is better for ours.
    const double r = fps["ours"] / fps["SDL"];
    std::printf("  %-34s %6.2f   >= 1.30   %s\n", "ours/SDL, frames per second", r, r >= 1.3 ? "met" : "MISSED");
  }
  if (fps.count("ours") != 0 && fps.count("floor") != 0) {
    // Frame time is the inverse of the frame rate, so the operands swap and lower is better. With
    // ours at 100 fps and the floor at 140, this is 1.40, which meets the limit.
    const double r = fps["floor"] / fps["ours"];
    std::printf("  %-34s %6.2f   <= 1.50   %s\n", "ours/floor, frame time", r, r <= 1.5 ? "met" : "MISSED");
  }
  // Above 1 means that our renderer spends less of the calling thread's CPU per frame.
  if (submitMs.count("ours") != 0 && submitMs.count("SDL") != 0 && submitMs.count("naive") != 0)
    std::printf("  submit cost, SDL/ours = %.2f, naive/ours = %.2f\n", submitMs["SDL"] / submitMs["ours"],
                submitMs["naive"] / submitMs["ours"]);
  // A missed target is only printed; it does not change the exit code.
  return 0;
}
