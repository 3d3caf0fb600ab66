#pragma once

// The small decorations of a fight, each a container around one or two clips of the main atlas, centred on its
// origin: the landing dust that doubles as a block spark, the hit splash, the dash puff and a fighter's shadow. The
// fight screen makes them hidden and reuses them for the whole fight; the clips run on the shared animation clock.

#include "core/Services.hpp"
#include "engine/Clip.hpp"
#include "engine/Container.hpp"

namespace brodek {

class Humo : public engine::Container {
 public:
  explicit Humo(Services& services);
  // block: a spark with the dust behind it, turned by `invertido` (1 or 2); otherwise plain dust, with the floor
  // sound when `invertido` is 1.
  void createHumoAt(double x, double y, bool block, int invertido);

  engine::Clip* humoArt = nullptr;
  engine::Clip* blockArt = nullptr;

 private:
  void build();
  Services& s_;
};

class Kapow : public engine::Container {
 public:
  explicit Kapow(Services& services);
  void createKapowAt(double x, double y, bool strong);

  engine::Clip* kapowArt = nullptr;

 private:
  void build();
  Services& s_;
};

class DriftSmoke : public engine::Container {
 public:
  explicit DriftSmoke(Services& services);
  // A puff facing `xScale`, always 15 units above the ground line whatever y is given.
  void createDriftSmokeAt(double x, double y, double xScale, bool showWhenMiddleAir = false);

  engine::Clip* driftSmokeArt = nullptr;

 private:
  void build();
  Services& s_;
};

class Shadow : public engine::Container {
 public:
  explicit Shadow(Services& services);
  // Picks the size for a height above the ground: one frame per 18 units, kept beyond the fifth.
  void setWidth(double y);

  engine::Clip* sombraArt = nullptr;

 private:
  void build();
  Services& s_;
};

}  // namespace brodek
