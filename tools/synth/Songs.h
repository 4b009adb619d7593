#pragma once

#include "Music.h"

/// The looping music beds, one a scene mood.
namespace synth {

Buffer coralReefBed();     ///< gentle kalimba and marimba over a pad, F major
Buffer presentationBed();  ///< bright celesta, pizzicato and bells, C major
Buffer rouletteBed();      ///< driving square lead in A minor, sixteenths
Buffer constructionBed();  ///< bouncy marimba, wood-block hammering, G major
Buffer depotInsideBed();   ///< mellow flute and organ over a clock tick, D dorian
Buffer partsWorkBed();     ///< brisk brass with claps, D major
Buffer firstSweetsBed();   ///< a celesta waltz, C major

}  // namespace synth
