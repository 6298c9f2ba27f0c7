// Every file the manifest lists is built: pictures are valid PNGs of their manifest size, sounds decode to
// audio with headroom and the looping effects at one level, the font loads.
#include <ft2build.h>
#include FT_FREETYPE_H
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

#include "AssetFixture.h"

using assetgen::AssetKind;
using namespace assettest;

namespace {

// A sound decoded whole: channel 0 as samples in -1..1, or the reason it failed.
struct Decoded {
  std::vector<float> samples;
  std::string error;
};

// Planar formats give channel 0 a plane of its own, so its samples are adjacent. Packed formats
// interleave the channels: in stereo the stride is 2 and sample 3 of channel 0 is at index 6.
void appendChannel0(const AVFrame* frame, std::vector<float>& out) {
  const auto fmt = static_cast<AVSampleFormat>(frame->format);
  const int stride = av_sample_fmt_is_planar(fmt) ? 1 : frame->ch_layout.nb_channels;
  const std::uint8_t* data = frame->extended_data[0];
  for (int i = 0; i < frame->nb_samples; ++i) {
    const int at = i * stride;
    switch (av_get_packed_sample_fmt(fmt)) {
      case AV_SAMPLE_FMT_FLT:
        out.push_back(reinterpret_cast<const float*>(data)[at]);
        break;
      case AV_SAMPLE_FMT_DBL:
        out.push_back(static_cast<float>(reinterpret_cast<const double*>(data)[at]));
        break;
      case AV_SAMPLE_FMT_S16:
        // Dividing by 32768 maps the lowest value, -32768, to exactly -1, and 16384 to 0.5.
        out.push_back(reinterpret_cast<const std::int16_t*>(data)[at] / 32768.0f);
        break;
      case AV_SAMPLE_FMT_S32:
        out.push_back(static_cast<float>(reinterpret_cast<const std::int32_t*>(data)[at] / 2147483648.0));
        break;
      default:
        out.push_back(0);
    }
  }
}

// A failure leaves samples empty and puts the reason in error. Once the file is open, each path
// runs on to the frees at the end, which accept a context that is still null.
Decoded decode(const std::string& path) {
  Decoded d;
  AVFormatContext* fmt = nullptr;
  if (avformat_open_input(&fmt, path.c_str(), nullptr, nullptr) < 0) {
    d.error = "cannot open";
    return d;
  }
  AVCodecContext* ctx = nullptr;
  AVPacket* pkt = av_packet_alloc();
  AVFrame* frame = av_frame_alloc();
  int stream = -1;
  if (avformat_find_stream_info(fmt, nullptr) >= 0)
    stream = av_find_best_stream(fmt, AVMEDIA_TYPE_AUDIO, -1, -1, nullptr, 0);
  if (stream < 0) {
    d.error = "no audio stream";
  } else {
    const AVCodec* codec = avcodec_find_decoder(fmt->streams[stream]->codecpar->codec_id);
    ctx = avcodec_alloc_context3(codec);
    if (!codec || avcodec_parameters_to_context(ctx, fmt->streams[stream]->codecpar) < 0 ||
        avcodec_open2(ctx, codec, nullptr) < 0) {
      d.error = "no decoder";
    } else {
      // A packet may yield no frame or several, so frames are taken until the decoder has none
      // ready.
      auto drain = [&] {
        while (avcodec_receive_frame(ctx, frame) == 0) appendChannel0(frame, d.samples);
      };
      while (av_read_frame(fmt, pkt) >= 0) {
        if (pkt->stream_index == stream && avcodec_send_packet(ctx, pkt) == 0) drain();
        av_packet_unref(pkt);
      }
      // A null packet tells the decoder that the input has ended; the last drain then collects the
      // frames it was still holding, which would otherwise be missing from the sample count.
      avcodec_send_packet(ctx, nullptr);
      drain();
    }
  }
  av_frame_free(&frame);
  av_packet_free(&pkt);
  avcodec_free_context(&ctx);
  avformat_close_input(&fmt);
  return d;
}

// Amplitude ratios take 20 log10, so a peak of 0.5 is about -6 dB. The floor of 1e-9 turns silence
// into -180 dB instead of minus infinity.
double peakDb(const std::vector<float>& s) {
  float p = 0;
  for (float v : s) p = std::max(p, std::fabs(v));
  return 20 * std::log10(std::max(p, 1e-9f));
}

// The mean square is a power, hence 10 log10: a steady 0.5 has mean square 0.25, about -6 dB, on
// the same scale as peakDb. The floor again gives -180 dB, and an empty list divides by 1 rather
// than 0.
double rmsDb(const std::vector<float>& s) {
  double sum = 0;
  for (float v : s) sum += double(v) * double(v);
  return 10 * std::log10(std::max(sum / static_cast<double>(std::max<std::size_t>(s.size(), 1)), 1e-18));
}

// The effects the scenes play over and over while a tool is in use; they take turns, so they match.
const char* const kLoopingEffects[] = {"Having A Shower.mp3", "bubble brush.mp3", "dryer.mp3", "Scissor.m4a"};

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
  // Keeps the test from passing when the manifest is empty or has lost most of its pictures.
  EXPECT_GT(pictures, 1000);
}

