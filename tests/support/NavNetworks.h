#pragma once

#include "engine/nav/NavGeometry.h"
#include "engine/nav/NavTypes.h"

// Small strip networks for the navigation tests, 2 units wide like the board's rails.
namespace navtest {

// Rail-like bake settings with small tiles, so that even the small networks cross tile seams.
inline engine::NavBakeSettings railSettings() {
  engine::NavBakeSettings s;
  s.cellSize = 0.25f;
  s.agentRadius = 0.25f;
  s.tileSize = 32;
  return s;
}

// An L: (0,0,0) → (40,0,0) → (40,0,30), plus a separate island strip (60,0,0) → (80,0,0).
inline engine::NavGeometry lNetwork() {
  engine::NavGeometry g;
  g.addStrip({{0, 0, 0}, {40, 0, 0}, {40, 0, 30}}, 2);
  g.addStrip({{60, 0, 0}, {80, 0, 0}}, 2);
  return g;
}

// A fork: a trunk (0,0,0) → (20,0,0) that splits into an east branch to (40,0,0) and a north
// branch to (20,0,20).
inline engine::NavGeometry forkNetwork() {
  engine::NavGeometry g;
  g.addStrip({{0, 0, 0}, {40, 0, 0}}, 2);
  g.addStrip({{20, 0, 0}, {20, 0, 20}}, 2);
  return g;
}

}  // namespace navtest
