#pragma once

#include "engine/render/Bitmap.h"

namespace engine {
class GameObject;
}

class Station;

/// The construction site and people of one station, written in code: the walkable pad the
/// carpenters run on, the surveyors' and carpenters' points, the residents of each rank on their
/// building parts with their walk lists, the two machines with their drivers, the ceremony points
/// and the festive ball with its timeline, and station 12's bicycle.
struct BoardLayoutStationSite {
  /// Fills the station's site fields; its building parts, markers and ceremony set exist already.
  static void build(Station& station, engine::GameObject* root, engine::Color color);
};