TEST(BuiltAssets, EverySoundDecodesToAudio) {
  int sounds = 0;
  for (const auto& a : manifest()) {
    if (a.kind != AssetKind::Sound) continue;
    ++sounds;
    SCOPED_TRACE(a.name);
    Decoded d = decode(builtPath(a.name));
    const long long n = static_cast<long long>(d.samples.size());
    EXPECT_GT(n, 0) << d.error;
    if (a.name == "main_BG.mp3") {
      // the menu music is a loop of 15 to 30 seconds
      EXPECT_GE(n, 15LL * 44100);
      // Only channel 0 is counted, so at 44100 samples a second the limits are 661500 and 1367100
      // whether the file is mono or stereo.
      EXPECT_LE(n, 31LL * 44100);
    }
  }
  EXPECT_EQ(sounds, 7);
}

// A level of -1 dBFS is an amplitude of about 0.891. Empty sounds are stopped first, since their
// -180 dB would pass the limit.
TEST(BuiltAssets, NoDecodedSoundPeaksAboveMinusOneDbfs) {
  for (const auto& a : manifest()) {
    if (a.kind != AssetKind::Sound) continue;
    Decoded d = decode(builtPath(a.name));
    ASSERT_FALSE(d.samples.empty()) << a.name << ": " << d.error;
    EXPECT_LE(peakDb(d.samples), -1.0) << a.name;
  }
}

TEST(BuiltAssets, TheLoopingEffectsAreWithinThreeDbOfEachOther) {
  std::map<std::string, double> rms;
  for (const char* name : kLoopingEffects) {
    ASSERT_NE(findAsset(name), nullptr) << name;
    Decoded d = decode(builtPath(name));
    ASSERT_FALSE(d.samples.empty()) << name << ": " << d.error;
    rms[name] = rmsDb(d.samples);
  }
  // Compares by level; the default order of the pairs would go by name first. The assertions above
  // ensure that the map has entries before the iterators are dereferenced.
  auto [quietest, loudest] =
      std::minmax_element(rms.begin(), rms.end(), [](const auto& x, const auto& y) { return x.second < y.second; });
  EXPECT_LE(loudest->second - quietest->second, 3.0)
      << loudest->first << " at " << loudest->second << " dBFS RMS, " << quietest->first << " at " << quietest->second;
}

TEST(BuiltAssets, TheAlertFontLoadsAndHasLatinGlyphs) {
  const auto* font = findAsset("alert_font.ttf");
  ASSERT_NE(font, nullptr);
  FT_Library lib = nullptr;
  ASSERT_EQ(FT_Init_FreeType(&lib), 0);
  FT_Face face = nullptr;
  ASSERT_EQ(FT_New_Face(lib, builtPath(font->name).c_str(), 0, &face), 0);
  EXPECT_TRUE(FT_IS_SCALABLE(face));
  // FreeType returns glyph index 0 for a character the font does not map.
  for (char c : std::string("AZaz09!?")) EXPECT_NE(FT_Get_Char_Index(face, static_cast<FT_ULong>(c)), 0u) << c;
  // The face goes before the library, because FT_Done_FreeType also destroys the faces that are
  // still open.
  FT_Done_Face(face);
  FT_Done_FreeType(lib);
}
