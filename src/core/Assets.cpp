/*
 * Turns asset names into file paths, loads the files through the platform and keeps the results in
 * maps. Lookups of pictures and atlases end in texture and atlas, which return the cached entry or
 * make one; an atlas takes its pixels from texture, so both share one source. A file that is
 * absent or unreadable gives an empty placeholder or no entry, and the game goes on. An unknown
 * getter name, by contrast, throws.
 */
#include "core/Assets.hpp"

#include <array>
#include <stdexcept>
#include <vector>

namespace brodek {

namespace {

constexpr std::string_view kAtlasPicture = "AtlasTexture";

// atlasNamed returns views of these literals, so its result stays valid whatever becomes of the
// caller's string. Each name is also a file stem under atlases/.
constexpr std::array<std::string_view, 15> kAtlasNames{
    "Game",   "SheetAtlas1", "SheetAtlas2", "SheetAtlas3", "SheetAtlas4", "SheetAtlas5", "SheetAtlas6", "SheetAtlas7",
    "Tarvil", "Kranzer",     "Nefira",      "Orvano",      "DanKorvel",   "Br0dek",      "Kedorb"};

struct Typeface {
  std::string_view family;
  std::string_view file;
};
constexpr std::array<Typeface, 3> kTypefaces{{
    {"fontPressStart", "fonts/PressStart2P-Regular.ttf"},
    {"fontArial", "fonts/ArchivoBlack-Regular.ttf"},
    {"fontArialBold", "fonts/LiberationSans-Bold.ttf"},
}};

// Views the bytes without copying them, so they must outlive the result.
std::string_view asText(engine::Bytes bytes) { return {reinterpret_cast<const char*>(bytes.data()), bytes.size()}; }

}  // namespace

Assets::Assets(engine::Platform& platform) : platform_(platform) {
  loadFonts();
  loadSounds();
}

void Assets::complain(const std::string& what) { platform_.trace("assets: " + what); }

// "AtlasTextureGame" becomes "atlases/Game.png", while "PixelTrama" becomes
// "pictures/PixelTrama.png".
std::string Assets::picturePath(std::string_view name) const {
  if (name.starts_with(kAtlasPicture)) return "atlases/" + std::string(name.substr(kAtlasPicture.size())) + ".png";
  return "pictures/" + std::string(name) + ".png";
}

const engine::Texture& Assets::getTexture(std::string_view name) { return texture(name, Decode::Now); }

const engine::Texture& Assets::texture(std::string_view name, Decode when) {
  // A hit ignores `when`: a picture first requested for a preview keeps its deferred source even
  // if it is later asked for with Decode::Now.
  if (auto found = gameTextures_.find(name); found != gameTextures_.end()) return found->second;
  std::string path = picturePath(name);
  std::shared_ptr<engine::TextureSource> source;
  if (platform_.assets().has(path)) {
    source = when == Decode::Now ? platform_.textures().load(path) : platform_.textures().loadLater(path);
  }
  // Null covers both a file that is not packaged and a load that returned nothing.
  if (!source) {
    // A picture not baked yet shows as nothing rather than stopping the game.
    complain("no picture " + path);
    const std::uint32_t clear = 0;
    source = platform_.textures().fromPixels(1, 1, {&clear, 1});
  }
  // The placeholder is cached as well, so a missing picture is reported once. Map entries do not
  // move when others are added, which keeps the returned references valid.
  return gameTextures_.emplace(std::string(name), engine::Texture(std::move(source))).first->second;
}

const engine::TextureAtlas& Assets::atlas(std::string_view atlasName, Decode when) {
  if (auto found = atlases_.find(atlasName); found != atlases_.end()) return *found->second;
  // Requested under the atlas picture's own name, so getTexture("AtlasTextureGame") and getAtlas()
  // use one cached picture.
  const engine::Texture& picture = texture(std::string(kAtlasPicture) + std::string(atlasName), when);
  std::string description = "atlases/" + std::string(atlasName) + ".json";
  std::unique_ptr<engine::TextureAtlas> made;
  // A description that cannot be parsed must not stop the game: the exception is traced and `made`
  // stays null, as it does when the file is absent.
  try {
    if (auto bytes = platform_.assets().bytes(description)) {
      made = std::make_unique<engine::TextureAtlas>(picture.sharedSource(), asText(*bytes));
    } else {
      complain("no frame description " + description);
    }
  } catch (const std::exception& error) {
    complain(description + ": " + error.what());
  }
  // An atlas with no frames fills the gap and is cached like a real one, so the description is not
  // tried again.
  if (!made) made = std::make_unique<engine::TextureAtlas>(picture.sharedSource(), R"({"frames": []})");
  return *atlases_.emplace(std::string(atlasName), std::move(made)).first->second;
}

const engine::TextureAtlas& Assets::getAtlas() { return atlas("Game"); }
const engine::TextureAtlas& Assets::getAtlasSheetAtlas1() { return atlas("SheetAtlas1"); }
const engine::TextureAtlas& Assets::getAtlasSheetAtlas2() { return atlas("SheetAtlas2"); }
const engine::TextureAtlas& Assets::getAtlasSheetAtlas3() { return atlas("SheetAtlas3"); }
const engine::TextureAtlas& Assets::getAtlasSheetAtlas4() { return atlas("SheetAtlas4"); }
const engine::TextureAtlas& Assets::getAtlasSheetAtlas5() { return atlas("SheetAtlas5"); }
const engine::TextureAtlas& Assets::getAtlasSheetAtlas6() { return atlas("SheetAtlas6"); }
const engine::TextureAtlas& Assets::getAtlasSheetAtlas7() { return atlas("SheetAtlas7"); }
const engine::TextureAtlas& Assets::getAtlasTarvil() { return atlas("Tarvil"); }
const engine::TextureAtlas& Assets::getAtlasKranzer() { return atlas("Kranzer"); }
const engine::TextureAtlas& Assets::getAtlasNefira() { return atlas("Nefira"); }
const engine::TextureAtlas& Assets::getAtlasOrvano() { return atlas("Orvano"); }
const engine::TextureAtlas& Assets::getAtlasDanKorvel() { return atlas("DanKorvel"); }
const engine::TextureAtlas& Assets::getAtlasBr0dek() { return atlas("Br0dek"); }
const engine::TextureAtlas& Assets::getAtlasKedorb() { return atlas("Kedorb"); }

// "getAtlas" alone gives "Game" and "getAtlasKranzer" gives "Kranzer". The suffix must match a
// known name exactly; anything else throws instead of falling back to an empty atlas.
std::string_view Assets::atlasNamed(std::string_view getterName) const {
  constexpr std::string_view getter = "getAtlas";
  if (getterName.starts_with(getter)) {
    std::string_view atlasName = getterName.substr(getter.size());
    if (atlasName.empty()) return "Game";
    for (std::string_view known : kAtlasNames) {
      if (known == atlasName) return known;
    }
  }
  throw std::invalid_argument("no atlas getter named " + std::string(getterName));
}

const engine::TextureAtlas& Assets::getAtlasByName(std::string_view getterName) {
  return atlas(atlasNamed(getterName));
}

const engine::TextureAtlas& Assets::getPreviewAtlasByName(std::string_view getterName) {
  // The frame description is still read at once; only the picture's decoding is put off. Both
  // getters fill the same cache, so whichever comes first decides how the picture is loaded.
  return atlas(atlasNamed(getterName), Decode::AtFirstDraw);
}

void Assets::loadFonts() {
  // Each font stands alone: a missing or unreadable one is traced and the loop goes on. A bitmap
  // font needs both its .json and its .png.
  for (std::string_view name : {"brodekfont", "smallfont"}) {
    std::string base = "fonts/" + std::string(name);
    auto description = platform_.assets().bytes(base + ".json");
    if (!description || !platform_.assets().has(base + ".png")) {
      complain("no bitmap font " + base);
      continue;
    }
    try {
      // The font's own texture: it never enters the picture cache.
      auto texture = platform_.textures().load(base + ".png");
      fonts_.addBitmapFont(std::string(name), std::make_shared<engine::BitmapFont>(texture, asText(*description)));
    } catch (const std::exception& error) {
      complain(base + ": " + error.what());
    }
  }
  for (const Typeface& face : kTypefaces) {
    auto bytes = platform_.assets().bytes(face.file);
    if (!bytes) {
      complain("no typeface " + std::string(face.file));
      continue;
    }
    try {
      fonts_.addFace(std::string(face.family), std::make_shared<engine::VectorFace>(*bytes));
    } catch (const std::exception& error) {
      complain(std::string(face.file) + ": " + error.what());
    }
  }
}

void Assets::loadSounds() {
  constexpr std::string_view folder = "sounds/", extension = ".ogg";
  std::vector<std::string> paths;
  for (const std::string& path : platform_.assets().list(folder)) {
    if (path.ends_with(extension)) paths.push_back(path);
  }
  // Decoded as one batch and matched to the paths by index, so neither list may be reordered
  // before the loop. The loop stops at the shorter list and skips null results.
  auto decoded = platform_.loadSounds(paths);
  for (std::size_t i = 0; i < paths.size() && i < decoded.size(); ++i) {
    if (!decoded[i]) continue;
    const std::string& path = paths[i];
    // The key is the path without folder and extension: "sounds/koSound.ogg" has 18 characters,
    // and 18 - 7 - 4 leaves the 7 of "koSound".
    sounds_.emplace(path.substr(folder.size(), path.size() - folder.size() - extension.size()), std::move(decoded[i]));
  }
}

// Gives null for an unknown name and reports nothing itself; missing does the reporting.
std::shared_ptr<const engine::Sound> Assets::sound(std::string_view name) const {
  auto found = sounds_.find(name);
  return found == sounds_.end() ? nullptr : found->second;
}

// Traces directly because complain is not const.
void Assets::missing(std::string_view name) const { platform_.trace("assets: no sound " + std::string(name)); }

}  // namespace brodek
