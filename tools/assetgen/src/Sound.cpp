#include "Sound.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <deque>
#include <fstream>
#include <stdexcept>

#include "Draw.h"

namespace assetgen {

namespace {

double noteHz(int semitonesFromA4) { return 440.0 * std::pow(2.0, semitonesFromA4 / 12.0); }

// Adds a soft plucked note (sine plus a little octave, fast attack, exponential decay) into the buffer.
void addNote(std::vector<float>& out, double start, double len, double hz, double amp, double bright = 0.3) {
  std::size_t s0 = static_cast<std::size_t>(start * kSampleRate);
  std::size_t n = static_cast<std::size_t>(len * kSampleRate);
  for (std::size_t i = 0; i < n && s0 + i < out.size(); ++i) {
    double t = double(i) / kSampleRate;
    double env = std::min(1.0, t / 0.01) * std::exp(-3.0 * t / len) * std::min(1.0, (len - t) / 0.02);
    double ph = 2 * kPi * hz * t;
    out[s0 + i] += static_cast<float>(amp * env * (std::sin(ph) + bright * std::sin(2 * ph) + 0.1 * std::sin(3 * ph)));
  }
}

std::vector<float> tune(double seconds) {
  // C G Am F, two bars each at 120 bpm; melody over bass and off-beat chords. Every note ends inside the
  // loop and the buffer starts and ends in silence, so it loops without a click.
  const double beat = 0.5;
  const int bars = static_cast<int>(seconds / (4 * beat));
  std::vector<float> out(static_cast<std::size_t>(bars * 4 * beat * kSampleRate), 0.0f);
  const int roots[] = {-9, -2, 0, -4};  // C4 G4 A4 F4 relative to A4
  const int chordThird[] = {4, 4, 3, 4};
  const int melody[4][8] = {
      {3, 7, 10, 7, 8, 7, 3, 5}, {10, 14, 10, 5, 7, 5, 2, 5}, {12, 10, 7, 3, 7, 8, 7, 3}, {8, 7, 5, 3, 5, 3, 0, 2}};
  for (int bar = 0; bar < bars; ++bar) {
    int chord = (bar / 2) % 4;
    double t0 = bar * 4 * beat;
    int root = roots[chord];
    for (int b = 0; b < 4; ++b) {
      addNote(out, t0 + b * beat, beat * 0.95, noteHz(root - 24), 0.22, 0.1);
      if (b % 2 == 1) {
        addNote(out, t0 + b * beat + beat / 2, beat * 0.45, noteHz(root), 0.07);
        addNote(out, t0 + b * beat + beat / 2, beat * 0.45, noteHz(root + chordThird[chord]), 0.07);
        addNote(out, t0 + b * beat + beat / 2, beat * 0.45, noteHz(root + 7), 0.07);
      }
    }
    const int* m = melody[(bar + (bar / 8)) % 4];
    for (int k = 0; k < 8; ++k) {
      if (bar % 2 == 1 && k >= 6) continue;  // a breath at the end of each phrase
      addNote(out, t0 + k * beat / 2, beat * 0.48, noteHz(-9 + m[k] + 12), 0.16, 0.4);
    }
  }
  return out;
}

std::vector<float> bubbles(double seconds, Rand& rnd) {
  std::vector<float> out(static_cast<std::size_t>(seconds * kSampleRate), 0.0f);
  for (int k = 0; k < static_cast<int>(seconds * 14); ++k) {
    double start = rnd.uniform(0, seconds - 0.08);
    double f0 = rnd.uniform(500, 1400), len = rnd.uniform(0.03, 0.07);
    std::size_t s0 = static_cast<std::size_t>(start * kSampleRate);
    for (std::size_t i = 0; i < static_cast<std::size_t>(len * kSampleRate); ++i) {
      double t = double(i) / kSampleRate;
      double f = f0 * (1 + 3 * t / len);  // a bubble's pitch rises as it pops
      out[s0 + i] += static_cast<float>(0.25 * std::sin(2 * kPi * f * t) * std::sin(kPi * t / len));
    }
  }
  return out;
}

// Low-passed noise: water and air.
std::vector<float> noise(double seconds, Rand& rnd, double smooth, double amp) {
  std::vector<float> out(static_cast<std::size_t>(seconds * kSampleRate));
  double y = 0, y2 = 0;
  for (std::size_t i = 0; i < out.size(); ++i) {
    double x = rnd.uniform(-1, 1);
    y += smooth * (x - y);
    y2 += smooth * (y - y2);
    out[i] = static_cast<float>(amp * (y2 * 2 + x * 0.08));
  }
  return out;
}

std::vector<float> dryer(double seconds, Rand& rnd) {
  // the blown air is a bright hiss over the motor's hum, bright like the other effects, so the set matches
  auto out = noise(seconds, rnd, 0.6, 0.4);
  for (std::size_t i = 0; i < out.size(); ++i) {
    double t = double(i) / kSampleRate;
    out[i] += static_cast<float>(0.18 * std::sin(2 * kPi * 120 * t) + 0.08 * std::sin(2 * kPi * 240 * t) +
                                 0.04 * std::sin(2 * kPi * 360 * t));
  }
  return out;
}

std::vector<float> shower(double seconds, Rand& rnd) {
  auto out = noise(seconds, rnd, 0.35, 0.45);
  for (int k = 0; k < static_cast<int>(seconds * 30); ++k) {
    // single drops splashing
    std::size_t s0 = static_cast<std::size_t>(rnd.uniform(0, seconds - 0.02) * kSampleRate);
    double f = rnd.uniform(1500, 3500);
    for (std::size_t i = 0; i < 600 && s0 + i < out.size(); ++i)
      out[s0 + i] +=
          static_cast<float>(0.12 * std::sin(2 * kPi * f * double(i) / kSampleRate) * std::exp(-double(i) / 120.0));
  }
  return out;
}

std::vector<float> snip(double seconds, Rand& rnd) {
  std::vector<float> out(static_cast<std::size_t>(seconds * kSampleRate), 0.0f);
  for (double t0 = 0.05; t0 < seconds - 0.1; t0 += 0.33) {
    std::size_t s0 = static_cast<std::size_t>(t0 * kSampleRate);
    for (std::size_t i = 0; i < 4000 && s0 + i < out.size(); ++i) {
      double t = double(i) / kSampleRate;
      double ring = std::sin(2 * kPi * 4200 * t) * 0.5 + std::sin(2 * kPi * 6100 * t) * 0.3;
      out[s0 + i] += static_cast<float>((rnd.uniform(-0.6, 0.6) + ring) * std::exp(-t * 60) * 0.6);
    }
  }
  return out;
}

std::vector<float> click(Rand& rnd) {
  std::vector<float> out(static_cast<std::size_t>(0.2 * kSampleRate), 0.0f);
  for (std::size_t i = 0; i < out.size(); ++i) {
    double t = double(i) / kSampleRate;
    out[i] = static_cast<float>((rnd.uniform(-1, 1) * 0.5 + std::sin(2 * kPi * 2500 * t)) * std::exp(-t * 45) * 0.7);
  }
  return out;
}

std::vector<float> blip() {
  std::vector<float> out(static_cast<std::size_t>(0.14 * kSampleRate), 0.0f);
  double ph = 0;
  for (std::size_t i = 0; i < out.size(); ++i) {
    double t = double(i) / kSampleRate;
    double f = 600 + 900 * t / 0.14;
    ph += 2 * kPi * f / kSampleRate;
    out[i] = static_cast<float>(0.5 * std::sin(ph) * std::sin(kPi * t / 0.14));
  }
  return out;
}

// Fades both ends so a looping effect starts and ends at zero.
void softEnds(std::vector<float>& s, double seconds) {
  std::size_t n = std::min(s.size() / 2, static_cast<std::size_t>(seconds * kSampleRate));
  for (std::size_t i = 0; i < n; ++i) {
    float g = static_cast<float>(double(i) / double(n));
    s[i] *= g;
    s[s.size() - 1 - i] *= g;
  }
}

// The mix of the whole set: the looping effects at one loudness, the music under them, the short cues peaking
// at the ceiling. The ceiling (true peak, dBFS) sits under the -1 dBFS the decoded files may reach, because the
// lossy encoders overshoot.
constexpr double kLoopLufs = -18;
constexpr double kMusicLufs = -24;
constexpr double kCeilingDb = -3;

double fromDb(double db) { return std::pow(10.0, db / 20.0); }

// A second-order filter section in direct form I.
struct Biquad {
  double b0, b1, b2, a1, a2;
  double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
  double operator()(double x) {
    double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
    x2 = x1;
    x1 = x;
    y2 = y1;
    y1 = y;
    return y;
  }
};

// Integrated loudness in LUFS: K-weighting (a +4 dB shelf above about 1.7 kHz, a high-pass at 38 Hz), mean square
// over 400 ms blocks every 100 ms, blocks under -70 LUFS dropped, then blocks 10 LU under the rest dropped.
double loudness(const std::vector<float>& s) {
  const double shelfK = std::tan(kPi * 1681.974450955533 / kSampleRate), shelfQ = 0.7071752369554196;
  const double vh = std::pow(10.0, 3.999843853973347 / 20), vb = std::pow(vh, 0.4996667741545416);
  const double shelfA0 = 1 + shelfK / shelfQ + shelfK * shelfK;
  Biquad shelf{(vh + vb * shelfK / shelfQ + shelfK * shelfK) / shelfA0, 2 * (shelfK * shelfK - vh) / shelfA0,
               (vh - vb * shelfK / shelfQ + shelfK * shelfK) / shelfA0, 2 * (shelfK * shelfK - 1) / shelfA0,
               (1 - shelfK / shelfQ + shelfK * shelfK) / shelfA0};
  const double passK = std::tan(kPi * 38.13547087602444 / kSampleRate), passQ = 0.5003270373238773;
  const double passA0 = 1 + passK / passQ + passK * passK;
  Biquad pass{1, -2, 1, 2 * (passK * passK - 1) / passA0, (1 - passK / passQ + passK * passK) / passA0};
  std::vector<double> weighted(s.size());
  for (std::size_t i = 0; i < s.size(); ++i) weighted[i] = pass(shelf(s[i]));

  const std::size_t block = kSampleRate * 4 / 10, step = kSampleRate / 10;
  std::vector<double> power;
  for (std::size_t at = 0; at + block <= weighted.size(); at += step) {
    double sum = 0;
    for (std::size_t i = at; i < at + block; ++i) sum += weighted[i] * weighted[i];
    power.push_back(sum / block);
  }
  auto lufs = [](double p) { return -0.691 + 10 * std::log10(p); };
  auto gatedMean = [&](double gate) {
    double sum = 0;
    int n = 0;
    for (double p : power)
      if (p > 0 && lufs(p) > gate) sum += p, ++n;
    return n ? sum / n : 0.0;
  };
  double ungated = gatedMean(-70);
  if (ungated <= 0) return -HUGE_VAL;
  return lufs(gatedMean(lufs(ungated) - 10));
}

void scale(std::vector<float>& s, double gain) {
  for (float& v : s) v = static_cast<float>(double(v) * gain);
}

// The highest level of the sound's waveform between each sample and the next, found at three points between
// them by windowed-sinc interpolation: the peak a player's converter outputs, above the samples themselves.
std::vector<double> truePeaks(const std::vector<float>& s) {
  constexpr int kTaps = 12, kSteps = 4;
  double weight[kSteps][2 * kTaps];
  for (int k = 1; k < kSteps; ++k) {
    for (int j = 0; j < 2 * kTaps; ++j) {
      double x = (j - kTaps + 1) - double(k) / kSteps;  // from the point to sample i + j - kTaps + 1
      double hann = 0.5 + 0.5 * std::cos(kPi * x / kTaps);
      weight[k][j] = hann * std::sin(kPi * x) / (kPi * x);
    }
  }
  const std::ptrdiff_t n = static_cast<std::ptrdiff_t>(s.size());
  std::vector<double> out(s.size());
  for (std::size_t i = 0; i < s.size(); ++i) {
    double top = std::fabs(s[i]);
    for (int k = 1; k < kSteps; ++k) {
      double v = 0;
      for (int j = 0; j < 2 * kTaps; ++j) {
        std::ptrdiff_t at = static_cast<std::ptrdiff_t>(i) + j - kTaps + 1;
        if (at >= 0 && at < n) v += weight[k][j] * double(s[static_cast<std::size_t>(at)]);
      }
      top = std::max(top, std::fabs(v));
    }
    out[i] = top;
  }
  return out;
}

// Holds the true peak under the ceiling with a smooth gain: the gain each sample needs, its minimum over the
// 10 ms either side, then averaged over 5 ms either side. Every average is of minima that include the needs
// of the sample and its neighbours, so nothing passes the ceiling, and the gain never steps, so it adds no click.
void limit(std::vector<float>& s, double ceiling) {
  const std::size_t n = s.size();
  const std::size_t hold = kSampleRate / 100, smooth = hold / 2;
  std::vector<double> need = truePeaks(s), held(n);
  for (double& v : need) v = std::min(1.0, ceiling / std::max(1e-9, v));
  std::deque<std::size_t> window;  // indices of rising need: the front is the window's minimum
  for (std::size_t i = 0, next = 0; i < n; ++i) {
    for (; next < n && next <= i + hold; ++next) {
      while (!window.empty() && need[window.back()] >= need[next]) window.pop_back();
      window.push_back(next);
    }
    while (window.front() + hold < i) window.pop_front();
    held[i] = need[window.front()];
  }
  std::vector<double> sum(n + 1, 0.0);
  for (std::size_t i = 0; i < n; ++i) sum[i + 1] = sum[i] + held[i];
  for (std::size_t i = 0; i < n; ++i) {
    std::size_t lo = i > smooth ? i - smooth : 0, hi = std::min(n, i + smooth + 1);
    s[i] = static_cast<float>(double(s[i]) * std::min(1.0, (sum[hi] - sum[lo]) / double(hi - lo)));
  }
}

// Brings a sound to its loudness under the ceiling; limiting takes a little loudness off, so the gain is
// found again on the limited sound until it settles.
void levelTo(std::vector<float>& s, double lufs) {
  for (int pass = 0; pass < 8; ++pass) {
    double off = lufs - loudness(s);
    if (!std::isfinite(off) || std::fabs(off) < 0.05) break;  // settled, or too short or silent to measure
    scale(s, fromDb(off));
    limit(s, fromDb(kCeilingDb));
  }
  limit(s, fromDb(kCeilingDb));
}

enum class Role { Loop, Music, Cue };

struct Recipe {
  const char* name;
  Role role;
  std::vector<float> (*make)(double seconds, Rand& rnd);
};

const Recipe kRecipes[] = {
    {"tune", Role::Music, [](double seconds, Rand&) { return tune(seconds); }},
    {"bubbles", Role::Loop, bubbles},
    {"shower", Role::Loop, shower},
    {"dryer", Role::Loop, dryer},
    {"scissor", Role::Loop, snip},
    {"nailclick", Role::Cue, [](double, Rand& rnd) { return click(rnd); }},
    {"blip", Role::Cue, [](double, Rand&) { return blip(); }},
};

void writeWav(const std::vector<float>& samples, const std::string& path) {
  std::ofstream f(path, std::ios::binary);
  auto u32 = [&](std::uint32_t v) { f.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&](std::uint16_t v) { f.write(reinterpret_cast<const char*>(&v), 2); };
  const std::uint32_t bytes = static_cast<std::uint32_t>(samples.size() * 2);
  f.write("RIFF", 4);
  u32(36 + bytes);
  f.write("WAVEfmt ", 8);
  u32(16);
  u16(1);
  u16(1);
  u32(kSampleRate);
  u32(kSampleRate * 2);
  u16(2);
  u16(16);
  f.write("data", 4);
  u32(bytes);
  for (float s : samples) {
    double c = std::max(-1.0, std::min(1.0, double(s)));
    u16(static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(c * 32767))));
  }
  if (!f) throw std::runtime_error("cannot write " + path);
}

