/*
 * Turns a compressed sound file into one block of raw samples. Packets read from the container go
 * to the decoder, each decoded frame goes through the resampler, and the result is appended to the
 * caller's vector. At the end the decoder and then the resampler are flushed, so the tail of the
 * sound is kept. The libav objects are held by smart pointers, so an early return frees what was
 * opened so far.
 */
#include "stage/audio/AudioFileDecoder.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/opt.h>
#include <libswresample/swresample.h>
}

#include <memory>

namespace stage {
namespace {

// The libav free functions take the address of a pointer so that they can null it; here that is
// the deleter's own copy. The other deleters follow the same pattern.
struct FormatCloser {
  void operator()(AVFormatContext* f) const { avformat_close_input(&f); }
};
struct CodecFreer {
  void operator()(AVCodecContext* c) const { avcodec_free_context(&c); }
};
struct SwrFreer {
  void operator()(SwrContext* s) const { swr_free(&s); }
};
struct FrameFreer {
  void operator()(AVFrame* f) const { av_frame_free(&f); }
};
struct PacketFreer {
  void operator()(AVPacket* p) const { av_packet_free(&p); }
};

// Converts one frame (or, with null, what the resampler still holds) and appends it to `pcm`.
bool convert(SwrContext* swr, const AVFrame* frame, int channels, std::vector<std::uint8_t>& pcm) {
  const int inSamples = frame != nullptr ? frame->nb_samples : 0;
  // An upper bound that includes samples the resampler still buffers, so the output space is made
  // first and cut afterwards. In stereo, a capacity of 1200 grows `pcm` by 4800 bytes; if 1114
  // samples come out, it is cut back to 4456.
  const int capacity = swr_get_out_samples(swr, inSamples);
  if (capacity <= 0) return true;
  const std::size_t bytesPerSample = 2 * static_cast<std::size_t>(channels);
  const std::size_t start = pcm.size();
  pcm.resize(start + static_cast<std::size_t>(capacity) * bytesPerSample);
  std::uint8_t* out = pcm.data() + start;
  const int got =
      swr_convert(swr, &out, capacity,
                  frame != nullptr ? const_cast<const std::uint8_t**>(frame->extended_data) : nullptr, inSamples);
  if (got < 0) {
    pcm.resize(start);
    return false;
  }
  pcm.resize(start + static_cast<std::size_t>(got) * bytesPerSample);
  return true;
}

}  // namespace

// `pcm` is only meaningful when this returns true: a failure halfway leaves the samples decoded so
// far in it.
bool AudioFileDecoder::decodeS16(const std::string& path, int rate, int channels, std::vector<std::uint8_t>& pcm,
                                 std::string& error) {
  pcm.clear();
  AVFormatContext* rawFormat = nullptr;
  if (avformat_open_input(&rawFormat, path.c_str(), nullptr, nullptr) < 0) {
    error = "cannot open " + path;
    return false;
  }
  // Ownership starts only here because a failed avformat_open_input leaves nothing to close.
  std::unique_ptr<AVFormatContext, FormatCloser> format(rawFormat);
  if (avformat_find_stream_info(format.get(), nullptr) < 0) {
    error = "no stream info in " + path;
    return false;
  }
  const AVCodec* codec = nullptr;
  const int stream = av_find_best_stream(format.get(), AVMEDIA_TYPE_AUDIO, -1, -1, &codec, 0);
  if (stream < 0 || codec == nullptr) {
    error = "no audio stream in " + path;
    return false;
  }
  std::unique_ptr<AVCodecContext, CodecFreer> decoder(avcodec_alloc_context3(codec));
  if (!decoder || avcodec_parameters_to_context(decoder.get(), format->streams[stream]->codecpar) < 0 ||
      avcodec_open2(decoder.get(), codec, nullptr) < 0) {
    error = "cannot open the decoder for " + path;
    return false;
  }
  AVChannelLayout outLayout;
  av_channel_layout_default(&outLayout, channels);
  SwrContext* rawSwr = nullptr;
  if (swr_alloc_set_opts2(&rawSwr, &outLayout, AV_SAMPLE_FMT_S16, rate, &decoder->ch_layout, decoder->sample_fmt,
                          decoder->sample_rate, 0, nullptr) < 0 ||
      swr_init(rawSwr) < 0) {
    swr_free(&rawSwr);
    error = "cannot resample " + path;
    return false;
  }
  std::unique_ptr<SwrContext, SwrFreer> swr(rawSwr);
  std::unique_ptr<AVPacket, PacketFreer> packet(av_packet_alloc());
  std::unique_ptr<AVFrame, FrameFreer> frame(av_frame_alloc());

  // Takes out every frame the decoder has ready, as one packet may yield several or none. EAGAIN
  // (needs more input) and EOF (fully flushed) are both normal ends.
  auto drain = [&]() -> bool {
    while (true) {
      const int r = avcodec_receive_frame(decoder.get(), frame.get());
      if (r == AVERROR(EAGAIN) || r == AVERROR_EOF) return true;
      if (r < 0) return false;
      const bool ok = convert(swr.get(), frame.get(), channels, pcm);
      av_frame_unref(frame.get());
      if (!ok) return false;
    }
  };
  while (av_read_frame(format.get(), packet.get()) >= 0) {
    if (packet->stream_index == stream) {
      if (avcodec_send_packet(decoder.get(), packet.get()) < 0 || !drain()) {
        av_packet_unref(packet.get());
        error = "decoding failed in " + path;
        return false;
      }
    }
    av_packet_unref(packet.get());
  }
  // A null packet makes the decoder release its delayed frames. They must be drained before the
  // resampler is flushed, since they still pass through it.
  avcodec_send_packet(decoder.get(), nullptr);
  if (!drain() || !convert(swr.get(), nullptr, channels, pcm)) {
    error = "decoding failed in " + path;
    return false;
  }
  if (pcm.empty()) {
    error = "no samples in " + path;
    return false;
  }
  return true;
}

}  // namespace stage
