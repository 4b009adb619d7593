/*
 * Builds the pitched effects from gliding or wavering tones, from notes on the instruments the
 * songs also use, and from a few noise layers. Recipes place their notes by hand, in seconds, in a
 * buffer that starts empty or already holds the first tone. Where a recipe has a reverb over the
 * whole sound, it comes after the last mix so that it covers all the layers. Note pitches are MIDI
 * numbers that hz() converts, while glide() takes its two ends in Hz.
 */
#include "Effects.h"
#include "Music.h"

namespace synth {
namespace {

using I = Instrument;

/// One note of a phrase: MIDI pitch, start and hold in seconds, level.
struct Hit {
  // Middle C is 60, so 84 is C6 in the octave numbering of the song patterns.
  int pitch;
  double at;
  double held;
  double level = 1;
};

// Plays each hit at full velocity instead of the 0.85 that voice() defaults to, so the level of
// the hit alone sets how loud it is.
void phrase(Buffer& out, Instrument instrument, std::initializer_list<Hit> hits, Rng& rng) {
  for (const Hit& h : hits)
    mix(out, voice(instrument, hz(h.pitch), h.held, rng, 1.0), h.at, h.level);
}

Buffer glide(Wave wave, double from, double to, double glideTime, double held, Adsr env) {
  ToneSpec s;
  s.freq = from;
  s.glideTo = to;
  s.glideTime = glideTime;
  s.env = env;
  return tone(wave, s, held);
}

// A rate and depth of 0 give a plain steady note, which itemGet() and dejected() rely on.
Buffer vibrato(Wave wave, double freq, double held, Adsr env, double rate, double depth, double delay = 0) {
  ToneSpec s;
  s.freq = freq;
  s.env = env;
  s.vibratoHz = rate;
  s.vibratoDepth = depth;
  s.vibratoDelay = delay;
  return tone(wave, s, held);
}

}  // namespace

Buffer tapPuni() {
  Buffer b = glide(Wave::Sine, 480, 900, 0.035, 0.03, {0.002, 0.05, 0, 0});
  mix(b, glide(Wave::Triangle, 960, 1500, 0.03, 0.02, {0.001, 0.035, 0, 0}), 0, 0.2);
  mix(b, glide(Wave::Sine, 240, 330, 0.04, 0.02, {0.002, 0.05, 0, 0}), 0, 0.4);
  return b;
}

Buffer tapPowa() {
  Buffer b = glide(Wave::Sine, 560, 760, 0.12, 0.1, {0.035, 0.22, 0, 0});
  mix(b, glide(Wave::Triangle, 1120, 1520, 0.12, 0.08, {0.04, 0.15, 0, 0}), 0, 0.12);
  lowpass(b, 3000);
  reverb(b, 0.2, 0.6);
  return b;
}

Buffer jingleTettere() {
  Rng rng(3);
  Buffer b;
  phrase(b, I::Brass, {{79, 0, 0.08}, {79, 0.13, 0.08}, {84, 0.26, 0.55}}, rng);
  phrase(b, I::Bell, {{88, 0.26, 0.5, 0.35}, {91, 0.3, 0.5, 0.3}, {96, 0.34, 0.5, 0.25}}, rng);
  phrase(b, I::PluckBass, {{48, 0.26, 0.5, 0.6}}, rng);
  reverb(b, 0.2);
  return b;
}

Buffer itemGet() {
  Rng rng(4);
  Buffer b;
  const Adsr blip{0.003, 0.05, 0.6, 0.03};
  const int arpeggio[] = {84, 88, 91};
  // The blips are 0.075 s apart, so the long top note at 0.225 s is the next step. A new spacing
  // must be carried into that time and into the bell phrase.
  for (int i = 0; i < 3; ++i)
    mix(b, vibrato(Wave::Pulse, hz(arpeggio[i]), 0.06, blip, 0, 0), i * 0.075, 0.5);
  mix(b, vibrato(Wave::Pulse, hz(96), 0.4, {0.005, 0.1, 0.7, 0.15}, 7, 0.3, 0.05), 0.225, 0.5);
  phrase(b, I::Bell, {{96, 0.225, 0.4, 0.35}, {103, 0.25, 0.4, 0.2}}, rng);
  lowpass(b, 6000);
  reverb(b, 0.2);
  return b;
}

Buffer brightUp() {
  Rng rng(5);
  Buffer b;
  // Three parallel glides on the root, fifth and octave, quieter as they get higher: levels 0.25,
  // 0.167 and 0.125.
  for (double ratio : {1.0, 1.5, 2.0})
    mix(b, glide(Wave::Sine, 380 * ratio, 1500 * ratio, 0.55, 0.5, {0.05, 0.1, 0.8, 0.25}), 0, 0.25 / ratio);
  phrase(b, I::Celesta,
         {{84, 0.35, 0.3, 0.6},
          {88, 0.43, 0.3, 0.6},
          {91, 0.51, 0.3, 0.6},
          {95, 0.59, 0.3, 0.6},
          {96, 0.67, 0.6, 0.8}},
         rng);
  reverb(b, 0.3);
  return b;
}

Buffer dejected() {
  Buffer b;
  const Adsr step{0.03, 0.1, 0.8, 0.06};
  const int pitches[] = {67, 66, 65};
  // Each note holds for 0.26 s and releases over 0.06 s, so it ends just as the next one starts
  // 0.32 s later. The last note keeps to the same grid at 3 * 0.32 = 0.96 s.
  for (int i = 0; i < 3; ++i) {
    Buffer n = vibrato(Wave::Saw, hz(pitches[i]), 0.26, step, 0, 0);
    bandpass(n, 500, 1400, 1.5);
    mix(b, n, i * 0.32);
  }
  Buffer last = vibrato(Wave::Saw, hz(64), 0.75, {0.03, 0.1, 0.85, 0.3}, 5.5, 0.45, 0.15);
  bandpass(last, 1300, 350, 1.5);
  mix(b, last, 0.96, 1.1);
  return b;
}

Buffer deskBell() {
  Buffer b = bell(hz(88), 1.6, 2.76, 1.8, 0.55);
  mix(b, bell(hz(88) * 2.01, 0.8, 1.0, 0.3, 0.25), 0, 0.25);
  reverb(b, 0.15);
  return b;
}

Buffer glint() {
  Buffer b = bell(hz(96), 0.35, 4.0, 1.0, 0.12);
  mix(b, bell(hz(103), 0.45, 4.0, 1.0, 0.15), 0.06, 0.9);
  mix(b, glide(Wave::Sine, 2200, 4400, 0.15, 0.1, {0.01, 0.1, 0, 0}), 0.02, 0.15);
  reverb(b, 0.25, 0.7);
  return b;
}

Buffer harpGlissando() {
  Rng rng(9);
  Buffer b;
  const int pentatonic[] = {72, 74, 76, 79, 81, 84, 86, 88, 91, 93, 96, 98};
  for (int i = 0; i < 12; ++i)
    mix(b, pluck(hz(pentatonic[i]), 0.7, rng, 0.7), i * 0.045, 0.55);
  phrase(b, I::Bell, {{96, 0.55, 0.6, 0.3}, {100, 0.55, 0.6, 0.2}, {103, 0.55, 0.6, 0.2}}, rng);
  reverb(b, 0.3);
  return b;
}

Buffer comicalFanfare() {
  Rng rng(10);
  Buffer b;
  phrase(b, I::Brass, {{76, 0, 0.09}, {72, 0.12, 0.09}, {76, 0.24, 0.09}, {79, 0.36, 0.4}, {84, 0.9, 0.35}},
         rng);
  // Doubles the brass note that starts at 0.36 s, at the same pitch and with the same hold, so the
  // two must be moved together.
  Buffer kazoo = vibrato(Wave::Saw, hz(79), 0.4, {0.02, 0.1, 0.8, 0.1}, 9, 0.5, 0.05);
  bandpass(kazoo, 1200, 0, 1.2);
  mix(b, kazoo, 0.36, 0.5);
  phrase(b, I::PluckBass, {{48, 0, 0.1, 0.6}, {43, 0.36, 0.3, 0.6}, {48, 0.9, 0.3, 0.7}}, rng);
  mix(b, drum('s', rng), 0.9, 0.5);
  mix(b, drum('k', rng), 0.9, 0.6);
  return b;
}

Buffer ceremonyFanfare() {
  Rng rng(11);
  Buffer b;
  phrase(b, I::Brass,
         {{70, 0, 0.1}, {74, 0.13, 0.1}, {77, 0.26, 0.1}, {82, 0.4, 0.7}, {77, 1.2, 0.15}, {82, 1.4, 0.9}},
         rng);
  phrase(b, I::Brass, {{74, 0.4, 0.7, 0.5}, {77, 0.4, 0.7, 0.4}, {74, 1.4, 0.9, 0.5}, {77, 1.4, 0.9, 0.4}},
         rng);
  // Puts a bass note under each of the two long chords. With the default velocity of 0.85, the
  // level comes to about 0.6.
  for (double t : {0.4, 1.4})
    mix(b, voice(I::Bass, hz(46), 0.5, rng), t, 0.7);
  Buffer cymbal = noise(0.05, {0.001, 0.05, 0.3, 0.9}, rng);
  highpass(cymbal, 5000);
  mix(b, cymbal, 1.4, 0.35);
  reverb(b, 0.25, 1.2);
  return b;
}

Buffer sparkleShower() {
  Rng rng(12);
  Buffer b;
  const int notes[] = {91, 93, 96, 98, 100, 103, 105, 108};
  for (int i = 0; i < 26; ++i) {
    // The curve slows toward 1.3 s, so the chimes crowd together at the end: the first gap is
    // about 0.1 s and the last about 0.006 s, and i = 13 already falls at 0.975 s.
    const double at = 1.3 * (1 - (1 - i / 26.0) * (1 - i / 26.0));
    // The index stays in range only while uniform() is below 1, and the 8 must match the number of
    // notes in the array.
    mix(b, bell(hz(notes[int(rng.uniform() * 8)]), 0.5, 4.0, 0.8, 0.15), at, rng.range(0.25, 0.5));
  }
  mix(b, glide(Wave::Sine, 1200, 2400, 1.3, 1.2, {0.3, 0.3, 0.5, 0.4}), 0, 0.08);
  reverb(b, 0.35);
  return b;
}

Buffer rouletteDecided() {
  Rng rng(13);
  Buffer b;
  phrase(b, I::Bell, {{88, 0, 0.2, 0.7}, {91, 0.1, 0.2, 0.7}, {96, 0.2, 0.6, 0.9}}, rng);
  phrase(b, I::Brass, {{72, 0.2, 0.35, 0.5}, {76, 0.2, 0.35, 0.4}, {79, 0.2, 0.35, 0.4}}, rng);
  mix(b, drum('c', rng), 0.2, 0.4);
  reverb(b, 0.2);
  return b;
}

Buffer startBugle() {
  Rng rng(14);
  Buffer b;
  phrase(b, I::Brass,
         {{67, 0, 0.08},
          {72, 0.12, 0.08},
          {76, 0.24, 0.08},
          {79, 0.36, 0.25},
          {76, 0.66, 0.08},
          {79, 0.78, 0.6}},
         rng);
  reverb(b, 0.25, 1.1);
  return b;
}

Buffer refereeWhistle() {
  Rng rng(15);
  Buffer b;
  for (const auto& [at, held] : {std::pair{0.0, 0.22}, std::pair{0.32, 0.55}}) {
    Buffer blast = vibrato(Wave::Sine, 2900, held, {0.015, 0.05, 0.9, 0.05}, 28, 0.7);
    Buffer breath = noise(held, {0.01, 0.05, 0.6, 0.05}, rng);
    bandpass(breath, 3000, 0, 1.5);
    mix(blast, breath, 0, 0.25);
    mix(b, blast, at);
  }
  return b;
}

Buffer steamWhistle() {
  Rng rng(16);
  Buffer b;
  const Adsr env{0.08, 0.2, 0.85, 0.35};
  for (int pitch : {67, 71, 74}) {
    ToneSpec s;
    s.freq = hz(pitch - 1);
    s.glideTo = hz(pitch);
    s.glideTime = 0.12;
    s.env = env;
    mix(b, tone(Wave::Triangle, s, 0.9), 0, 0.3);
  }
  // The steam shares the hold and envelope of the tones, so they swell and fade together.
  Buffer steam = noise(0.9, env, rng);
  bandpass(steam, 1800, 0, 1.0);
  mix(b, steam, 0, 0.2);
  reverb(b, 0.3, 1.3);
  return b;
}

Buffer penguinFound() {
  Buffer b = glide(Wave::Sine, 700, 1400, 0.07, 0.06, {0.003, 0.06, 0, 0});
  mix(b, glide(Wave::Sine, 1050, 2100, 0.09, 0.1, {0.003, 0.12, 0, 0}), 0.1);
  mix(b, glide(Wave::Triangle, 1050, 2100, 0.09, 0.1, {0.003, 0.08, 0, 0}), 0.1, 0.2);
  return b;
}

Buffer squeakyBlip() {
  ToneSpec s;
  s.freq = 900;
  s.glideTo = 1350;
  s.glideTime = 0.05;
  s.vibratoHz = 32;
  s.vibratoDepth = 0.6;
  s.env = {0.004, 0.1, 0, 0};
  Buffer b = tone(Wave::Sine, s, 0.05);
  mix(b, glide(Wave::Sine, 1350, 1000, 0.06, 0.05, {0.01, 0.07, 0, 0}), 0.05, 0.7);
  return b;
}

// A quick rise from 280 to 720 Hz, then from 0.035 s a slower fall that gives the bounce.
// doorPop() starts from this sound, so a change here alters both.
Buffer bouncyPop() {
  Buffer b = glide(Wave::Sine, 280, 720, 0.03, 0.03, {0.002, 0.04, 0, 0});
  mix(b, glide(Wave::Sine, 240, 170, 0.18, 0.05, {0.005, 0.18, 0, 0}), 0.035, 0.9);
  mix(b, glide(Wave::Triangle, 480, 340, 0.1, 0.03, {0.005, 0.1, 0, 0}), 0.035, 0.2);
  return b;
}

Buffer popUp() {
  Rng rng(17);
  Buffer b = glide(Wave::Triangle, 400, 900, 0.1, 0.08, {0.004, 0.12, 0, 0});
  phrase(b, I::Celesta, {{93, 0.09, 0.2, 0.35}}, rng);
  return b;
}

Buffer doorPop() {
  Rng rng(18);
  Buffer b = bouncyPop();
  const int arpeggio[] = {79, 83, 86, 91};
  for (int i = 0; i < 4; ++i)
    mix(b, pluck(hz(arpeggio[i]), 0.6, rng, 0.7), 0.08 + i * 0.06, 0.6);
  // The plucks end at 0.26 s, and 0.32 s is the next step of their 0.06 s spacing. glint() brings
  // its own reverb, while the pop and plucks stay dry.
  mix(b, glint(), 0.32, 0.5);
  return b;
}

Buffer comicalRun() {
  Rng rng(19);
  Buffer b;
  for (int i = 0; i < 16; ++i) {
    // Even steps play four semitones above odd ones, and the pair climbs two semitones every four
    // steps: 76 and 72 at first, then 78 and 74, up to 82 and 78.
    const int pitch = (i % 2 ? 72 : 76) + (i / 4) * 2;
    mix(b, voice(I::Marimba, hz(pitch), 0.05, rng, 1.0), i * 0.07, 0.6);
    // The wood block falls halfway between two marimba notes, which are 0.07 s apart.
    mix(b, drum('w', rng), i * 0.07 + 0.035, 0.25);
  }
  // The closing glide starts at 16 * 0.07 = 1.12 s, where a seventeenth step would fall.
  mix(b, glide(Wave::Sine, 600, 1500, 0.2, 0.2, {0.01, 0.1, 0.8, 0.05}), 1.12, 0.35);
  return b;
}

}  // namespace synth