int run(const std::vector<std::string>& args) {
  std::vector<char*> argv;
  for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  pid_t pid = fork();
  if (pid < 0) return -1;
  if (pid == 0) {
    execvp(argv[0], argv.data());
    _exit(127);
  }
  int status = 0;
  if (waitpid(pid, &status, 0) < 0) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

bool endsWith(const std::string& s, const std::string& tail) {
  return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

}  // namespace

std::vector<float> synthesise(const Asset& a) {
  for (const Recipe& r : kRecipes) {
    if (a.recipe != r.name) continue;
    Rand rnd(a.name);
    std::vector<float> s = r.make(a.params.num("seconds", 1), rnd);
    switch (r.role) {
      case Role::Loop:
        softEnds(s, 0.02);
        levelTo(s, kLoopLufs);
        break;
      case Role::Music:
        levelTo(s, kMusicLufs);
        break;
      case Role::Cue:
        if (auto p = truePeaks(s); !p.empty()) scale(s, fromDb(kCeilingDb) / *std::max_element(p.begin(), p.end()));
        break;
    }
    return s;
  }
  throw std::runtime_error("unknown sound recipe '" + a.recipe + "'");
}

void encodeSound(const std::vector<float>& samples, const std::string& outPath) {
  const std::string wav = outPath + ".tmp.wav";
  const bool aac = endsWith(outPath, ".m4a");
  const std::string tmpOut = outPath + (aac ? ".tmp.m4a" : ".tmp.mp3");
  writeWav(samples, wav);
  std::vector<std::string> args = {"ffmpeg",    "-nostdin", "-loglevel",     "error",    "-y",
                                   "-i",        wav,        "-map_metadata", "-1",       "-fflags",
                                   "+bitexact", "-flags:a", "+bitexact",     "-threads", "1"};
  if (aac) {
    for (const char* s : {"-c:a", "aac", "-b:a", "96k", "-f", "ipod"}) args.push_back(s);
  } else {
    for (const char* s : {"-c:a", "libmp3lame", "-b:a", "128k", "-id3v2_version", "0", "-write_xing", "0", "-f", "mp3"})
      args.push_back(s);
  }
  args.push_back(tmpOut);
  int rc = run(args);
  std::remove(wav.c_str());
  if (rc != 0) {
    std::remove(tmpOut.c_str());
    throw std::runtime_error("ffmpeg failed (" + std::to_string(rc) + ") for " + outPath);
  }
  if (std::rename(tmpOut.c_str(), outPath.c_str()) != 0) throw std::runtime_error("cannot rename to " + outPath);
}

}  // namespace assetgen
