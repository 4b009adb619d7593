#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Synth.h"

namespace synth {

/// The voices the songs and the effects are played on.
enum class Instrument {
  Marimba,
  Kalimba,
  Pluck,
  Bell,
  Celesta,
  Pad,
  Organ,
  Bass,
  PluckBass,
  Lead,
  Brass,
  Flute,
  Pizz
};

/// One note of an instrument at a frequency, held for `held` seconds (its tail comes on top).
Buffer voice(Instrument instrument, double freq, double held, Rng& rng, double velocity = 0.85);
/// One drum hit: k kick, s snare, h closed hat, o open hat, c clap, w wood block, t clock tick,
/// r shaker, m tom, x rim.
Buffer drum(char kind, Rng& rng);

/// A melodic line. Its pattern has one token a step, repeated to fill the song:
///   C5, F#4, Bb3   a note;            R 3 5 7   a tone of the bar's chord (^ up, _ down an octave);
///   *              the whole chord;   -         hold the note before;      .  rest.
/// A trailing "!" accents a note.
struct Line {
  Instrument instrument;
  std::string pattern;
  double gain = 1;
  int octave = 4;  ///< octave of the chord tones
};

/// A looping music bed: chords one a bar, lines over them and a drum pattern (one token a step,
/// letters of drum() played together, "." nothing).
struct Song {
  double bpm = 100;
  int stepsPerBeat = 2;
  int beatsPerBar = 4;
  std::vector<std::string> chords;  ///< "C", "Am", "G7", "Fmaj7", "Dm7", "Bb", "Esus4", "Bdim"...
  std::vector<Line> lines;
  std::string drums;
  double drumGain = 0.5;
  double reverb = 0.2;
  std::uint64_t seed = 1;
};

/// The song rendered as an exact loop: tails of the last notes wrap round to the start.
Buffer render(const Song& song);

}  // namespace synth
