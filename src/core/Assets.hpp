#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "core/SoundPlayer.hpp"
#include "engine/Fonts.hpp"
#include "engine/Platform.hpp"
#include "engine/Texture.hpp"
#include "engine/TextureAtlas.hpp"

namespace brodek {

// The registry of what the game draws, writes and plays with, all packaged with the program and looked up by
// name. Pictures and atlases are made on their first request and kept until the game ends; the fonts and every
// sound are made when the registry is built.
class Assets final : public SoundSource {
 public:
  explicit Assets(engine::Platform& platform);
  Assets(const Assets&) = delete;
  Assets& operator=(const Assets&) = delete;

  // The picture whose constant is `name` ("StageKranzer", "PixelTrama", or an atlas picture "AtlasTextureGame").
  const engine::Texture& getTexture(std::string_view name);

  const engine::TextureAtlas& getAtlas();  // the main atlas, which also holds the transformed costume
  const engine::TextureAtlas& getAtlasSheetAtlas1();
  const engine::TextureAtlas& getAtlasSheetAtlas2();
  const engine::TextureAtlas& getAtlasSheetAtlas3();
  const engine::TextureAtlas& getAtlasSheetAtlas4();
  const engine::TextureAtlas& getAtlasSheetAtlas5();
  const engine::TextureAtlas& getAtlasSheetAtlas6();
  const engine::TextureAtlas& getAtlasSheetAtlas7();
  const engine::TextureAtlas& getAtlasTarvil();
  const engine::TextureAtlas& getAtlasKranzer();
  const engine::TextureAtlas& getAtlasNefira();
  const engine::TextureAtlas& getAtlasOrvano();
  const engine::TextureAtlas& getAtlasDanKorvel();
  const engine::TextureAtlas& getAtlasBr0dek();
  const engine::TextureAtlas& getAtlasKedorb();
  // The atlas of the getter so named: a costume record's `atlas`, or "getAtlas" + an opponent id.
  const engine::TextureAtlas& getAtlasByName(std::string_view getterName);
  // The same atlas for a preview that may never be shown: its frames at once, its pixels decoded when it is first
  // drawn. The play menu holds a preview of every costume, from all seven sheets, and shows one at a time; decoding
  // all seven on its first opening would take half a second.
  const engine::TextureAtlas& getPreviewAtlasByName(std::string_view getterName);

  // "brodekfont" and "smallfont", and the typefaces "fontPressStart", "fontArial" and "fontArialBold".
  const engine::FontLibrary& fonts() const { return fonts_; }

  std::shared_ptr<const engine::Sound> sound(std::string_view name) const override;
  void missing(std::string_view name) const override;

  bool hasTexture(std::string_view name) const { return gameTextures_.count(std::string(name)) > 0; }
  bool hasAtlas(std::string_view atlasName) const { return atlases_.count(std::string(atlasName)) > 0; }

 private:
  enum class Decode { Now, AtFirstDraw };
  const engine::TextureAtlas& atlas(std::string_view atlasName, Decode when = Decode::Now);
  const engine::Texture& texture(std::string_view name, Decode when);
  std::string_view atlasNamed(std::string_view getterName) const;
  std::string picturePath(std::string_view name) const;
  void loadFonts();
  void loadSounds();
  void complain(const std::string& what);

  engine::Platform& platform_;
  std::map<std::string, engine::Texture, std::less<>> gameTextures_;
  std::map<std::string, std::unique_ptr<engine::TextureAtlas>, std::less<>> atlases_;
  std::map<std::string, std::shared_ptr<const engine::Sound>, std::less<>> sounds_;
  engine::FontLibrary fonts_;
};

}  // namespace brodek
