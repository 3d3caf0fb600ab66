/*
 * Puts each menu widget on the 384 by 224 view of MenuFixture, moves it with frames, touches and
 * changes to config, and reads back positions, alphas and texts. Touch points are given in the
 * view's units, which the fixture doubles for the framework. A tap takes two frames, one for the
 * press and one for the release, and these count in every timing here. Balance, points and queued
 * rewards live in the shared config, so they are set before the widget that reads them is built or
 * updated.
 */
#include <memory>
#include <vector>

#include "MenuFixture.hpp"
#include "core/StageRules.hpp"
#include "objects/widgets/BlackPopUp.hpp"
#include "objects/widgets/Boton.hpp"
#include "objects/widgets/HudMoney.hpp"
#include "objects/widgets/LogroBox.hpp"
#include "objects/widgets/RewardPopUp.hpp"

namespace brodek::testing {
namespace {

using engine::TouchPhase;

struct Widgets : MenuFixture {
  // Every widget made here takes the services first and its own arguments after them. The view
  // owns the result, so the reference holds only while the widget stays there.
  template <class T, class... Args>
  T& make(Args&&... args) {
    return *view->addChild(std::make_shared<T>(services, std::forward<Args>(args)...));
  }
};

TEST_F(Widgets, APriceDimsOnlyWhenItExceedsTheBalance) {
  struct Case {
    const char* label;
    std::int64_t balance;
    float labelAlpha, iconAlpha;
  };
  // A price equal to the balance can be paid and stays bright; one unit more dims the label to 0.5
  // and the icon to 0.7. A label that isn't a number never dims, even at a balance of 0.
  const Case cases[] = {{"750", 750, 1, 1}, {"751", 750, 0.5f, 0.7f}, {"", 0, 1, 1}, {"logro", 0, 1, 1}};
  for (const Case& c : cases) {
    Boton& price = make<Boton>("XS", "", "compra");
    config.dedezuded = c.balance;
    price.textoBoton->setText(c.label);
    price.comprobarCompraValida();
    EXPECT_FLOAT_EQ(price.textoBoton->alpha(), c.labelAlpha) << c.label;
    EXPECT_FLOAT_EQ(price.icon()->alpha(), c.iconAlpha) << c.label;
  }
}

TEST_F(Widgets, TheHighlightFlashesForTenFramesButNotOnAnInactiveButton) {
  Boton& b = make<Boton>("S", "OK", "");
  b.activar();
  steps(5);
  // The flash fades evenly over ten frames, so half of it is left after five.
  EXPECT_NEAR(b.highlightAlpha(), 0.5f, 0.01f);
  steps(6);
  EXPECT_EQ(b.highlightAlpha(), 0);
  // The first flash is over by now, so any alpha found afterwards would come from the second call.
  b.setInactive();
  b.activar();
  steps(1);
  EXPECT_EQ(b.highlightAlpha(), 0);
}

TEST_F(Widgets, KindsLayTheirPartsOut) {
  Boton& centred = make<Boton>("S", "OK", "center");
  // A centred button moves back by half its size, 139 by 40, so that its middle falls on the point
  // where it is placed.
  EXPECT_FLOAT_EQ(centred.x, -139.0f / 2);
  EXPECT_FLOAT_EQ(centred.y, -20);
  Boton& info = make<Boton>("XS", "ignored", "logro");
  // This kind writes its own letter whatever label it is given.
  EXPECT_EQ(info.textoBoton->text(), "i");
  Boton& toggler = make<Boton>("L", "MUSICA", "toggler");
  toggler.toggle(true);
  EXPECT_EQ(toggler.textoToggle->text(), config.textos().ON);
  Boton& plain = make<Boton>("L", "X", "");
  // toggle() has to put up with kinds that have no value field, where textoToggle is null.
  plain.toggle(true);  // no value field: nothing to write
  EXPECT_EQ(plain.textoToggle, nullptr);
}

TEST_F(Widgets, TheInfoButtonTakesTouchesOnItsBadgeAboveTheFace) {
  Boton& info = make<Boton>("XS", "", "logro");
  info.setPosition(16, 140);
  std::vector<engine::TouchPhase> seen;
  info.addEventListener(engine::events::Touch, [&](engine::Event& e) {
    if (const engine::Touch* t = e.touch(info)) seen.push_back(t->phase);
  });
  // The badge is the label field, placed relative to the button at (16, 140); 13 units in from its
  // corner lands well inside it.
  const engine::Point badge{16 + info.textoBoton->x + 13, 140 + info.textoBoton->y + 13};
  // If the badge lay over the face, the tap would prove no more than that the face takes touches.
  ASSERT_LT(badge.y, 140) << "the badge stands above the face";
  tap(badge.x, badge.y);
  EXPECT_EQ(seen, (std::vector{TouchPhase::Began, TouchPhase::Ended}));
}

TEST_F(Widgets, ASelectorsLabelSlidesBackAndOtherSizesStayDisplaced) {
  Boton& select = make<Boton>("Select", "A", "");
  Boton& medium = make<Boton>("M", "B", "");
  const float rest = select.textoBotonOriginalX;
  select.desplazarDer();
  medium.desplazarDer();
  EXPECT_FLOAT_EQ(select.textoBoton->x, rest + 25);
  steps(1);
  // A selector's label loses a quarter of its remaining distance each frame: 25 becomes 18.75
  // after the first. The medium button has no such return.
  EXPECT_FLOAT_EQ(select.textoBoton->x, rest + 25 * 0.75f);
  EXPECT_FLOAT_EQ(medium.textoBoton->x, medium.textoBotonOriginalX + 25);
}

TEST_F(Widgets, APopUpFadesInFiveFramesAndLeavesAfterItsBackButton) {
  auto& popUp = make<BlackPopUp>(192.0f, 112.0f, true);
  auto& content = popUp.add<engine::Quad>(10, 10);
  auto& named = popUp.add<engine::Quad>(10, 10);
  named.setName("botonEquipar");  // owners name some content for their own look-ups
  steps(5);
  EXPECT_FLOAT_EQ(popUp.backgroundAlpha(), 1);
  EXPECT_FLOAT_EQ(content.alpha(), 1) << "content shows at once";
  // The back button sits in the top right corner. The press and the release take a frame each, and
  // the release closes the pop-up.
  tap(370, 10);
  EXPECT_FALSE(popUp.activo);
  EXPECT_TRUE(popUp.parent());
  // The release ran the first closing frame: every piece of content fades, the back button does not.
  EXPECT_FLOAT_EQ(content.alpha(), 0.75f);
  EXPECT_FLOAT_EQ(named.alpha(), 0.75f);
  EXPECT_FLOAT_EQ(popUp.backButton->alpha(), 1);
  tap(192, 112);  // a closing frame takes no touches
  // With the closing frame inside the first tap and the two of the second, this makes nine frames
  // of closing.
  steps(6);
  EXPECT_EQ(view->numChildren(), 0) << "gone once its layer has faded";
}

TEST_F(Widgets, AScrollerSpringsBackFromBothEnds) {
  auto scroller = std::make_shared<Scroller>(340, 224);
  view->addChild(scroller);
  scroller->add<engine::Quad>(300, 500);
  // The content is 500 high in a window of 224, so y may rest between 224 - 500 = -276 and 0. Both
  // starting points lie outside that range.
  scroller->y = 300;
  steps(30);
  EXPECT_GE(scroller->y, 0);
  EXPECT_LT(scroller->y, 1);
  scroller->y = -400;
  steps(30);
  EXPECT_NEAR(scroller->y, 224 - 500, 1);
  // A touch that moves 9 units never drags.
  scroller->y = 224 - 500;
  touch(0, TouchPhase::Began, 100, 100);
  steps(1);
  // A move of 4.5 view units reaches the scroller as 9, because the view is drawn at scale 2.
  touch(0, TouchPhase::Moved, 100, 104.5f);
  steps(1);
  // Only the glide moves it (a drag would add half the move as well).
  EXPECT_NEAR(scroller->y, 224 - 500 + 9 / 1.1f, 0.01f);
}

// A drag that the background cuts off lets go where it is: the list takes no glide that the finger never gave.
TEST_F(Widgets, AScrollerCutOffMidDragStaysWhereItWas) {
  auto scroller = std::make_shared<Scroller>(340, 224);
  view->addChild(scroller);
  scroller->add<engine::Quad>(300, 1000);
  // With content 1000 high the range is -776 to 0, so -300 is far from both ends and no spring can
  // move the list.
  scroller->y = -300;
  touch(0, TouchPhase::Began, 100, 100);
  steps(1);
  // Thirty view units are 60 on the stage, well past the point where a drag starts.
  touch(0, TouchPhase::Moved, 100, 130);
  steps(1);
  const float held = scroller->y;
  // Stopping the framework ends the touch without a release from the finger.
  framework.stop();
  framework.start();
  steps(30);
  EXPECT_FLOAT_EQ(scroller->y, held);
}

TEST_F(Widgets, TheMoneyCounterShowsPlainDigitsWhenAsked) {
  config.dedezuded = 12000;
  auto& money = make<HudMoney>();
  EXPECT_EQ(money.textoHudMoney->text(), "12000");
  // The text is written in update() alone, so a changed balance doesn't show until that runs.
  config.dedezuded = 0;
  EXPECT_EQ(money.textoHudMoney->text(), "12000");
  money.update();
  EXPECT_EQ(money.textoHudMoney->text(), "0");
}

TEST_F(Widgets, AnEmptyQueueLeavesTheRunsPointsAndAQueueEndsByClearingThem) {
  config.totalPoints = 950;
  // With nothing queued the window takes itself off the stage and leaves the points for whoever
  // needs them next.
  auto& none = make<RewardPopUp>();
  EXPECT_FALSE(none.parent());
  EXPECT_EQ(config.totalPoints, 950);

  for (const char* reward : {"UltraCombo", "Dedezuded"}) {
    config.popUpList.push_back(RewardPopUpEntry{.textoTitulo = "T", .reward = reward});
  }
  auto& popUp = make<RewardPopUp>();
  // These two frames and the 13 below bring the window to its 15th.
  tap(192, 173);  // still growing: OK is not shown yet
  EXPECT_TRUE(popUp.activo);
  steps(13);  // the contents show in the window's 15th frame
  ASSERT_TRUE(popUp.botonOk->visible);
  EXPECT_EQ(popUp.rewardArt->logro(), "UltraCombo");
  tap(192, 173);
  EXPECT_FALSE(popUp.activo);
  steps(8);
  // The entry shown is taken off the queue once its window has closed, and the same pop-up then
  // opens again for the next one.
  ASSERT_EQ(config.popUpList.size(), 1u);
  steps(16);
  EXPECT_EQ(popUp.rewardArt->tipo(), "Dedezuded");
  tap(192, 173);
  steps(8);
  EXPECT_TRUE(popUp.ended());
  // The run's points are cleared when the last entry has gone.
  EXPECT_EQ(config.totalPoints, 0);
}

TEST_F(Widgets, TheEarningsCardShowsWhatTheRunWasPaid) {
  // Scores in thousands: 950 is worth 200, 300 is worth 60.
  struct Case {
    const char* name;
    std::vector<int> losses;  // the score at each loss, retried after all but the last
    int finalWin;             // the score of a won ending, or 0
    const char* shown;
  };
  const Case cases[] = {
      {"a run not paid yet", {}, 0, "200 ZOVOZEVADO"},
      {"a loss", {950}, 0, "200 ZOVOZEVADO"},
      {"a retry that loses lower is paid nothing more", {950, 300}, 0, "200 ZOVOZEVADO"},
      {"a retry that loses higher is paid the rest", {300, 950}, 0, "200 ZOVOZEVADO"},
      {"a retry that wins the ending is paid up to its whole worth", {300}, 950, "200 ZOVOZEVADO"},
  };
  for (const Case& c : cases) {
    // Clears what the previous case was paid; otherwise its sum would be taken off this run's.
    config.restartGameParameters();
    config.totalPoints = 950;
    for (std::size_t i = 0; i < c.losses.size(); ++i) {
      config.totalPoints = c.losses[i];
      // Pays the difference between what the score is worth and what the run has already received.
      // With losses at 300 and then 950 that is 60 and then 140, together 200; with 950 and then
      // 300 the second payment is nothing.
      payRunEarnings(config);
      prepareRetry(config);
    }
    if (c.finalWin) {
      config.totalPoints = c.finalWin;
      payFinalWinEarnings(config);
    }
    auto& card = make<LogroBox>("Dedezuded", "0");
    // The card's text field is found by its child name, so renaming it in LogroBox breaks this
    // look-up.
    auto* text = dynamic_cast<engine::TextField*>(card.childByName("rewardText"));
    ASSERT_NE(text, nullptr) << c.name;
    EXPECT_EQ(text->text(), c.shown) << c.name;
    view->removeChild(&card);
  }
}

}  // namespace
}  // namespace brodek::testing
