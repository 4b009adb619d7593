/*
 * Builds seven songs as plain data and renders each into an audio buffer. A private builder fills
 * a Song with tempo, chords, instrument lines, drums, reverb and seed, and a public function of
 * nearly the same name hands it to render(). No state is shared between the songs, so one can be
 * edited without touching the rest. Within a song the parts depend on each other: melody, chords
 * and drum pattern have to agree on the number of steps in a bar and of bars in the loop.
 */
#include "Songs.h"

namespace synth {
namespace {

using I = Instrument;

// Patterns are written one bar a line.
Song coralReef() {
  Song s;
  s.bpm = 92;
  // Eight chords stand against eight melody bars of eight steps each, 64 steps in all. Adding or
  // dropping a chord means adding or dropping a bar of melody too.
  s.chords = {"F", "Am", "Bb", "C", "F", "Dm", "Gm7", "C7"};
  // The first line spells out the whole loop in absolute pitches, so it does not follow a changed
  // chord by itself. The other lines give a single bar without note names.
  s.lines = {
      {I::Kalimba,
       "A5 - C6 - A5 G5 F5 -  "
       "E5 - - - C5 - E5 -  "
       "F5 - D5 - F5 G5 A5 -  "
       "G5 - - - - - . .  "
       "A5 - C6 - D6 C6 A5 -  "
       "F5 - A5 - G5 F5 D5 -  "
       "Bb5 - A5 - G5 - F5 -  "
       "E5 - G5 - C5 - . .",
       0.55},
      {I::Marimba, "R 5 R^ 3^ 5^ 3^ R^ 5", 0.3, 4},
      {I::Pad, "* - - - - - - -", 0.35, 3},
      {I::Bass, "R . . R 5 . R .", 0.55, 2},
  };
  // Steps are separated by spaces: eight here, the same as in a melody bar.
  s.drums = "k . r . x . r r";
  s.drumGain = 0.35;
  s.reverb = 0.3;
  s.seed = 11;
  return s;
}

Song presentation() {
  Song s;
  s.bpm = 120;
  s.chords = {"C", "G", "Am", "Em", "F", "C", "Dm7", "G7"};
  s.lines = {
      {I::Celesta,
       "E5 G5 C6 - G5 E5 C6 -  "
       "D6 - B5 - G5 - D5 -  "
       "C6 - A5 - E5 - A5 -  "
       "B5 - G5 - E5 - B4 -  "
       "A5 - C6 - F6 - E6 D6  "
       "E6 - C6 - G5 - E5 -  "
       "F5 - A5 - C6 - D6 -  "
       "B5 - D6 - G5 - . .",
       0.5},
      {I::Pizz, "R 3 5 3 R 3 5 3", 0.35, 4},
      {I::PluckBass, "R . R . 5 . R .", 0.6, 2},
      {I::Bell, "R . . . . . . .", 0.15, 6},
  };
  s.drums = "k . h . s . h h";
  s.drumGain = 0.4;
  s.reverb = 0.2;
  s.seed = 12;
  return s;
}

Song roulette() {
  Song s;
  s.bpm = 140;
  // Sixteen steps a bar at four a beat still make four beats. Eight bars are 32 beats, about 13.7
  // s at 140 bpm.
  s.stepsPerBeat = 4;
  // The melody spells these chords: in the fourth bar E5, G#5, B5 and D6 are the four notes of E7.
  // Changing a chord here calls for rewriting its bar below.
  s.chords = {"Am", "F", "G", "E7", "Am", "F", "Dm", "E7"};
  s.lines = {
      {I::Lead,
       "A4 . C5 . E5 . A5 - G5 . E5 . C5 . E5 .  "
       "F5 . A5 . C6 - A5 . F5 . C5 . A4 . C5 .  "
       "D5 . G5 . B5 - G5 . D5 . B4 . G4 . B4 .  "
       "E5 - G#5 - B5 - D6 - B5 . G#5 . E5 . D5 .  "
       "A5 . E5 . A5 . C6 - B5 . A5 . G5 . E5 .  "
       "F5 - A5 - C6 - F6 - E6 . C6 . A5 . F5 .  "
       "D5 . F5 . A5 - D6 . C6 . A5 . F5 . A5 .  "
       "G#5 - B5 - E6 - - - D6 . B5 . G#5 . E5 .",
       0.35},
      {I::Bass, "R . R . R . R . R . R . 5 . R .", 0.55, 2},
      {I::Pizz, ". . * . . . * . . . * . . . * .", 0.22, 4},
  };
  // Sixteen steps, to match the finer grid of this song; an eight-step pattern from another song
  // would cover half a bar.
  s.drums = "k . h . s . h . k k h . s . h h";
  s.drumGain = 0.45;
  s.reverb = 0.12;
  s.seed = 13;
  return s;
}

Song construction() {
  Song s;
  s.bpm = 112;
  s.chords = {"G", "C", "D", "G", "Em", "C", "D7", "G"};
  s.lines = {
      {I::Marimba,
       "G5 - B5 - D6 - B5 -  "
       "E6 - C6 - G5 - C6 -  "
       "D6 - F#5 - A5 - D6 -  "
       "B5 - - - G5 - . .  "
       "E5 - G5 - B5 - E6 -  "
       "E6 - D6 - C6 - G5 -  "
       "F#5 - A5 - C6 - D6 -  "
       "G5 - D5 - G5 - . .",
       0.5},
      {I::PluckBass, "R . 5 . R . 5 .", 0.6, 2},
      {I::Pluck, "R 5 3 5 R^ 5 3 5", 0.22, 4},
      {I::Brass, ". . * . . . * .", 0.25, 4},
  };
  s.drums = "k w . w s w m w";
  s.drumGain = 0.4;
  s.reverb = 0.15;
  s.seed = 14;
  return s;
}

Song depotInside() {
  Song s;
  s.bpm = 100;
  s.chords = {"Dm7", "G7", "Dm7", "G7", "Bbmaj7", "C", "Dm7", "A7"};
  s.lines = {
      {I::Flute,
       "A5 - - - F5 - G5 -  "
       "A5 - B5 - G5 - - -  "
       "D6 - C6 - A5 - F5 -  "
       "G5 - - - - - . .  "
       "F5 - A5 - D6 - C6 -  "
       "E5 - G5 - C6 - - -  "
       "D6 - A5 - F5 - A5 -  "
       "C#6 - - - E5 - . .",
       0.4},
      {I::Organ, "* - - - . . * -", 0.3, 3},
      {I::PluckBass, "R . . R . . 5 .", 0.55, 2},
  };
  // Letters written together share one step, so "kt" counts once and the bar still has eight
  // steps.
  s.drums = "kt . t . xt . t .";
  s.drumGain = 0.35;
  s.reverb = 0.25;
  s.seed = 15;
  return s;
}

Song partsWork() {
  Song s;
  s.bpm = 126;
  // Both A chords have a C# in their melody bars, the major third, so swapping in a minor chord
  // would clash with the tune.
  s.chords = {"D", "Bm", "G", "A", "D", "Bm", "Em7", "A7"};
  s.lines = {
      {I::Brass,
       "F#5 - A5 - D6 - A5 -  "
       "B5 - - - F#5 - D5 -  "
       "G5 - B5 - D6 - B5 -  "
       "A5 - - - E5 - C#5 -  "
       "D5 - F#5 - A5 - D6 -  "
       "D6 - C#6 - B5 - F#5 -  "
       "G5 - B5 - D6 - E6 -  "
       "C#6 - - - A5 - . .",
       0.4},
      {I::Pizz, "R 5 R^ 5 3 5 R^ 5", 0.3, 4},
      {I::Bass, "R . R^ . R . R^ .", 0.55, 2},
  };
  s.drums = "kr r cr r kr r cr r";
  s.drumGain = 0.4;
  s.reverb = 0.15;
  s.seed = 16;
  return s;
}

Song firstSweets() {
  Song s;
  s.bpm = 138;
  // Three beats make a bar of six steps here, so patterns of eight steps from the other songs do
  // not fit.
  s.beatsPerBar = 3;
  // Sixteen chords for sixteen bars. The melody below puts four bars on a source line, 24 steps,
  // unlike the other songs. The bell pattern has twelve steps and so spans two bars.
  s.chords = {"C", "C", "F", "G7", "C", "Am", "Dm7", "G7", "F", "G", "Em", "Am", "Dm7", "G7", "C", "C"};
  s.lines = {
      {I::Celesta,
       "E5 - G5 - C6 -  B5 - G5 - E5 -  F5 - A5 - C6 -  B5 - - - G5 -  "
       "C6 - E6 - G6 -  E6 - C6 - A5 -  F5 - A5 - D6 -  D6 - - - . .  "
       "A5 - C6 - F6 -  G6 - D6 - B5 -  G5 - B5 - E6 -  C6 - A5 - E5 -  "
       "F5 - A5 - C6 -  B5 - D6 - F6 -  E6 - - - C6 -  G5 - - - . .",
       0.5},
      {I::PluckBass, "R . . . . .", 0.55, 2},
      {I::Pizz, ". . * . * .", 0.22, 4},
      {I::Bell, "R . . . . . . . . . . .", 0.1, 6},
  };
  s.drums = "x . r . r .";
  s.drumGain = 0.25;
  s.reverb = 0.25;
  s.seed = 17;
  return s;
}

}  // namespace

// The builders stay private to this file and these functions are the way in. The Song is built
// anew on each call, so a caller gets a buffer that depends on no earlier call.
Buffer coralReefBed() {
  return render(coralReef());
}
Buffer presentationBed() {
  return render(presentation());
}
Buffer rouletteBed() {
  return render(roulette());
}
Buffer constructionBed() {
  return render(construction());
}
Buffer depotInsideBed() {
  return render(depotInside());
}
Buffer partsWorkBed() {
  return render(partsWork());
}
Buffer firstSweetsBed() {
  return render(firstSweets());
}

}  // namespace synth
