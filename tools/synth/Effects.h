#pragma once

#include "Synth.h"

/// The sound effects, each a small recipe of tones, noise and filters.
namespace synth {

// Tones: buttons, jingles, chimes, fanfares and whistles.
Buffer tapPuni();
Buffer tapPowa();
Buffer jingleTettere();
Buffer itemGet();
Buffer brightUp();
Buffer dejected();
Buffer deskBell();
Buffer glint();
Buffer harpGlissando();
Buffer comicalFanfare();
Buffer ceremonyFanfare();
Buffer sparkleShower();
Buffer rouletteDecided();
Buffer startBugle();
Buffer refereeWhistle();
Buffer steamWhistle();
Buffer penguinFound();
Buffer squeakyBlip();
Buffer bouncyPop();
Buffer popUp();
Buffer doorPop();
Buffer comicalRun();

// Noises: hits, mechanics, water, paper, crowds.
Buffer capsuleOut();
Buffer capsuleGacha();
Buffer chestOpen();
Buffer kusudama();
Buffer coinChing();
Buffer flyerAndCake();
Buffer banknotes();
Buffer gearRatchet();
Buffer rouletteSpin();
Buffer bubbles();
Buffer shower();
Buffer waterRush();
Buffer stamp();
Buffer diceBoing();
Buffer cannonPon();
Buffer partLanding();
Buffer partDescending();
Buffer switchClick();
Buffer hammering();
Buffer cameraShutter();
Buffer doorOpening();
Buffer spearStrike();
Buffer trainDeparture();
Buffer throwWhoosh();
Buffer airPump();
Buffer fireworks();
Buffer drill();
Buffer powerSaw();
Buffer footsteps();
Buffer applause();

}  // namespace synth
