/*
 * Generates one component class per species from a single macro, so a species here is no more than
 * a name and a speed. The base class's onCreate runs first and the species' speed is written after
 * it, replacing whatever moveSpeed held by then. The macro is undefined at the end, so it does not
 * leak into code that includes this header.
 */
#pragma once

#include "board/world/Animal.h"

/// The twenty species of sea animal and the golden whale. Each differs from Animal only by its
/// speed, world units per frame, set at creation.
#define DORVALIN_ANIMAL_SPECIES(Type, speed)   \
  class Type : public Animal {                 \
    ENGINE_COMPONENT(Type)                     \
                                               \
   public:                                     \
    static constexpr float MOVE_SPEED = speed; \
                                               \
   protected:                                  \
    void onCreate() override {                 \
      Animal::onCreate();                      \
      moveSpeed = MOVE_SPEED;                  \
    }                                          \
  };

// The macro supplies the class's closing semicolon, so these lines carry none. Here
// RyuuguunoTsukai::MOVE_SPEED becomes 0.2f.
DORVALIN_ANIMAL_SPECIES(RyuuguunoTsukai, 0.2f)
DORVALIN_ANIMAL_SPECIES(SeeDragon, 0.1f)
DORVALIN_ANIMAL_SPECIES(Shachi, 0.3f)
DORVALIN_ANIMAL_SPECIES(Shirakansu, 0.1f)
DORVALIN_ANIMAL_SPECIES(ShironagasuKujira, 0.4f)
DORVALIN_ANIMAL_SPECIES(HohojiroZame, 0.2f)
DORVALIN_ANIMAL_SPECIES(HokkyokuGuma, 0.2f)
DORVALIN_ANIMAL_SPECIES(JinbeeZame, 0.2f)
DORVALIN_ANIMAL_SPECIES(Jugon, 0.2f)
DORVALIN_ANIMAL_SPECIES(KitaYuureiKurage, 0.2f)
DORVALIN_ANIMAL_SPECIES(Kumanomi, 0.2f)
DORVALIN_ANIMAL_SPECIES(Kurione, 0.1f)
DORVALIN_ANIMAL_SPECIES(MakkouKujira, 0.2f)
DORVALIN_ANIMAL_SPECIES(Manbo, 0.1f)
DORVALIN_ANIMAL_SPECIES(Manta, 0.2f)
DORVALIN_ANIMAL_SPECIES(Umigame, 0.2f)
DORVALIN_ANIMAL_SPECIES(TogeChouchouUo, 0.2f)
DORVALIN_ANIMAL_SPECIES(DaiouIka, 0.2f)
DORVALIN_ANIMAL_SPECIES(Beruga, 0.2f)
DORVALIN_ANIMAL_SPECIES(ChouchinAnkou, 0.2f)

#undef DORVALIN_ANIMAL_SPECIES
