/*
 * Grants achievements through LogroSnackbar and follows what one grant sets off. achieveLogro()
 * numbers the key in config, pays its reward, queues an entry in config.popUpList and a notice in
 * the snackbar's own logrosToShow, and may grant further achievements by the meta rules. The two
 * queues are separate: the first is read here for the order of grants, the second feeds the
 * sliding notice, which moves on with the frames. Tests that need earlier achievements write them
 * straight into config, so that no rule fires early.
 */
#include <string>
#include <vector>

#include "MenuFixture.hpp"
#include "objects/widgets/LogroSnackbar.hpp"

namespace brodek::testing {
namespace {

struct Grants : MenuFixture {
  std::shared_ptr<LogroSnackbar> notice = std::make_shared<LogroSnackbar>(&services);
  Grants() { view->addChild(notice); }

  // Keys come out in the order they were granted, which is what the depth-first cases compare.
  std::vector<std::string> queued() const {
    std::vector<std::string> keys;
    for (const auto& entry : config.popUpList) keys.push_back(entry.reward);
    return keys;
  }
  // Marks keys as already held without pay, queue entries or meta rules. Each key takes the
  // current counter and raises it, as a real grant does.
  void hold(const std::vector<std::string>& keys) {
    for (const auto& k : keys) config.unlockedLogros[k] = config.numUnlockedLogros++;
  }
};

// Story wins in the first n costumes of the list, optionally leaving one out.
std::vector<std::string> wins(int n, std::string_view skip = {}) {
  std::vector<std::string> keys;
  for (std::string_view skin : GameConfig::skinList) {
    // The limit looks at the keys gathered and not at the place in the list, so a costume left out
    // is made up for by the next one. If the list runs out first, fewer than n come back.
    if (static_cast<int>(keys.size()) == n) break;
    if (skin != skip) keys.push_back("Win" + std::string(skin));
  }
  return keys;
}

// Achievements that no meta rule looks at, to fill the count toward the king.
std::vector<std::string> plain(int n) {
  // These are twenty keys, so n may be at most 20; the range below is not checked against the
  // array's end.
  const char* keys[] = {"PutoAmo",           "DerrotaAposta",     "UnlockSlot1",       "UnlockSlot2",
                        "RealPutoAmo",       "maestriaRound6",    "maestriaRound8",    "maestriaRound12",
                        "maestriaRound20",   "maestriaRound24",   "maestriaRound28",   "UltraCombo",
                        "logroSkinFV",       "logroSkinTanga",    "logroSkinRyu",      "logroSkinCyborg",
                        "puntuacionAbsurda", "puntuacionCosmica", "logroSkinAfricano", "logroSkinZapoloBoy"};
  return {keys, keys + n};
}

TEST_F(Grants, MetaRulesGrantDepthFirst) {
  struct Case {
    const char* name;
    std::vector<std::string> held;
    std::string grant;
    std::vector<std::string> queued;
    bool king, transform;
  };
  auto join = [](std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  };
  // Indices count from 0: entry 4 is the fifth costume, 9 the tenth and 14 the fifteenth.
  const std::string win5 = "Win" + std::string(GameConfig::skinList[4]);
  const std::string win10 = "Win" + std::string(GameConfig::skinList[9]);
  const std::string win15 = "Win" + std::string(GameConfig::skinList[14]);
  // In the king's case 4 wins and 20 plain keys make 24 held, and the fifth win is the
  // twenty-fifth. The collection that the same win completes is queued once, after the king. In
  // the last two cases 18 wins are held: the nineteenth listed costume completes the set, while
  // the transformed costume's own win brings the number of wins to 19 too and gives nothing.
  const Case cases[] = {
      {"a plain grant", {}, "UltraCombo", {"UltraCombo"}, false, false},
      {"the fifth costume's win", wins(4), win5, {win5, "coleccion1"}, false, false},
      {"the tenth", join(wins(9), {"coleccion1"}), win10, {win10, "coleccion2"}, false, false},
      {"the fifteenth", join(wins(14), {"coleccion1", "coleccion2"}), win15, {win15, "coleccion3"}, false, false},
      {"24 held with four wins: the king, whose own rules give the first collection",
       join(wins(4), plain(20)),
       win5,
       {win5, "logroSkinKing", "coleccion1"},
       true,
       false},
      {"every costume but the transformed one has won",
       join(join(wins(18), {"coleccion1", "coleccion2", "coleccion3"}), plain(0)),
       "Win" + std::string(GameConfig::skinList[18]),
       {"Win" + std::string(GameConfig::skinList[18]), "logroSkinTransform"},
       false,
       true},
      {"the transformed costume's win never stands in for another",
       join(join(wins(18), {"coleccion1", "coleccion2", "coleccion3"}), plain(0)),
       "WinSkinTransform",
       {"WinSkinTransform"},
       false,
       false},
  };
  for (const Case& c : cases) {
    // Every case starts again from the default unlocks with the counter at 1, since all of them
    // share one config.
    config.unlockedLogros = GameConfig::defaultUnlocks();
    config.numUnlockedLogros = 1;
    config.popUpList.clear();
    hold(c.held);
    // Costume and mastery keys never count toward the king.
    for (int i = 1; i <= 30; ++i) config.unlockedLogros["maestriaId" + std::to_string(i)] = 99;
    notice->achieveLogro(c.grant);
    EXPECT_EQ(queued(), c.queued) << c.name;
    EXPECT_EQ(config.isUnlocked("SkinKing"), c.king) << c.name;
    EXPECT_EQ(config.isUnlocked("SkinTransform"), c.transform) << c.name;
    // The costume itself is stored with the value 1, not with a number from the grant counter.
    if (c.king) {
      EXPECT_EQ(config.unlockedLogros.at("SkinKing"), 1) << c.name;
    }
  }
}

TEST_F(Grants, AGrantTakesTheNextNumberPaysAndQueuesOnce) {
  config.dedezuded = 10;
  notice->achieveLogro("coleccion1");
  EXPECT_EQ(config.unlockedLogros.at("coleccion1"), 1) << "the counter starts at 1";
  EXPECT_EQ(config.numUnlockedLogros, 2);
  // The balance starts at 10 so that a payment that replaced it, instead of adding to it, would
  // show.
  EXPECT_EQ(config.dedezuded, 10 + config.desbloqueablesList->at("coleccion1").zovozevado);
  ASSERT_EQ(config.popUpList.size(), 1u);
  EXPECT_EQ(config.popUpList.front().textoTitulo, "HAS CONSEGUIDO:");
  const auto money = config.dedezuded;
  // A key that is already held changes nothing: no new number, no second payment and no entry in
  // either queue.
  notice->achieveLogro("coleccion1");  // the fight calls again on every hit
  EXPECT_EQ(config.numUnlockedLogros, 2);
  EXPECT_EQ(config.dedezuded, money);
  EXPECT_EQ(config.popUpList.size(), 1u);
  EXPECT_EQ(notice->logrosToShow.size(), 1u);
}

TEST_F(Grants, NoticesSlideInHoldAndLeaveOneAfterAnother) {
  notice->achieveLogro("UltraCombo");
  notice->achieveLogro("PutoAmo");
  steps(1);
  EXPECT_EQ(notice->logroEstadoBox, "aparecer");
  EXPECT_EQ(notice->logroName->text(), config.desbloqueablesList->at("UltraCombo").name);
  steps(40);
  EXPECT_EQ(notice->logroEstadoBox, "activo");
  EXPECT_EQ(notice->offset(), 0);
  // The hold began somewhere within the 40 frames before, so 150 more run past its end and the
  // notice is on its way out, but not gone.
  steps(150);  // the 2.5-second hold
  EXPECT_EQ(notice->logroEstadoBox, "desaparecer");
  steps(40);
  EXPECT_EQ(notice->logroEstadoBox, "aparecer") << "the next follows in the frame the first has left";
  EXPECT_EQ(notice->logroName->text(), config.desbloqueablesList->at("PutoAmo").name);
  // The notice on show keeps its place in the queue until it has left, so the second one still
  // counts here.
  EXPECT_EQ(notice->logrosToShow.size(), 1u);
}

TEST_F(Grants, AScreenChangeSendsTheNoticeAwayWithoutLosingTheNext) {
  notice->achieveLogro("UltraCombo");
  steps(40);
  ASSERT_EQ(notice->logroEstadoBox, "activo");
  // Cuts the hold short: the notice leaves by its usual slide and only then drops out of the
  // queue.
  notice->desaparecerLogro();
  steps(40);
  EXPECT_EQ(notice->logroEstadoBox, "inactivo");
  EXPECT_TRUE(notice->logrosToShow.empty());
  EXPECT_EQ(notice->offset(), LogroSnackbar::hiddenOffset);
  // A send-away while idle drops nothing that waits.
  notice->desaparecerLogro();
  // The call above came with nothing on show. Had it left a mark behind, this new notice would be
  // sent away instead of appearing.
  notice->achieveLogro("PutoAmo");
  steps(2);
  EXPECT_EQ(notice->logroEstadoBox, "aparecer");
}

}  // namespace
}  // namespace brodek::testing
