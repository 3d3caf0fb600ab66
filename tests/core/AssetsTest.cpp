/*
 * Checks how packaged files turn into pictures, atlases, fonts, sounds and dialogue, and then
 * checks the shipped package itself. The Assets tests fill a fake platform with tiny sheets and
 * PNG headers before they build the Assets object, then compare addresses and sources to tell a
 * cached object from a second one. The dialogue tests load scripts into the language tables, once
 * from made-up files and once from the embedded ones. The last test reads the embedded atlas lists
 * directly and measures how varied their sequences are.
 */
#include <gtest/gtest.h>

#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <tuple>

#include "app/FakePlatform.hpp"
#include "core/Assets.hpp"
#include "core/DialogueScripts.hpp"

namespace brodek {
namespace {

// A PNG header is all that a size-only texture reads.
std::string pngOf(int width, int height) {
  // The length is given because the literal contains zero bytes, at which a plain C string would
  // end. The 16 bytes are the 8-byte signature, the 4-byte chunk length of 13 and the chunk name.
  std::string bytes("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
  for (int v : {width, height}) {
    // PNG stores numbers with the highest byte first: 600 is 0x258 and becomes 00 00 02 58.
    for (int shift : {24, 16, 8, 0}) bytes += static_cast<char>((v >> shift) & 0xff);
  }
  // Width and height fill 8 of the chunk's 13 bytes, and these five complete it. No checksum or
  // pixels follow, so this can be measured but not decoded.
  return bytes + std::string(5, '\0');
}

struct AssetsTest : ::testing::Test {
  testing::FakePlatform platform;
  // Runs before each test body, so these files are in place when the test builds its Assets. A
  // test that needs more files puts them first too.
  void SetUp() override {
    platform.files.put("pictures/StageBr0dek.png", pngOf(600, 280));
    platform.files.put("atlases/Game.png", pngOf(64, 64));
    // "hud_eng" stands before "hud" here, so a result that lists "hud" first was sorted and not
    // read in file order.
    platform.files.put("atlases/Game.json", R"({"frames": [
        {"name": "hud_eng", "x": 0, "y": 0, "w": 8, "h": 8}, {"name": "hud", "x": 8, "y": 0, "w": 8, "h": 8},
        {"name": "Hud2", "x": 16, "y": 0, "w": 8, "h": 8}, {"name": "kapow", "x": 0, "y": 8, "w": 8, "h": 8}]})");
    platform.files.put("atlases/Br0dek.png", pngOf(32, 32));
    platform.files.put("atlases/Br0dek.json", R"({"frames": [{"name": "cara_ok", "x": 0, "y": 0, "w": 8, "h": 8}]})");
  }
};

TEST_F(AssetsTest, PicturesAndAtlasesAreMadeOnceOnFirstRequest) {
  Assets assets(platform);
  // Being packaged is not enough to count as present: the texture exists once getTexture() has
  // been called for it.
  EXPECT_FALSE(assets.hasTexture("StageBr0dek"));
  const engine::Texture& stage = assets.getTexture("StageBr0dek");
  EXPECT_EQ(stage.width(), 600);
  // The same address means that the second request was served from the cache.
  EXPECT_EQ(&assets.getTexture("StageBr0dek"), &stage);

  EXPECT_FALSE(assets.hasAtlas("Game"));
  const engine::TextureAtlas& main = assets.getAtlas();
  // Atlases are looked up by the name of their getter, and plain "getAtlas" stands for the main
  // sheet.
  EXPECT_EQ(&assets.getAtlasByName("getAtlas"), &main) << "the sheet of the transformed costume";
  // The atlas picture passes through the picture cache under its own name.
  EXPECT_EQ(assets.getTexture("AtlasTextureGame").source(), main.texture("hud")->source());
  EXPECT_EQ(&assets.getAtlasByName("getAtlasBr0dek"), &assets.getAtlasBr0dek());
  EXPECT_NE(assets.getAtlasBr0dek().texture("cara_ok"), nullptr);
  // An unknown getter name throws, unlike a picture that is not packaged, which yields a tiny
  // texture.
  EXPECT_THROW(assets.getAtlasByName("getAtlasNobody"), std::invalid_argument);
}

TEST_F(AssetsTest, PrefixesTakeLongerNamesInCaseBlindOrder) {
  Assets assets(platform);
  std::vector<std::string> names = assets.getAtlas().names("hud");
  EXPECT_EQ(names, (std::vector<std::string>{"hud", "hud_eng"}));
  EXPECT_EQ(assets.getAtlas().names("Hud"), (std::vector<std::string>{"Hud2"})) << "the prefix heeds case";
}

TEST_F(AssetsTest, WhatIsNotBakedYetShowsAsNothingAndIsTraced) {
  Assets assets(platform);
  // Neither this picture nor the Kedorb sheet was put. Callers still get valid references, to a
  // picture one unit wide and an atlas without frames, and at least one traced line for each is
  // the sign that something is absent.
  const engine::Texture& missing = assets.getTexture("StageInfernoA");
  EXPECT_EQ(missing.width(), 1);
  EXPECT_EQ(assets.getAtlasKedorb().size(), 0u);
  EXPECT_GE(platform.traced.size(), 2u);
  EXPECT_FALSE(assets.fonts().has("brodekfont"));
}

TEST_F(AssetsTest, BitmapFontsAreRegisteredByNameOutsideThePictureCache) {
  platform.files.put("fonts/brodekfont.png", pngOf(16, 16));
  platform.files.put("fonts/brodekfont.json", R"({"size": 8, "lineHeight": 10, "base": 8, "kernings": [],
      "chars": [{"id": 65, "x": 0, "y": 0, "w": 4, "h": 4, "xoffset": 0, "yoffset": 0, "xadvance": 5}]})");
  Assets assets(platform);
  ASSERT_NE(assets.fonts().bitmapFont("brodekfont"), nullptr);
  // Glyphs are found by code point: the id 65 in the JSON is U'A'.
  EXPECT_NE(assets.fonts().bitmapFont("brodekfont")->glyph(U'A'), nullptr);
  EXPECT_FALSE(assets.hasTexture("brodekfont"));
  EXPECT_FALSE(assets.fonts().has("smallfont"));
}

