#pragma once

#include <cstdint>
#include <string>

class AnimalData;

/// The text of a sea animal's effect at a friendship level: its kind's prefix, the number and the
/// unit coloured with "<color=#CA3054>", computed in single precision as the effect tables give
/// it (20 / 40 / 60 % for the income, 10 / 20 / 30 minutes or seconds for the others). Empty for a
/// kind without an effect (the caller then keeps its text).
std::string animalSpecText(const AnimalData& animal, int32_t level);
