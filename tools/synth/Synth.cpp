/*
 * Generates notes as float buffers, then filters, mixes, masters and writes them as WAV. The
 * generators size their buffer from a duration and fill it sample by sample; the effects change a
 * buffer in place, and some lengthen it. Nothing is kept between calls except the state of an Rng,
 * which the caller owns, so the order of draws from one Rng decides the noise. Levels may pass 1.0
 * while sounds are being added up; master() sets the final peak and has to come before writeWav(),
 * which clips.
 */
#include "Synth.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>

namespace synth {
namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;

// Smooths a jump of the waveform at the phase wrap. `t` is the phase in [0, 1) and `dt` the phase
// step of one sample. The result rises from -1 to 0 in the step after the wrap and from 0 to 1 in
// the step before it, and is 0 elsewhere. With dt 0.01 and t 0.005 it is 0.5 + 0.5 - 0.25 - 1 =
// -0.25.
double polyBlep(double t, double dt) {
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1;
  }
  if (t > 1 - dt) {
    t = (t - 1) / dt;
    return t * t + t + t + 1;
  }
  return 0;
}

double waveAt(Wave wave, double phase, double dt) {
  switch (wave) {
    case Wave::Sine:
      return std::sin(kTwoPi * phase);
    case Wave::Triangle:
      // Starts at 1, reaches -1 at half the cycle and returns. It has corners but no jumps, so it
      // goes without the correction.
      return 4 * std::abs(phase - 0.5) - 1;
    case Wave::Saw:
      return 2 * phase - 1 - polyBlep(phase, dt);
    case Wave::Square:
      // There are two jumps a cycle, up at 0 and down at 0.5. Shifting the phase by half a cycle
      // brings the second one to the wrap, where polyBlep() acts, and the minus sign turns it
      // downward.
      return (phase < 0.5 ? 1 : -1) + polyBlep(phase, dt) - polyBlep(std::fmod(phase + 0.5, 1.0), dt);
    case Wave::Pulse:
      // High for a quarter of the cycle, so the falling edge at 0.25 needs a shift of 0.75 to land
      // on the wrap. The wave averages -0.5, not 0.
      return (phase < 0.25 ? 1 : -1) + polyBlep(phase, dt) - polyBlep(std::fmod(phase + 0.75, 1.0), dt);
  }
  return 0;
}

double frequencyAt(const ToneSpec& s, double t, double length) {
  double f = s.freq;
  if (s.glideTo > 0 && length > 0) {
    const double span = s.glideTime > 0 ? s.glideTime : length;
    // Equal times give equal pitch intervals: from 400 to 100 Hz the halfway point is 200 Hz, not
    // 250. The min() holds the end frequency once the glide is over.
    f *= std::pow(s.glideTo / s.freq, std::min(t / span, 1.0));
  }
  if (s.vibratoDepth > 0 && t > s.vibratoDelay) {
    // The depth grows over 0.1 s and the sine starts at zero when the delay ends, so the pitch
    // does not jump as the vibrato sets in.
    const double fadeIn = std::min((t - s.vibratoDelay) / 0.1, 1.0);
    f *= std::pow(2.0, fadeIn * s.vibratoDepth / 12 * std::sin(kTwoPi * s.vibratoHz * (t - s.vibratoDelay)));
  }
  return f;
}

// Topology-preserving state-variable filter; mode 0 low, 1 band, 2 high pass.
void svf(Buffer& b, double from, double to, double q, int mode) {
  // A missing end frequency means a fixed cutoff. `from` has to be positive, since the sweep
  // divides by it.
  if (to <= 0) to = from;
  double ic1 = 0, ic2 = 0;
  const double k = 1 / q;
  const double n = std::max<double>(1, b.size() - 1);
  for (std::size_t i = 0; i < b.size(); ++i) {
    // The cutoff stops at 0.45 of the rate, 14400 Hz, because the tangent below grows without
    // bound towards half the rate.
    const double fc = std::min(from * std::pow(to / from, i / n), kRate * 0.45);
    const double g = std::tan(std::numbers::pi * fc / kRate);
    const double a1 = 1 / (1 + g * (g + k)), a2 = g * a1, a3 = g * a2;
    const double x = b[i];
    const double v3 = x - ic2;
    const double v1 = a1 * ic1 + a2 * v3;
    const double v2 = ic2 + a2 * ic1 + a3 * v3;
    // The two integrator states carry over to the next sample. They are updated after v1 and v2,
    // which need the old values.
    ic1 = 2 * v1 - ic1;
    ic2 = 2 * v2 - ic2;
    b[i] = static_cast<float>(mode == 0 ? v2 : mode == 1 ? v1 : x - k * v1 - v2);
  }
}

