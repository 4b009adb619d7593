/*
 * Builds effects from short noise bursts, falling thumps, metallic clangs and hiss beds, layered
 * at hand-set times and levels. An effect that needs randomness seeds its own Rng, so its draws do
 * not depend on which effects were made before it. Filters, gain and reverb act only on what a
 * buffer holds when they are called, so the order of calls shapes the sound. One-shot effects let
 * the buffer grow as layers go in, while the two exact loops start at a fixed length and wrap
 * whatever runs past the end.
 */
#include <cmath>

#include "Effects.h"
#include "Music.h"

namespace synth {
namespace {

/// A burst of filtered noise: band centre (Hz), length, and how sharp the band is.
Buffer burst(Rng& rng, double centre, double seconds, double q = 1.5, double attack = 0.001) {
  // The hold and the sustain level are both 0, so attack and decay alone shape the sound, and
  // `seconds` is the decay time.
  Buffer b = noise(0, {attack, seconds, 0, 0}, rng);
  bandpass(b, centre, 0, q);
  return b;
}

/// A falling sine: a thump from `from` to `to` Hz decaying over `seconds`.
Buffer thump(double from, double to, double seconds) {
  ToneSpec s;
  s.freq = from;
  s.glideTo = to;
  s.glideTime = seconds * 0.6;
  s.env = {0.002, seconds, 0, 0};
  return tone(Wave::Sine, s, 0);
}

/// A struck metal part: inharmonic bell partials at a base frequency.
Buffer clang(double freq, double seconds) {
  Buffer b = bell(freq, seconds, 1.41, 2.5, seconds * 0.4);
  // The upper part sits off the harmonic series and dies sooner: clang(420, 0.8) adds a bell near
  // 1159 Hz that lasts 0.48 s.
  mix(b, bell(freq * 2.76, seconds * 0.6, 1.0, 0.5, seconds * 0.2), 0, 0.4);
  return b;
}

/// A steady bed of band-passed noise whose level wavers at `flutter` Hz.
Buffer hiss(Rng& rng, double seconds, double lo, double hi, double flutter, double depth) {
  Buffer b = noise(seconds, {0.15, 0, 1, 0.25}, rng);
  highpass(b, lo);
  lowpass(b, hi);
  // The factor swings between 1 - depth and 1, so it never boosts or flips the signal while depth
  // stays within 0 to 1: a depth of 0.3 gives 0.7 to 1.
  for (std::size_t i = 0; i < b.size(); ++i)
    b[i] *= static_cast<float>(1 - depth * 0.5 * (1 + std::sin(2 * 3.14159265 * flutter * i / kRate)));
  return b;
}

}  // namespace

Buffer capsuleOut() {
  Rng rng(31);
  Buffer b = burst(rng, 1300, 0.03);
  mix(b, thump(650, 220, 0.12), 0, 0.9);
  mix(b, burst(rng, 2500, 0.02, 3), 0.2, 0.3);
  mix(b, burst(rng, 2500, 0.015, 3), 0.28, 0.15);
  return b;
}

Buffer capsuleGacha() {
  Rng rng(32);
  Buffer b;
  // Each turn is five clicks 0.05 s apart, rising from 1700 to 2300 Hz, then a thud 0.27 s in. The
  // second turn starts at 0.36 s, so its thud falls at 0.63 s.
  for (int turn = 0; turn < 2; ++turn) {
    const double t0 = turn * 0.36;
    for (int i = 0; i < 5; ++i) {
      mix(b, burst(rng, 1700 + 150 * i, 0.018, 4), t0 + i * 0.05, 0.9);
      mix(b, bell(2400 + 100 * i, 0.05, 1.41, 1, 0.02), t0 + i * 0.05, 0.2);
    }
    mix(b, thump(300, 120, 0.08), t0 + 0.27, 0.8);
    mix(b, burst(rng, 600, 0.05, 1), t0 + 0.27, 0.5);
  }
  return b;
}

Buffer chestOpen() {
  Rng rng(33);
  ToneSpec creak;
  creak.freq = 85;
  creak.glideTo = 140;
  creak.vibratoHz = 23;
  creak.vibratoDepth = 1.5;
  creak.env = {0.05, 0.1, 0.8, 0.05};
  Buffer b = tone(Wave::Saw, creak, 0.3);
  bandpass(b, 900, 1300, 3);
  gain(b, 0.8);
  mix(b, burst(rng, 1500, 0.04, 1), 0.36, 0.6);
  const int notes[] = {84, 88, 91, 96};
  for (int i = 0; i < 4; ++i)
    mix(b, bell(hz(notes[i]), 0.6, 3.5, 1.5, 0.2), 0.4 + i * 0.07, 0.45);
  reverb(b, 0.25);
  return b;
}

Buffer kusudama() {
  Rng rng(34);
  Buffer b = burst(rng, 900, 0.05, 0.8);
  mix(b, thump(200, 80, 0.12), 0, 0.7);
  for (int i = 0; i < 60; ++i)
    mix(b, burst(rng, rng.range(3000, 7000), 0.01, 3), 0.06 + rng.uniform() * 1.2, 0.25);
  const int chord[] = {84, 88, 91, 96};
  for (int i = 0; i < 4; ++i)
    mix(b, bell(hz(chord[i]), 1.0, 3.5, 1.5, 0.35), 0.08 + i * 0.02, 0.3);
  reverb(b, 0.25);
  return b;
}

Buffer coinChing() {
  Rng rng(35);
  Buffer b = burst(rng, 5000, 0.03, 1);
  mix(b, bell(2637, 0.2, 1.41, 1.5, 0.06), 0, 0.5);
  mix(b, bell(3520, 0.8, 1.41, 1.2, 0.3), 0.12, 0.7);
  mix(b, bell(4186, 0.8, 2.0, 0.8, 0.3), 0.12, 0.5);
  for (int i = 0; i < 10; ++i)
    mix(b, bell(rng.range(4500, 6500), 0.1, 1.41, 1, 0.03), 0.15 + rng.uniform() * 0.5, 0.2);
  reverb(b, 0.15);
  return b;
}

Buffer flyerAndCake() {
  Rng rng(36);
  Buffer b;
  for (int i = 0; i < 6; ++i)
    mix(b, burst(rng, rng.range(2000, 4000), 0.03, 1.5, 0.01), i * 0.05, 0.5);
  mix(b, thump(500, 250, 0.08), 0.33, 0.6);
  mix(b, bell(hz(84), 0.5, 4.0, 0.8, 0.15), 0.38, 0.4);
  mix(b, bell(hz(88), 0.5, 4.0, 0.8, 0.15), 0.46, 0.4);
  return b;
}

Buffer banknotes() {
  Rng rng(37);
  Buffer b;
  double t = 0;
  // The loop raises i before it adds to t, so the first gap is 0.0575 s and each later one is
  // 0.0025 s shorter; the last burst starts near 0.55 s. The gap would reach zero at i = 24, which
  // limits how far the count can be raised.
  for (int i = 0; i < 14; ++i, t += 0.06 - i * 0.0025)
    mix(b, burst(rng, rng.range(3000, 6000), 0.025, 1, 0.004), t, 0.7);
  return b;
}

Buffer gearRatchet() {
  Rng rng(38);
  Buffer b;
  for (int i = 0; i < 16; ++i) {
    mix(b, burst(rng, i % 2 ? 3600 : 4200, 0.012, 6), i * 0.0625, 0.9);
    mix(b, bell(i % 2 ? 2200 : 2600, 0.04, 1.41, 1, 0.012), i * 0.0625, 0.3);
  }
  mix(b, hiss(rng, 1.0, 300, 1200, 16, 0.8), 0, 0.05);
  return b;
}

Buffer rouletteSpin() {
  Rng rng(39);
  // An exact loop: twelve ticks a second, evenly, over a steady whir.
  Buffer b(samples(1.0), 0.0f);
  for (int i = 0; i < 12; ++i) {
    mixWrapped(b, drum('w', rng), i / 12.0, 0.7);
    mixWrapped(b, burst(rng, 2200, 0.01, 4), i / 12.0, 0.4);
  }
  // A flat envelope without attack or release keeps the whir at full level up to both ends, so
  // there is no dip where the loop joins.
  Buffer whir = noise(1.0, {0, 0, 1, 0}, rng);
  bandpass(whir, 400, 0, 1.0);
  mixWrapped(b, whir, 0, 0.15);
  return b;
}

Buffer bubbles() {
  Rng rng(40);
  // An exact loop of three seconds: rising bubble chirps over a low murmur.
  Buffer b(samples(3.0), 0.0f);
  // Bubbles may start anywhere in the three seconds, so late ones must go through mixWrapped: a
  // plain mix would lengthen the buffer and break the loop. Each glides to 1.7 times its starting
  // pitch, such as 500 to 850 Hz.
  for (int i = 0; i < 42; ++i) {
    const double f = rng.range(300, 900), life = rng.range(0.03, 0.07);
    ToneSpec s;
    s.freq = f;
    s.glideTo = f * 1.7;
    s.env = {0.002, life, 0, 0};
    mixWrapped(b, tone(Wave::Sine, s, 0), rng.uniform() * 3.0, rng.range(0.3, 0.8));
  }
  Buffer murmur = noise(3.0, {0, 0, 1, 0}, rng);
  lowpass(murmur, 350);
  mixWrapped(b, murmur, 0, 0.3);
  return b;
}

Buffer shower() {
  Rng rng(41);
  Buffer b = hiss(rng, 1.8, 2000, 9000, 7, 0.3);
  for (int i = 0; i < 30; ++i)
    mix(b, bell(rng.range(2500, 5000), 0.03, 1.0, 0.2, 0.01), rng.uniform() * 1.8, 0.15);
  return b;
}

Buffer waterRush() {
  Rng rng(42);
  Buffer b = hiss(rng, 2.0, 250, 2500, 3, 0.4);
  for (int i = 0; i < 25; ++i) {
    const double f = rng.range(400, 1200);
    ToneSpec s;
    s.freq = f;
    s.glideTo = f * 1.5;
    s.env = {0.002, 0.04, 0, 0};
    mix(b, tone(Wave::Sine, s, 0), 0.1 + rng.uniform() * 1.9, 0.25);
  }
  return b;
}

Buffer stamp() {
  Rng rng(43);
  Buffer b = thump(170, 70, 0.12);
  Buffer pad = burst(rng, 400, 0.07, 0.7);
  mix(b, pad, 0, 0.8);
  // Filtered once both layers are in, so the thump and the pad are dulled alike.
  lowpass(b, 1500);
  return b;
}

Buffer diceBoing() {
  ToneSpec s;
  s.freq = 270;
  s.glideTo = 180;
  s.vibratoHz = 14;
  s.vibratoDepth = 2.5;
  s.env = {0.003, 0.45, 0, 0};
  Buffer b = tone(Wave::Triangle, s, 0);
  lowpass(b, 1500);
  mix(b, thump(160, 80, 0.06), 0, 0.6);
  return b;
}

Buffer cannonPon() {
  Rng rng(44);
  Buffer b = thump(170, 50, 0.3);
  Buffer blast = burst(rng, 700, 0.18, 0.6);
  lowpass(blast, 1200);
  mix(b, blast, 0, 0.9);
  return b;
}

Buffer partLanding() {
  Rng rng(45);
  Buffer b = thump(110, 45, 0.25);
  mix(b, clang(420, 0.8), 0.005, 0.45);
  mix(b, burst(rng, 900, 0.08, 0.8), 0, 0.5);
  return b;
}

Buffer partDescending() {
  Rng rng(46);
  Buffer air = noise(1.0, {0.1, 0.3, 0.8, 0.2}, rng);
  bandpass(air, 3000, 400, 2);
  ToneSpec s;
  s.freq = 1200;
  s.glideTo = 300;
  s.vibratoHz = 6;
  s.vibratoDepth = 0.4;
  s.env = {0.08, 0.2, 0.7, 0.2};
  Buffer b = tone(Wave::Sine, s, 1.0);
  gain(b, 0.35);
  mix(b, air, 0, 0.8);
  return b;
}

Buffer switchClick() {
  Rng rng(47);
  Buffer b = burst(rng, 2500, 0.01, 3);
  mix(b, bell(1500, 0.02, 1.0, 0.3, 0.005), 0, 0.5);
  mix(b, burst(rng, 1800, 0.012, 3), 0.08, 0.8);
  mix(b, bell(1100, 0.03, 1.0, 0.3, 0.008), 0.08, 0.4);
  return b;
}

Buffer hammering() {
  Rng rng(48);
  Buffer b;
  // The two arrays run in parallel and the loop count is written out, so a new blow needs an entry
  // in each and a higher count.
  const double times[] = {0, 0.3, 0.45, 0.75, 1.05};
  const double pitches[] = {900, 1100, 1100, 1300, 900};
  for (int i = 0; i < 5; ++i) {
    mix(b, clang(pitches[i], 0.25), times[i], 0.6);
    mix(b, burst(rng, 500, 0.04, 0.8), times[i], 0.5);
  }
  return b;
}

Buffer cameraShutter() {
  Rng rng(49);
  Buffer b = burst(rng, 4500, 0.008, 2);
  ToneSpec whirr;
  whirr.freq = 180;
  whirr.env = {0.002, 0.05, 0.5, 0.01};
  Buffer motor = tone(Wave::Saw, whirr, 0.05);
  bandpass(motor, 1500, 0, 2);
  mix(b, motor, 0.02, 0.4);
  mix(b, burst(rng, 3000, 0.015, 2), 0.11, 0.9);
  return b;
}

Buffer doorOpening() {
  Rng rng(50);
  Buffer b = noise(1.1, {0.3, 0.3, 0.8, 0.3}, rng);
  lowpass(b, 220);
  gain(b, 1.6);
  ToneSpec creak;
  creak.freq = 70;
  creak.glideTo = 115;
  creak.vibratoHz = 11;
  creak.vibratoDepth = 2;
  creak.env = {0.2, 0.2, 0.8, 0.3};
  Buffer c = tone(Wave::Saw, creak, 0.9);
  bandpass(c, 600, 0, 3);
  mix(b, c, 0.1, 0.5);
  // The creak starts at 0.1 s, holds for 0.9 s and releases over 0.3 s, so the thump lands at 1.3
  // s just as it ends.
  mix(b, thump(120, 50, 0.2), 1.3, 0.9);
  return b;
}

Buffer spearStrike() {
  Rng rng(51);
  Buffer b = thump(90, 40, 0.22);
  mix(b, clang(650, 0.6), 0.004, 0.5);
  Buffer gravel = burst(rng, 1800, 0.12, 0.6);
  mix(b, gravel, 0, 0.4);
  return b;
}

Buffer trainDeparture() {
  Rng rng(52);
  Buffer b = bell(hz(84), 0.6, 2.76, 1.5, 0.2);
  gain(b, 0.4);
  double t = 0.1, gap = 0.28;
  // The gap is added to t first and then cut by 18%, but not below 0.1 s: 0.28, 0.23, 0.19, 0.15,
  // 0.13, 0.10, then the floor itself. The eighth burst starts near 1.28 s.
  for (int i = 0; i < 8; ++i, t += gap, gap = std::max(0.1, gap * 0.82))
    mix(b, burst(rng, 900, 0.12, 0.9, 0.01), t, 0.8 + i * 0.03);
  return b;
}

Buffer throwWhoosh() {
  Rng rng(53);
  Buffer rise = noise(0.18, {0.08, 0.1, 0.7, 0.02}, rng);
  bandpass(rise, 500, 2500, 2);
  Buffer fall = noise(0.15, {0.01, 0.05, 0.6, 0.05}, rng);
  bandpass(fall, 2500, 600, 2);
  // The second half enters at 0.18 s, when the hold of the first ends, and its band starts from
  // the same 2500 Hz.
  mix(rise, fall, 0.18);
  return rise;
}

Buffer airPump() {
  Rng rng(54);
  Buffer b;
  for (int i = 0; i < 3; ++i) {
    Buffer stroke = noise(0.14, {0.03, 0.1, 0.7, 0.05}, rng);
    bandpass(stroke, 800, 2500, 2);
    mix(b, stroke, i * 0.3);
  }
  ToneSpec squeak;
  squeak.freq = 1800;
  squeak.glideTo = 2300;
  squeak.env = {0.01, 0.08, 0, 0};
  mix(b, tone(Wave::Sine, squeak, 0), 0.78, 0.15);
  return b;
}

Buffer fireworks() {
  Rng rng(55);
  ToneSpec s;
  s.freq = 800;
  s.glideTo = 2000;
  s.env = {0.05, 0.1, 0.6, 0.05};
  Buffer b = tone(Wave::Sine, s, 0.45);
  gain(b, 0.25);
  // The boom gets a buffer of its own so that one level, 1.2, scales both of its layers. It enters
  // at 0.52 s, once the whistle's hold and release are over at 0.5 s.
  Buffer boom = burst(rng, 150, 0.5, 0.5);
  mix(boom, thump(80, 40, 0.4), 0, 0.8);
  mix(b, boom, 0.52, 1.2);
  for (int i = 0; i < 40; ++i)
    mix(b, burst(rng, rng.range(3000, 8000), 0.006, 2), 0.65 + rng.uniform() * 0.9, 0.35);
  reverb(b, 0.3, 1.3);
  return b;
}

Buffer drill() {
  Rng rng(56);
  ToneSpec s;
  s.freq = 130;
  s.glideTo = 118;
  s.env = {0.05, 0.1, 0.9, 0.1};
  Buffer b = tone(Wave::Saw, s, 1.0);
  // The same spec is reused 1.5 Hz higher at both ends of the glide, so the fundamentals of the
  // two saws beat about 1.5 times a second.
  s.freq = 131.5;
  s.glideTo = 119.5;
  mix(b, tone(Wave::Saw, s, 1.0), 0, 0.8);
  // Pulses the level between 0.5 and 1 at 22 Hz. The hiss goes in afterwards because it already
  // carries its own flutter at that rate.
  for (std::size_t i = 0; i < b.size(); ++i)
    b[i] *= static_cast<float>(0.75 + 0.25 * std::sin(2 * 3.14159265 * 22 * i / kRate));
  bandpass(b, 1500, 0, 1.2);
  mix(b, hiss(rng, 1.0, 2000, 6000, 22, 0.5), 0, 0.15);
  return b;
}

Buffer powerSaw() {
  Rng rng(57);
  ToneSpec s;
  s.freq = 420;
  s.glideTo = 520;
  s.glideTime = 0.3;
  s.env = {0.08, 0.1, 0.85, 0.15};
  Buffer b = tone(Wave::Saw, s, 1.0);
  lowpass(b, 3500);
  gain(b, 0.5);
  Buffer teeth = noise(1.0, {0.1, 0.1, 0.9, 0.15}, rng);
  bandpass(teeth, 3000, 0, 1);
  for (std::size_t i = 0; i < teeth.size(); ++i)
    teeth[i] *= static_cast<float>(0.5 + 0.5 * std::sin(2 * 3.14159265 * 60 * i / kRate));
  mix(b, teeth, 0, 0.6);
  return b;
}

Buffer footsteps() {
  Rng rng(58);
  Buffer b;
  for (int i = 0; i < 4; ++i) {
    Buffer step = burst(rng, i % 2 ? 700 : 600, 0.04, 0.8);
    lowpass(step, 1500);
    mix(step, thump(i % 2 ? 320 : 290, 190, 0.06), 0, 0.6);
    mix(b, step, i * 0.18);
  }
  return b;
}

Buffer applause() {
  Rng rng(59);
  Buffer b;
  for (int i = 0; i < 150; ++i) {
    // Inverts the running total of a triangular distribution, so an even draw of u becomes a time
    // that favours 1.2 s: u = 0.125 gives 0.6 s, 0.5 gives 1.2 s and 0.875 gives 1.8 s. About
    // three quarters of the claps thus fall between 0.6 and 1.8 s.
    const double u = rng.uniform();
    // More claps in the middle than at the edges.
    const double at = 2.4 * (u < 0.5 ? std::sqrt(u / 2) : 1 - std::sqrt((1 - u) / 2));
    mix(b, burst(rng, rng.range(900, 2500), 0.015, 1.2), at, rng.range(0.4, 1.0));
  }
  reverb(b, 0.2, 0.8);
  return b;
}

}  // namespace synth