TEST_F(AssetsTest, SoundsAreMadeAtSetUpAndFoundByName) {
  Assets assets(platform);
  // The fake platform's constructor puts "sounds/koSound.ogg", and the lookup uses the name
  // without folder or ending.
  EXPECT_NE(assets.sound("koSound"), nullptr);
  EXPECT_EQ(assets.sound("koSound"), assets.sound("koSound"));
  // The fake loadSound() never fails, so this null has to come from Assets, which did not find
  // such a file.
  EXPECT_EQ(assets.sound("nonesuchSound"), nullptr);
}

TEST(DialogueScripts, LoadIntoTheirLanguageAndLeaveMissingOnesNamed) {
  testing::FakePlatform platform;
  platform.files.put("texts/es/dialogues/orvano.json",
                     R"({"nombre": "MESÍAS", "Intro": {"1": ["¡Hola! ", ""], "SkinChef": ["", "¿Entrada? "]}})");
  // Holds a string where the Spanish script has an array, so this file is found but cannot be
  // read.
  platform.files.put("texts/en/dialogues/orvano.json", R"({"Intro": {"1": "broken"}})");
  TextTables tables;
  ::testing::internal::CaptureStderr();
  // Counts the scripts that loaded: the Spanish one. The English failure is reported on stderr,
  // which is why capturing starts before this call.
  EXPECT_EQ(loadDialogueScripts(tables, platform.files), 1);
  std::string said = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(said.find("texts/en/dialogues/orvano.json not read"), std::string::npos) << said;
  const DialogueRecord& es = tables.LangES.dialogues[3];
  EXPECT_TRUE(es.hasSet(DialogueScene::Intro, "SkinChef"));
  // Lines are numbered from 1, so number 1 is the first element of the array.
  EXPECT_EQ(*es.line(DialogueScene::Intro, "1", 1), "¡Hola! ");
  // The name comes from the language table and stays when its script fails, and no half-read lines
  // are left behind.
  EXPECT_EQ(tables.LangEN.dialogues[3].nombre, "MESSIAH");
  EXPECT_TRUE(tables.LangEN.dialogues[3].lines.empty());
}

TEST(DialogueScripts, TheShippedScriptsAllLoad) {
  engine::EmbeddedAssets packaged(engine::embeddedFiles());
  TextTables tables;
  int read = loadDialogueScripts(tables, packaged);
  // Sixteen is eight stages times two languages, so a new stage changes this number.
  EXPECT_EQ(read, 16) << "every stage in both languages";
  EXPECT_TRUE(tables.LangES.dialogues[0].hasSet(DialogueScene::Intro, "1"));
  EXPECT_EQ(tables.LangEN.dialogues[3].nombre, "MESSIAH");
}

// A numbered sequence of an atlas is a move or a loop: its pictures must move through a wind-up, the blow, the
// follow-through and the recovery, not hold one pose with a flash in the middle. The packer stores equal pictures
// once, so a sequence's different pictures are its different regions; a loop that swings and comes back (a stance)
// repeats half of them, a move repeats fewer.
TEST(ShippedAtlases, EveryLongSequenceShowsAtLeastHalfAsManyPicturesAsFrames) {
  const engine::EmbeddedAssets packaged(engine::embeddedFiles());
  const auto files = packaged.list("atlases/");
  int sequences = 0;
  for (const std::string& file : files) {
    if (!file.ends_with(".json")) continue;
    // With exceptions turned off, malformed JSON comes back as a discarded value, and the next
    // check can name the file.
    const auto atlas = nlohmann::json::parse(packaged.text(file), nullptr, false);
    ASSERT_FALSE(atlas.is_discarded()) << file;
    // Maps each sequence's prefix to its number of frames and the set of regions they use. Equal
    // regions fall together in the set, so its size is the number of different pictures.
    std::map<std::string, std::pair<int, std::set<std::tuple<int, int, int, int>>>> byPrefix;
    for (const auto& f : atlas.at("frames")) {
      std::string name = f.at("name");
      // Splits off the trailing number: "kick12" gives the prefix "kick". Names made of digits
      // alone, or without a number at the end, are no sequence and are skipped.
      const auto digits = name.find_last_not_of("0123456789");
      if (digits == std::string::npos || digits + 1 == name.size()) continue;
      name.resize(digits + 1);
      auto& [frames, pictures] = byPrefix[name];
      ++frames;
      pictures.insert({f.at("x").get<int>(), f.at("y").get<int>(), f.at("w").get<int>(), f.at("h").get<int>()});
    }
    for (const auto& [prefix, seq] : byPrefix) {
      // Shorter sequences are left out of the rule and out of the count.
      if (seq.first < 6) continue;
      ++sequences;
      // Doubling the pictures avoids a rounded half: 7 frames need 4 pictures, since 2 * 3 = 6
      // falls short.
      EXPECT_GE(2 * int(seq.second.size()), seq.first)
          << file << " " << prefix << ": " << seq.second.size() << " pictures in " << seq.first << " frames";
    }
  }
  // Without a minimum, a package with no atlases would pass, as the loop would have nothing to
  // check.
  EXPECT_GT(sequences, 250) << "the hero's costumes and the opponents are all packaged";
}

}  // namespace
}  // namespace brodek