// Reads between samples by linear interpolation: position 2.25 gives 0.75 of sample 2 and 0.25 of
// sample 3. Positions outside the buffer read as 0, and the last sample is returned as it is.
double sampleAt(const Buffer& b, double pos) {
  if (pos < 0) return 0;
  const auto i = static_cast<std::size_t>(pos);
  if (i + 1 >= b.size()) return i < b.size() ? b[i] : 0;
  const double f = pos - i;
  return b[i] * (1 - f) + b[i + 1] * f;
}

// A damped feedback comb of the room, added into `out`.
void combInto(const Buffer& in, Buffer& out, std::size_t delay, double feedback, double damp) {
  Buffer line(delay, 0.0f);
  double low = 0;
  std::size_t pos = 0;
  for (std::size_t i = 0; i < in.size(); ++i) {
    const double y = line[pos];
    // The low-pass sits inside the feedback path, so high frequencies lose more on each pass and
    // the tail grows duller as it fades.
    low = y * (1 - damp) + low * damp;
    line[pos] = static_cast<float>(in[i] + low * feedback);
    pos = (pos + 1) % delay;
    out[i] += static_cast<float>(y);
  }
}

// Smears the sound in time while leaving the level of each frequency alone. The line stores the
// input plus part of the output. `delay` must be at least 1, as in combInto(), because the
// position wraps by modulo.
void allpass(Buffer& b, std::size_t delay, double g) {
  Buffer line(delay, 0.0f);
  std::size_t pos = 0;
  for (float& x : b) {
    const double d = line[pos];
    const double y = -g * x + d;
    line[pos] = static_cast<float>(x + g * y);
    pos = (pos + 1) % delay;
    x = static_cast<float>(y);
  }
}

// Four parallel combs build the tail and two all-passes in a row thicken it. The delays are
// counted in samples at 44100 Hz and rescaled: 1116 becomes 809 samples at size 1. `size`
// stretches the combs but not the all-passes. The result is as long as the input, so a caller who
// wants the tail must pad first.
Buffer room(const Buffer& in, double size) {
  static const int kCombs[] = {1116, 1188, 1277, 1356};
  Buffer out(in.size(), 0.0f);
  for (int c : kCombs)
    combInto(in, out, static_cast<std::size_t>(c * size * kRate / 44100.0), 0.8, 0.3);
  allpass(out, static_cast<std::size_t>(556 * kRate / 44100.0), 0.5);
  allpass(out, static_cast<std::size_t>(225 * kRate / 44100.0), 0.5);
  gain(out, 0.25);
  return out;
}

}  // namespace

std::size_t samples(double seconds) {
  return static_cast<std::size_t>(std::max(0.0, seconds) * kRate + 0.5);
}

double hz(double midiNote) {
  return 440.0 * std::pow(2.0, (midiNote - 69) / 12);
}

Rng::Rng(std::uint64_t seed) : state_(seed * 2654435761u + 0x9E3779B97F4A7C15ull) {
  // Xorshift never leaves a state of zero and would return 0 forever.
  if (state_ == 0) state_ = 1;
}

double Rng::uniform() {
  state_ ^= state_ << 13;
  state_ ^= state_ >> 7;
  state_ ^= state_ << 17;
  // Keeps the top 53 bits, as many as a double holds exactly, and divides by 2 to the 53rd, so 1.0
  // itself cannot come out.
  return (state_ >> 11) * (1.0 / 9007199254740992.0);
}

double Adsr::at(double t, double held) const {
  auto hold = [&](double u) {
    if (u < attack) return attack > 0 ? u / attack : 1.0;
    if (u < attack + decay) return 1 - (1 - sustain) * (u - attack) / decay;
    return sustain;
  };
  // Percussive notes ignore `held`; past attack and decay, hold() returns the sustain level, which
  // the max() keeps from going below 0.
  if (sustain <= 0) return std::max(0.0, hold(t));
  if (t < held) return hold(t);
  if (release <= 0 || t >= held + release) return 0;
  // The release starts from the level reached at that moment, not from the sustain level, so a
  // note let go early does not jump. With attack 0.1, held 0.05 and release 0.1, the level at 0.1
  // s is 0.5 * 0.5 = 0.25.
  return hold(held) * (1 - (t - held) / release);
}

