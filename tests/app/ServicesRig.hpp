#pragma once

// The game's services over a fake platform, built in the game's own order, for the fixtures that put widgets,
// screens or fighters on a bare stage.

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "app/FakePlatform.hpp"
#include "core/Assets.hpp"
#include "core/GameConfig.hpp"
#include "core/Services.hpp"
#include "core/SoundPlayer.hpp"
#include "engine/Framework.hpp"
#include "texts/LangTable.hpp"

namespace brodek::testing {

// A PNG header of the given size: enough for pictures that are only measured.
inline std::string pngOfSize(int w, int h) {
  std::string bytes = "\x89PNG\r\n\x1a\n";
  bytes += std::string("\0\0\0\x0dIHDR", 8);
  for (int v : {w, h})
    for (int shift : {24, 16, 8, 0}) bytes += static_cast<char>((v >> shift) & 0xFF);
  bytes += std::string(5, '\0');
  return bytes;
}

// One frame of a made-up atlas: a name and a size, trimmed to nothing.
struct AtlasFrame {
  std::string name;
  int w = 0, h = 0;
};

struct ServicesRig {
  // `packaged` names files that are in the package before the services first read it.
  explicit ServicesRig(std::initializer_list<std::string_view> packaged = {})
      : packagedFirst((putAll(packaged), true)) {}

  FakePlatform platform;
  bool packagedFirst;  // set once `packaged` is in, which is before anything below reads the package
  TextTables texts;
  GameConfig config{texts};
  engine::Framework framework{platform, 768, 448};
  Assets assets{platform};
  SoundPlayer audio{config, assets, platform.mixer(), framework.dice()};
  Services services{framework, config, assets, audio};

  // Packages a main atlas of the given frames over a square picture of `side` texels that is only measured.
  void packageGameAtlas(const std::vector<AtlasFrame>& frames, int side) {
    std::string list;
    for (const AtlasFrame& f : frames) {
      if (!list.empty()) list += ",";
      const std::string w = std::to_string(f.w), h = std::to_string(f.h);
      list += "{\"name\": \"" + f.name + "\", \"x\": 0, \"y\": 0, \"w\": " + w + ", \"h\": " + h +
              ", \"ox\": 0, \"oy\": 0, \"cw\": " + w + ", \"ch\": " + h + "}";
    }
    platform.files.put("atlases/Game.json", "{\"frames\": [" + list + "]}");
    platform.files.put("atlases/Game.png", pngOfSize(side, side));
  }

  void steps(int n) {
    for (int i = 0; i < n; ++i) framework.step();
  }

 private:
  void putAll(std::initializer_list<std::string_view> files) {
    for (std::string_view file : files) platform.files.put(std::string(file));
  }
};

}  // namespace brodek::testing
