// Every file the manifest lists is built: pictures are valid PNGs of their manifest size, sounds decode to
// audio, the font loads.
#include <ft2build.h>
#include FT_FREETYPE_H
#include <gtest/gtest.h>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

#include "AssetFixture.h"

using assetgen::AssetKind;
using namespace assettest;

namespace {

// Decodes the whole file; returns the number of decoded samples per channel (0 on any failure).
long long decodedSamples(const std::string& path, std::string& error) {
  AVFormatContext* fmt = nullptr;
  if (avformat_open_input(&fmt, path.c_str(), nullptr, nullptr) < 0) {
    error = "cannot open";
    return 0;
  }
  long long samples = 0;
  AVCodecContext* ctx = nullptr;
  AVPacket* pkt = av_packet_alloc();
  AVFrame* frame = av_frame_alloc();
  int stream = -1;
  if (avformat_find_stream_info(fmt, nullptr) >= 0)
    stream = av_find_best_stream(fmt, AVMEDIA_TYPE_AUDIO, -1, -1, nullptr, 0);
  if (stream < 0) {
    error = "no audio stream";
  } else {
    const AVCodec* codec = avcodec_find_decoder(fmt->streams[stream]->codecpar->codec_id);
    ctx = avcodec_alloc_context3(codec);
    if (!codec || avcodec_parameters_to_context(ctx, fmt->streams[stream]->codecpar) < 0 ||
        avcodec_open2(ctx, codec, nullptr) < 0) {
      error = "no decoder";
    } else {
      auto drain = [&] {
        while (avcodec_receive_frame(ctx, frame) == 0) samples += frame->nb_samples;
      };
      while (av_read_frame(fmt, pkt) >= 0) {
        if (pkt->stream_index == stream && avcodec_send_packet(ctx, pkt) == 0) drain();
        av_packet_unref(pkt);
      }
      avcodec_send_packet(ctx, nullptr);
      drain();
    }
  }
  av_frame_free(&frame);
  av_packet_free(&pkt);
  avcodec_free_context(&ctx);
  avformat_close_input(&fmt);
  return samples;
}

}  // namespace

TEST(BuiltAssets, EveryPictureIsAValidPngOfItsManifestSize) {
  int pictures = 0;
  for (const auto& a : manifest()) {
    if (a.kind != AssetKind::Picture) continue;
    ++pictures;
    SCOPED_TRACE(a.name);
    Picture p = readPicture(builtPath(a.name));
    ASSERT_TRUE(p.ok) << p.error;
    EXPECT_EQ(p.width, a.width);
    EXPECT_EQ(p.height, a.height);
  }
  EXPECT_GT(pictures, 1000);
}

TEST(BuiltAssets, EverySoundDecodesToAudio) {
  int sounds = 0;
  for (const auto& a : manifest()) {
    if (a.kind != AssetKind::Sound) continue;
    ++sounds;
    SCOPED_TRACE(a.name);
    std::string error;
    long long n = decodedSamples(builtPath(a.name), error);
    EXPECT_GT(n, 0) << error;
    if (a.name == "main_BG.mp3") {
      // the menu music is a loop of 15 to 30 seconds
      EXPECT_GE(n, 15LL * 44100);
      EXPECT_LE(n, 31LL * 44100);
    }
  }
  EXPECT_EQ(sounds, 7);
}

TEST(BuiltAssets, TheAlertFontLoadsAndHasLatinGlyphs) {
  const auto* font = findAsset("alert_font.ttf");
  ASSERT_NE(font, nullptr);
  FT_Library lib = nullptr;
  ASSERT_EQ(FT_Init_FreeType(&lib), 0);
  FT_Face face = nullptr;
  ASSERT_EQ(FT_New_Face(lib, builtPath(font->name).c_str(), 0, &face), 0);
  EXPECT_TRUE(FT_IS_SCALABLE(face));
  for (char c : std::string("AZaz09!?")) EXPECT_NE(FT_Get_Char_Index(face, static_cast<FT_ULong>(c)), 0u) << c;
  FT_Done_Face(face);
  FT_Done_FreeType(lib);
}