Buffer tone(Wave wave, const ToneSpec& spec, double held) {
  const double length = spec.env.total(held);
  Buffer b(samples(length));
  double phase = 0;
  for (std::size_t i = 0; i < b.size(); ++i) {
    const double t = double(i) / kRate;
    const double dt = frequencyAt(spec, t, length) / kRate;
    b[i] = static_cast<float>(waveAt(wave, phase, dt) * spec.env.at(t, held));
    // The phase is summed step by step, not computed from frequency times time, so a glide or
    // vibrato bends the wave without breaks. The fmod() keeps it in [0, 1), as polyBlep()
    // requires.
    phase = std::fmod(phase + dt, 1.0);
  }
  return b;
}

Buffer bell(double freq, double seconds, double ratio, double index, double decayTime) {
  Buffer b(samples(seconds));
  for (std::size_t i = 0; i < b.size(); ++i) {
    const double t = double(i) / kRate;
    // The modulation dies away in 0.4 of the tone's decay time, so the strike is rich in overtones
    // and the ring is left nearly pure.
    const double mod = index * std::exp(-t / (decayTime * 0.4)) * std::sin(kTwoPi * freq * ratio * t);
    const double amp = std::min(t / 0.002, 1.0) * std::exp(-t / decayTime);
    b[i] = static_cast<float>(amp * std::sin(kTwoPi * freq * t + mod));
  }
  // The exponential never reaches zero, so the last 30 ms are faded to end without a step.
  fadeEdges(b, 0, 0.03);
  return b;
}

Buffer pluck(double freq, double seconds, Rng& rng, double brightness) {
  Buffer b(samples(seconds));
  // The averaging filter adds half a sample to the loop.
  const double period = double(kRate) / freq - 0.5;
  // The loss for one trip round the string, chosen so that the level falls to a thousandth over
  // `seconds`. At 200 Hz and 1 s that is 0.966 a period.
  const double loss = std::pow(0.001, 1.0 / (freq * std::max(seconds, 0.05)));
  double low = 0;
  for (std::size_t i = 0; i < b.size(); ++i) {
    // The first period is filled with smoothed noise, the pluck itself. At brightness 1 the factor
    // is 1 and the noise stays raw.
    if (i < static_cast<std::size_t>(period)) {
      low += (rng.bipolar() - low) * (0.2 + 0.8 * brightness);
      b[i] = static_cast<float>(low);
    } else {
      b[i] = static_cast<float>(loss * 0.5 * (sampleAt(b, i - period) + sampleAt(b, i - period - 1)));
    }
  }
  return b;
}

Buffer noise(double held, const Adsr& env, Rng& rng) {
  Buffer b(samples(env.total(held)));
  for (std::size_t i = 0; i < b.size(); ++i)
    b[i] = static_cast<float>(rng.bipolar() * env.at(double(i) / kRate, held));
  return b;
}

void decay(Buffer& b, double tau) {
  for (std::size_t i = 0; i < b.size(); ++i)
    b[i] *= static_cast<float>(std::exp(-double(i) / kRate / tau));
}

void lowpass(Buffer& b, double from, double to, double q) {
  svf(b, from, to, q, 0);
}
void bandpass(Buffer& b, double from, double to, double q) {
  svf(b, from, to, q, 1);
}
void highpass(Buffer& b, double from, double to, double q) {
  svf(b, from, to, q, 2);
}

// `into` and `what` have to be different buffers, since the resize changes `into` while `what` is
// still to be read.
void mix(Buffer& into, const Buffer& what, double at, double g) {
  const std::size_t start = samples(at);
  if (into.size() < start + what.size()) into.resize(start + what.size(), 0.0f);
  for (std::size_t i = 0; i < what.size(); ++i)
    into[start + i] += static_cast<float>(what[i] * g);
}

void mixWrapped(Buffer& into, const Buffer& what, double at, double g) {
  // The length of the loop stays as given, so the buffer must be sized beforehand; an empty one
  // would also mean a modulo by zero.
  if (into.empty()) return;
  const std::size_t start = samples(at);
  for (std::size_t i = 0; i < what.size(); ++i)
    into[(start + i) % into.size()] += static_cast<float>(what[i] * g);
}

void echo(Buffer& b, double delay, double feedback, double wet, int repeats) {
  // The repeats come from a copy because mix() changes and lengthens `b`. With wet 0.5 and
  // feedback 0.4 they enter at 0.5, 0.2, 0.08 and 0.032.
  const Buffer dry = b;
  double level = wet;
  for (int i = 1; i <= repeats; ++i, level *= feedback)
    mix(b, dry, delay * i, level);
}

