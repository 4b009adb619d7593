/*
 * Turns a Song into a looping buffer and supplies the instrument and drum sounds that the effects
 * borrow too. render() fixes the length from the tempo and the number of bars, then adds the lines
 * and the drums. Each pattern token is read against the chord of its bar, and voice() sounds the
 * pitches that result. Notes go in through mixWrapped, so whatever runs past the end comes round
 * to the start. A pattern that does not divide the song evenly ends the program.
 */
#include "Music.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <sstream>

namespace synth {
namespace {

std::vector<std::string> tokens(const std::string& pattern) {
  std::vector<std::string> out;
  std::istringstream in(pattern);
  for (std::string t; in >> t;)
    out.push_back(t);
  return out;
}

// Semitone of a note letter with its accidentals, from C.
int letterSemitone(const std::string& s, std::size_t& pos) {
  static const int kLetters[] = {9, 11, 0, 2, 4, 5, 7};  // A..G
  // The character at pos must be A to G, since it indexes the table directly. On return pos is
  // past the accidentals, at the octave or the chord suffix: "Bb3" gives 11 - 1 = 10 and leaves
  // pos at the 3.
  int semi = kLetters[s[pos] - 'A'];
  for (++pos; pos < s.size() && (s[pos] == '#' || s[pos] == 'b'); ++pos)
    semi += s[pos] == '#' ? 1 : -1;
  return semi;
}

/// A chord's MIDI notes from its root in the given octave, e.g. "Dm7" → D F A C.
std::vector<int> chordNotes(const std::string& name, int octave) {
  std::size_t pos = 0;
  // C4 is MIDI note 60, hence the octave + 1: "Dm7" in octave 4 has its root at 12 * 5 + 2 = 62
  // and yields 62, 65, 69 and 72.
  const int root = 12 * (octave + 1) + letterSemitone(name, pos);
  const std::string q = name.substr(pos);
  // The major triad is the default, and an unknown suffix keeps it after the message is printed.
  std::vector<int> iv = {0, 4, 7};
  if (q == "m")
    iv = {0, 3, 7};
  else if (q == "7")
    iv = {0, 4, 7, 10};
  else if (q == "maj7")
    iv = {0, 4, 7, 11};
  else if (q == "m7")
    iv = {0, 3, 7, 10};
  else if (q == "6")
    iv = {0, 4, 7, 9};
  else if (q == "sus4")
    iv = {0, 5, 7};
  else if (q == "dim")
    iv = {0, 3, 6};
  else if (q == "aug")
    iv = {0, 4, 8};
  else if (q == "add9")
    iv = {0, 4, 7, 14};
  else if (!q.empty())
    std::fprintf(stderr, "synth: unknown chord %s\n", name.c_str());
  std::vector<int> notes;
  for (int i : iv)
    notes.push_back(root + i);
  return notes;
}

struct Note {
  std::vector<int> pitches;
  double velocity = 0.85;
};

/// The pitches of one token against the bar's chord; empty for rests and holds.
Note parseNote(const std::string& token, const std::string& chord, int octave) {
  Note n;
  std::string t = token;
  if (!t.empty() && t.back() == '!') {
    n.velocity = 1.0;
    t.pop_back();
  }
  if (t == "." || t == "-" || t.empty()) return n;
  if (t == "*") {
    n.pitches = chordNotes(chord, octave);
    return n;
  }
  if (t[0] >= 'A' && t[0] <= 'G') {
    std::size_t pos = 0;
    const int semi = letterSemitone(t, pos);
    // A named note carries its own octave, so the chord and the octave of the line play no part:
    // "Bb3" is 12 * 4 + 10 = 58.
    n.pitches = {12 * (std::atoi(t.c_str() + pos) + 1) + semi};
    return n;
  }
  const std::vector<int> chordTones = chordNotes(chord, octave);
  // The digits pick positions in the chord, so 3 over a sus4 chord is its fourth. A 7 over a
  // three-note chord falls back to the root an octave up: in octave 4, C gives 72, while G7 gives
  // its real seventh, 77.
  const std::size_t index = t[0] == 'R' ? 0 : t[0] == '3' ? 1 : t[0] == '5' ? 2 : 3;
  int pitch = index < chordTones.size() ? chordTones[index] : chordTones[0] + 12;
  for (char c : t.substr(1))
    pitch += c == '^' ? 12 : c == '_' ? -12 : 0;
  n.pitches = {pitch};
  return n;
}

void renderLine(Buffer& out, const Song& song, const Line& line, Rng& rng) {
  const auto steps = tokens(line.pattern);
  if (steps.empty()) return;
  const int stepsPerBar = song.stepsPerBeat * song.beatsPerBar;
  const int total = stepsPerBar * static_cast<int>(song.chords.size());
  // Eight bars of 4 beats at 2 steps a beat make 64 steps, which a pattern of 16 fits and one of
  // 12 does not. An uneven pattern would be cut off where the song loops.
  if (total % steps.size() != 0) {
    std::fprintf(stderr, "synth: a pattern of %zu steps does not fit a song of %d\n", steps.size(), total);
    std::exit(1);
  }
  const double stepSeconds = 60.0 / song.bpm / song.stepsPerBeat;
  for (int i = 0; i < total; ++i) {
    const std::string& chord = song.chords[i / stepsPerBar];
    const Note note = parseNote(steps[i % steps.size()], chord, line.octave);
    if (note.pitches.empty()) continue;
    int length = 1;
    // The search for "-" wraps past the end of the pattern, so a note can be held into the next
    // repeat or over the loop point. It keeps the chord of the bar it started in.
    while (length < total && steps[(i + length) % steps.size()] == "-")
      ++length;
    // Holding for 92% of the steps lets go just before the next note: at 120 bpm and 2 steps a
    // beat, two steps last 0.5 s and the hold is 0.46 s.
    const double held = length * stepSeconds * 0.92;
    for (int pitch : note.pitches)
      mixWrapped(out, voice(line.instrument, hz(pitch), held, rng, note.velocity), i * stepSeconds,
                 line.gain);
  }
}

void renderDrums(Buffer& out, const Song& song, Rng& rng) {
  const auto steps = tokens(song.drums);
  if (steps.empty()) return;
  const int total = song.stepsPerBeat * song.beatsPerBar * static_cast<int>(song.chords.size());
  if (total % steps.size() != 0) {
    std::fprintf(stderr, "synth: a drum pattern of %zu steps does not fit a song of %d\n", steps.size(),
                 total);
    std::exit(1);
  }
  const double stepSeconds = 60.0 / song.bpm / song.stepsPerBeat;
  for (int i = 0; i < total; ++i)
    for (char kind : steps[i % steps.size()])
      if (kind != '.') mixWrapped(out, drum(kind, rng), i * stepSeconds, song.drumGain);
}

Buffer sine(double freq, double seconds, double tau) {
  ToneSpec s;
  s.freq = freq;
  s.env = {0.002, 0, 1, 0};
  Buffer b = tone(Wave::Sine, s, seconds);
  decay(b, tau);
  // The envelope has no release and the decay may not have reached silence by the end, so the last
  // 20 ms are faded to avoid a click.
  fadeEdges(b, 0, 0.02);
  return b;
}

Buffer sustained(Wave wave, double freq, double held, Adsr env, double vibrato = 0) {
  ToneSpec s;
  s.freq = freq;
  s.env = env;
  s.vibratoHz = 5.5;
  s.vibratoDepth = vibrato;
  // The vibrato waits 0.15 s, so short notes stay plain; the default depth of 0 leaves long ones
  // steady too.
  s.vibratoDelay = 0.15;
  return tone(wave, s, held);
}

Buffer flute(double f, double held, Rng& rng) {
  Buffer b = sustained(Wave::Sine, f, held, {0.06, 0.1, 0.85, 0.12}, 0.12);
  Buffer breath = noise(held, {0.05, 0.1, 0.3, 0.1}, rng);
  bandpass(breath, f * 2, 0, 4);
  mix(b, breath, 0, 0.08);
  mix(b, sustained(Wave::Triangle, f * 2, held, {0.08, 0.1, 0.8, 0.1}), 0, 0.08);
  return b;
}

Buffer layered(Buffer base, std::initializer_list<std::pair<Buffer, double>> layers) {
  for (const auto& [b, g] : layers)
    mix(base, b, 0, g);
  return base;
}

}  // namespace

namespace {

// Instruments whose notes ring out on their own, whatever the hold.
Buffer struck(Instrument instrument, double f, double held, Rng& rng) {
  switch (instrument) {
    case Instrument::Marimba:
      return layered(sine(f, 0.9, 0.22), {{sine(f * 4, 0.1, 0.02), 0.3}});
    case Instrument::Kalimba:
      return layered(sine(f, 1.2, 0.35), {{sine(f * 5.4, 0.1, 0.015), 0.25}});
    case Instrument::Pluck:
      return pluck(f, std::max(held, 0.8), rng, 0.55);
    case Instrument::Pizz:
      return pluck(f, 0.35, rng, 0.8);
    case Instrument::PluckBass:
      return pluck(f, held + 0.25, rng, 0.3);
    case Instrument::Bell:
      return bell(f, 1.6, 3.5, 2.2, 0.5);
    case Instrument::Celesta:
      return layered(bell(f, 1.0, 4.0, 1.1, 0.35), {{sine(f * 2, 0.4, 0.1), 0.15}});
    default:
      // An empty buffer tells voice() that this instrument is not a struck one and that held()
      // must play it.
      return {};
  }
}

// Instruments that sound as long as the note is held.
Buffer held(Instrument instrument, double f, double length, Rng& rng) {
  Buffer b;
  switch (instrument) {
    case Instrument::Pad: {
      const Adsr env{0.35, 0.3, 0.8, 0.7};
      // Two saws tuned 0.4% below and above the note beat slowly against each other: at 440 Hz
      // they are about 3.5 Hz apart. The triangle adds the octave below.
      b = layered(sustained(Wave::Saw, f * 0.996, length, env),
                  {{sustained(Wave::Saw, f * 1.004, length, env), 1.0},
                   {sustained(Wave::Triangle, f * 0.5, length, env), 0.8}});
      lowpass(b, 1100, 800);
      gain(b, 0.35);
      return b;
    }
    case Instrument::Organ: {
      const Adsr env{0.01, 0.05, 0.9, 0.08};
      b = layered(sustained(Wave::Sine, f, length, env, 0.05),
                  {{sustained(Wave::Sine, f * 2, length, env), 0.5},
                   {sustained(Wave::Sine, f * 3, length, env), 0.25},
                   {sustained(Wave::Sine, f * 4, length, env), 0.15}});
      gain(b, 0.6);
      return b;
    }
    case Instrument::Bass:
      b = layered(sustained(Wave::Triangle, f, length, {0.005, 0.2, 0.7, 0.05}),
                  {{sine(f, length + 0.05, 0.5), 0.6}});
      lowpass(b, 900);
      return b;
    case Instrument::Lead:
      b = sustained(Wave::Square, f, length, {0.01, 0.1, 0.7, 0.08}, 0.15);
      lowpass(b, 2600);
      gain(b, 0.5);
      return b;
    case Instrument::Brass:
      b = sustained(Wave::Saw, f, length, {0.04, 0.15, 0.75, 0.1}, 0.12);
      lowpass(b, 2800, 1300, 1.0);
      gain(b, 0.55);
      return b;
    default:
      // The flute lands here, as would an instrument that has no case in either switch.
      return flute(f, length, rng);
  }
}

}  // namespace

Buffer voice(Instrument instrument, double f, double length, Rng& rng, double velocity) {
  Buffer b = struck(instrument, f, length, rng);
  if (b.empty()) b = held(instrument, f, length, rng);
  gain(b, velocity);
  return b;
}

Buffer drum(char kind, Rng& rng) {
  switch (kind) {
    case 'k': {
      ToneSpec s;
      s.freq = 150;
      s.glideTo = 45;
      s.glideTime = 0.12;
      s.env = {0.001, 0.25, 0, 0};
      return tone(Wave::Sine, s, 0.25);
    }
    case 's': {
      Buffer b = noise(0.16, {0.001, 0.16, 0, 0}, rng);
      bandpass(b, 1800, 0, 0.8);
      mix(b, sine(190, 0.1, 0.03), 0, 0.5);
      return b;
    }
    case 'h':
    case 'o': {
      Buffer b = noise(kind == 'h' ? 0.04 : 0.2, {0.001, kind == 'h' ? 0.04 : 0.2, 0, 0}, rng);
      highpass(b, 7000);
      gain(b, 0.5);
      return b;
    }
    case 'c': {
      Buffer b;
      // Three 12 ms grains start 10 ms apart and a softer, longer one follows at 0.03 s, like
      // hands that do not quite meet together. The band-pass comes last so that it colours them
      // all.
      for (int i = 0; i < 3; ++i)
        mix(b, noise(0.012, {0.001, 0.012, 0, 0}, rng), i * 0.01);
      mix(b, noise(0.12, {0.001, 0.12, 0, 0}, rng), 0.03, 0.6);
      bandpass(b, 1200, 0, 1.2);
      return b;
    }
    case 'w':
      return layered(sine(880, 0.08, 0.02), {{sine(1760 * 1.17, 0.05, 0.008), 0.3}});
    case 't':
      return layered(sine(3200, 0.03, 0.004), {{sine(5100, 0.02, 0.003), 0.5}});
    case 'm':
      return sine(140, 0.3, 0.12);
    case 'x':
      return layered(sine(1650, 0.03, 0.006), {{noise(0.01, {0.001, 0.01, 0, 0}, rng), 0.3}});
    case 'r': {
      Buffer b = noise(0.07, {0.02, 0.05, 0, 0}, rng);
      highpass(b, 5000);
      gain(b, 0.4);
      return b;
    }
  }
  std::fprintf(stderr, "synth: unknown drum %c\n", kind);
  return {};
}

Buffer render(const Song& song) {
  const double seconds = 60.0 / song.bpm * song.beatsPerBar * song.chords.size();
  Buffer out(samples(seconds), 0.0f);
  Rng rng(song.seed);
  // One generator serves the lines in order and then the drums, so adding a plucked or breathy
  // note changes the noise drawn for what comes after it.
  for (const Line& line : song.lines)
    renderLine(out, song, line, rng);
  renderDrums(out, song, rng);
  if (song.reverb > 0) reverb(out, song.reverb, 1.0, true);
  return out;
}

}  // namespace synth
