#pragma once

#include <cstdint>
#include <string>
#include <vector>

/// Building blocks of the sound generator: oscillators, envelopes, noise, filters, mixing and
/// mastering on mono float buffers at one sample rate. Everything is deterministic: noise comes
/// from a seeded generator of our own, never from the platform.
namespace synth {

constexpr int kRate = 32000;

using Buffer = std::vector<float>;

/// Samples in a duration (rounded).
std::size_t samples(double seconds);
/// Frequency of a MIDI note number (69 = A4 = 440 Hz).
double hz(double midiNote);

/// A small xorshift generator; the same seed gives the same sounds everywhere.
class Rng {
 public:
  explicit Rng(std::uint64_t seed);
  /// Uniform in [0, 1).
  double uniform();
  /// Uniform in [-1, 1).
  double bipolar() { return uniform() * 2 - 1; }
  /// Uniform in [lo, hi).
  double range(double lo, double hi) { return lo + (hi - lo) * uniform(); }

 private:
  std::uint64_t state_;
};

/// Attack, decay, sustain level and release, in seconds; the note is held for its length, then
/// released. With no sustain the envelope is percussive: it ends after attack and decay, however
/// long the note is held.
struct Adsr {
  double attack = 0.005;
  double decay = 0.1;
  double sustain = 0.7;
  double release = 0.1;
  /// The level at time t of a note held for `held` seconds.
  double at(double t, double held) const;
  /// Length of the note with its release.
  double total(double held) const { return sustain <= 0 ? attack + decay : held + release; }
};

enum class Wave { Sine, Triangle, Square, Saw, Pulse };

/// A tone's settings beyond its wave and length.
struct ToneSpec {
  double freq = 440;
  double glideTo = 0;    ///< end frequency of an exponential glide (0: none)
  double glideTime = 0;  ///< seconds the glide takes (0: the whole note)
  double vibratoHz = 0;
  double vibratoDepth = 0;  ///< semitones
  double vibratoDelay = 0;  ///< seconds before the vibrato sets in
  Adsr env;
};

/// A band-limited oscillator note (PolyBLEP for the square, saw and pulse).
Buffer tone(Wave wave, const ToneSpec& spec, double held);
/// A struck bell by frequency modulation: modulator at ratio × freq, index decaying with the tone.
Buffer bell(double freq, double seconds, double ratio = 3.5, double index = 4, double decay = 0.6);
/// A plucked string (Karplus-Strong), `brightness` 0..1.
Buffer pluck(double freq, double seconds, Rng& rng, double brightness = 0.5);
/// White noise shaped by an envelope.
Buffer noise(double held, const Adsr& env, Rng& rng);
/// An exponentially decaying envelope applied in place (time constant in seconds).
void decay(Buffer& b, double tau);

/// State-variable filters in place; the cutoff moves exponentially from `from` to `to` Hz.
void lowpass(Buffer& b, double from, double to = 0, double q = 0.7);
void highpass(Buffer& b, double from, double to = 0, double q = 0.7);
void bandpass(Buffer& b, double from, double to = 0, double q = 2);

/// Adds `what` into `into` at a time in seconds, scaled by gain; `into` grows as needed.
void mix(Buffer& into, const Buffer& what, double at, double gain = 1);
/// The same, wrapping past the end back to the start (loops keep their tails).
void mixWrapped(Buffer& into, const Buffer& what, double at, double gain = 1);
/// A feedback echo in place; the buffer grows by the tail.
void echo(Buffer& b, double delay, double feedback, double wet, int repeats = 4);
/// A small room (Schroeder combs and all-passes); `wrap` treats the buffer as a loop.
void reverb(Buffer& b, double wet, double size = 1, bool wrap = false);
/// Multiplies in place by a gain.
void gain(Buffer& b, double g);

/// Fades the first `in` and the last `out` seconds in and out linearly.
void fadeEdges(Buffer& b, double in, double out);
/// Final shaping: no DC, short fades at the edges (unless the clip loops by itself), peak at
/// `peakDb` dBFS.
void master(Buffer& b, double peakDb, bool seamlessLoop);
/// Writes 16-bit mono PCM; false when the file cannot be written.
bool writeWav(const std::string& path, const Buffer& b);

}  // namespace synth