void reverb(Buffer& b, double wet, double size, bool wrap) {
  if (wrap) {
    // Two turns of the loop; the second holds the tails of the first, as a loop would.
    Buffer twice(b);
    twice.insert(twice.end(), b.begin(), b.end());
    const Buffer r = room(twice, size);
    for (std::size_t i = 0; i < b.size(); ++i)
      b[i] += static_cast<float>(wet * r[b.size() + i]);
    return;
  }
  // Silence is added first to give the tail somewhere to ring.
  b.resize(b.size() + samples(0.9 * size), 0.0f);
  const Buffer r = room(b, size);
  for (std::size_t i = 0; i < b.size(); ++i)
    b[i] += static_cast<float>(wet * r[i]);
}

void gain(Buffer& b, double g) {
  for (float& x : b)
    x = static_cast<float>(x * g);
}

void fadeEdges(Buffer& b, double in, double out) {
  // Limits each fade to the clip's length. A zero-length fade skips its loop, so nothing is
  // divided by zero.
  const std::size_t first = std::min(samples(in), b.size()), last = std::min(samples(out), b.size());
  for (std::size_t i = 0; i < first; ++i)
    b[i] *= float(i) / first;
  for (std::size_t i = 0; i < last; ++i)
    b[b.size() - 1 - i] *= float(i) / last;
}

void master(Buffer& b, double peakDb, bool seamlessLoop) {
  if (b.empty()) return;
  double mean = 0;
  for (float x : b)
    mean += x;
  mean /= b.size();
  for (float& x : b)
    x = static_cast<float>(x - mean);
  if (!seamlessLoop) {
    // Trailing near-silence goes; the edges fade so no clip starts or ends on a click.
    double peak = 0;
    for (float x : b)
      peak = std::max(peak, double(std::abs(x)));
    // Cuts the end below 0.5% of the peak but keeps at least 50 ms. A silent clip has peak 0 and
    // is not trimmed. Loops skip this block, as trimming would change their length.
    while (b.size() > samples(0.05) && std::abs(b.back()) < peak * 5e-3)
      b.pop_back();
    fadeEdges(b, 0.002, 0.02);
    // The fades moved the mean a little: take it out again under a window that keeps the
    // edges at zero.
    double m = 0, w = 0;
    // `m` sums the samples and `w` the sine window. Subtracting m / w times the window removes
    // exactly `m` in total, and nothing at the first sample.
    for (std::size_t i = 0; i < b.size(); ++i) {
      m += b[i];
      w += std::sin(std::numbers::pi * i / b.size());
    }
    for (std::size_t i = 0; i < b.size(); ++i)
      b[i] -= static_cast<float>(m / w * std::sin(std::numbers::pi * i / b.size()));
  }
  double peak = 0;
  for (float x : b)
    peak = std::max(peak, double(std::abs(x)));
  // Converts decibels to a factor, so -6 gives a peak of about 0.5. Silence is left alone to avoid
  // dividing by zero.
  if (peak > 0) gain(b, std::pow(10.0, peakDb / 20) / peak);
}

bool writeWav(const std::string& path, const Buffer& b) {
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  // Bytes go out in the machine's own order, which agrees with WAV on little-endian machines.
  auto u32 = [&](std::uint32_t v) { std::fwrite(&v, 4, 1, f); };
  auto u16 = [&](std::uint16_t v) { std::fwrite(&v, 2, 1, f); };
  const std::uint32_t data = static_cast<std::uint32_t>(b.size() * 2);
  std::fwrite("RIFF", 1, 4, f);
  // The size leaves out the first 8 bytes of the 44-byte header, hence 36 plus the data.
  u32(36 + data);
  std::fwrite("WAVEfmt ", 1, 8, f);
  u32(16);
  u16(1);
  u16(1);
  u32(kRate);
  u32(kRate * 2);
  u16(2);
  u16(16);
  std::fwrite("data", 1, 4, f);
  u32(data);
  std::vector<std::int16_t> pcm(b.size());
  for (std::size_t i = 0; i < b.size(); ++i)
    pcm[i] = static_cast<std::int16_t>(std::lround(std::clamp(double(b[i]), -1.0, 1.0) * 32767));
  const bool ok = std::fwrite(pcm.data(), 2, pcm.size(), f) == pcm.size();
  // fclose() runs first, so the file is closed even after a short write, and its result counts
  // because buffered data may fail to reach the disk until then.
  return std::fclose(f) == 0 && ok;
}

}  // namespace synth
