// The four shell scenes: the splash's play tap, the main menu's picture cycle, the animal row's tap
// versus drag, and the activity picker's pages and its eighteen destinations.
#include <functional>
#include <string>
#include <vector>

#include "ChooseViewScreen.h"
#include "HelloWorld.h"
#include "Levelscreen.h"
#include "MenuPanel.h"
#include "ShellTest.h"
#include "SlidingLayer.h"
#include "SplashActivity.h"

namespace {

// Puts the shell scenes through scripted touches, keys and counted frames, then checks what they
// leave behind: the running scene's name, animal_global, music calls, log lines, pictures and node
// positions. The usual path is start<T>() to build and run a scene, a touch to feed it, and
// frames() to let the result take effect before it is read. animal_global carries the choice
// between scenes: the animal row stores it and the activity picker takes its pictures from it, so
// a test sets it before starting the picker for a given animal.
class ScenesTest : public ShellTest {
 protected:
  // Every scene these tests build finds all its pictures.
  void TearDown() override {
    expectNoMissingPicture();
    ShellTest::TearDown();
  }
};

TEST_F(ScenesTest, SplashPlaysMusicAndOpensTheMenuOnlyWhenTheTouchEndsOnPlay) {
  struct Case {
    const char* name;
    stage::Vec2 down, up;
    bool opens;
    // The scene logs the point where the finger lifts, not where it went down: the second case
    // presses at (100, 900) and expects 400 and 240.
    const char* pointLine;
  };
  const Case cases[] = {
      {"tap on play", {398, 236}, {398, 236}, true, "ccp(POSX*398,POSY*236)"},
      {"begins elsewhere, ends on play", {100, 900}, {400, 240}, true, "ccp(POSX*400,POSY*240)"},
      {"begins on play, ends beside it", {398, 236}, {700, 600}, false, "ccp(POSX*700,POSY*600)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    start<SplashActivity>();
    // Both records are emptied after the splash has started, so what its start or an earlier case
    // left in them cannot count as the result of this touch.
    audio().clearCalls();
    stage::clearLoggedLines();
    touchDown(0, c.down.x, c.down.y);
    frames(1);
    touchUp(0, c.up.x, c.up.y);
    frames(1);
    // When the menu opens, "method called" must come before the point line; when it does not, the
    // point line stands alone.
    const std::vector<std::string> expected =
        c.opens ? std::vector<std::string>{"method called", c.pointLine} : std::vector<std::string>{c.pointLine};
    // Only the two kinds of line under test are kept, in their order, so that other logging during
    // the scene change cannot break the comparison.
    std::vector<std::string> lines;
    for (const std::string& l : logLines())
      if (l == "method called" || l.rfind("ccp(", 0) == 0) lines.push_back(l);
    EXPECT_EQ(lines, expected);
    EXPECT_EQ(sceneName(), c.opens ? "HelloWorld" : "SplashActivity");
    if (c.opens) {
      EXPECT_EQ(audio().musicFile(), "main_BG.mp3");
      EXPECT_TRUE(audio().musicLooping());
      EXPECT_FLOAT_EQ(audio().musicVolume(), 0.2f);
    } else {
      EXPECT_TRUE(audio().callsOf(stage::AudioOp::PlayMusic).empty());
    }
  }
  expectNoMissingPicture();
}

// The expected numbers follow from steps of 3 in opacity. Calls 1 to 85 take it from 255 to 0,
// call 86 swaps the picture and shows it at 3, call 170 reaches 255 and call 171 holds it there.
// One picture therefore takes 171 calls, which puts the swaps at 86, 257, 428, 599, 770 and 941,
// the last one back at the tiger.
TEST_F(ScenesTest, MainMenuPictureCycleCountsFrames) {
  auto* menu = HelloWorld::create();  // driven by hand: one call per frame
  // This menu joins no scene, so the test must hold a reference of its own to keep it alive.
  stage::RefPtr<HelloWorld> keep(menu);
  struct Step {
    int call;
    int opacity;
    const char* picture;
  };
  const Step steps[] = {
      {1, 252, "main_tiger.png"},      {85, 0, "main_tiger.png"},       {86, 3, "main_elephant.png"},
      {170, 255, "main_elephant.png"}, {171, 255, "main_elephant.png"}, {172, 252, "main_elephant.png"},
      {257, 3, "main_duck.png"},       {428, 3, "main_rhino.png"},      {599, 3, "main_giraffe.png"},
      {770, 3, "main_hippo.png"},      {941, 3, "main_tiger.png"},
  };
  const stage::Size size = menu->animalSprite->contentSize();
  int call = 0;
  for (const Step& s : steps) {
    // The count runs on from step to step, so the table must stay in ascending order of calls.
    while (call < s.call) {
      menu->animal1Schedule();
      ++call;
    }
    EXPECT_EQ(menu->animalSprite->opacity(), s.opacity) << "call " << s.call;
    EXPECT_EQ(pictureOf(menu->animalSprite), s.picture) << "call " << s.call;
  }
  // Swapping pictures must leave the sprite's size as it was before the first call.
  EXPECT_EQ(menu->animalSprite->contentSize(), size);

  // In a running menu the cycle is called once a frame.
  start<HelloWorld>();
  // The 85th frame ends the fade-out with the tiger still set and the 86th swaps it, the same
  // counts as by hand, so the cycle has to start with the first frame and run once in each.
  frames(85);
  EXPECT_EQ(pictureOf(running<HelloWorld>()->animalSprite), "main_tiger.png");
  frames(1);
  EXPECT_EQ(pictureOf(running<HelloWorld>()->animalSprite), "main_elephant.png");
  expectNoMissingPicture();
}

TEST_F(ScenesTest, TheFootpathPulsesUnderTheMenuAndThePickers) {
  struct Case {
    const char* scene;
    // The three scenes are separate types, so each case brings a function that starts its own
    // scene and hands back the footpath sprite found there.
    std::function<stage::Sprite*(ScenesTest*)> build;
  };
  const Case cases[] = {
      {"HelloWorld", [](ScenesTest* t) { return t->start<HelloWorld>()->footpathSprite; }},
      {"ChooseViewScreen", [](ScenesTest* t) { return t->start<ChooseViewScreen>()->footpathSprite; }},
      {"Levelscreen", [](ScenesTest* t) { return t->start<Levelscreen>()->footpathSprite; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scene);
    stage::Sprite* footpath = c.build(this);
    EXPECT_EQ(pictureOf(footpath), "main_footpath.png");
    EXPECT_EQ(footpath->opacity(), 70);
    EXPECT_EQ(footpath->position(), stage::Vec2(384, 512));
    // One pulse lasts 120 frames: the scale goes from 1.0 to 1.1 in the first 60 and returns in
    // the next 60.
    frames(60);  // one second out
    EXPECT_NEAR(footpath->scaleX(), 1.1f, 1e-4);
    EXPECT_NEAR(footpath->scaleY(), 1.1f, 1e-4);
    frames(60);  // and back
    EXPECT_NEAR(footpath->scaleY(), 1.0f, 1e-4);
  }
}

TEST_F(ScenesTest, AnimalRowSettlesAlongTheBottom) {
  auto* picker = start<ChooseViewScreen>();
  frames(300);
  const char* names[] = {"tiger", "elephant", "duck", "rhino", "giraffe", "hippo"};
  ASSERT_EQ(picker->animalItems.size(), std::size(names));
  const stage::Size item = picker->animalItems[0]->contentSize();
  EXPECT_NEAR(picker->slidingLayer->positionX(), 0, 1e-3);
  EXPECT_FLOAT_EQ(picker->slidingLayer->positionY(), 0);
  for (std::size_t i = 0; i < 6; ++i) {
    SCOPED_TRACE(names[i]);
    const stage::Vec2 c = centreOf(picker->animalItems[i]);
    // Neighbouring centres lie one picture width plus a gap of 100 apart. With pictures 300 wide,
    // for example, the tiger would be centred at 300 - 250 = 50, the elephant at 450 and the duck
    // at 850.
    EXPECT_NEAR(c.x, item.width - 250 + static_cast<float>(i) * (item.width + 100), 1e-2);
    EXPECT_NEAR(c.y, item.height / 2, 1e-2);
    EXPECT_EQ(picker->animalItems[i]->tag(), 100 + static_cast<int>(i));
    const std::string picture = std::string("choose_") + names[i] + "_normal.png";
    EXPECT_EQ(pictureOf(picker->animalItems[i]->normalImage()), picture);
    EXPECT_EQ(pictureOf(picker->animalItems[i]->selectedImage()), picture);
  }
  // The six items use tags 100 to 105, which leaves the counter on the next free one.
  EXPECT_EQ(picker->tagCounter, 106);
  // Dragged fully left, the hippo's right edge meets the window's.
  picker->slidingLayer->setPosition(768 - picker->slidingLayer->contentSize().width, 0);
  frames(5);
  EXPECT_NEAR(picker->animalItems[5]->convertToWorldSpace({item.width, 0}).x, 768, 1e-2);
  // Touches above the row's rectangle never move it.
  const float x = picker->slidingLayer->positionX();
  drag(400, 800, 100, 800, 5);
  EXPECT_FLOAT_EQ(picker->slidingLayer->positionX(), x);
  expectNoMissingPicture();
}

TEST_F(ScenesTest, TapOnAnAnimalPicksItButADragPicksNothing) {
  auto* picker = start<ChooseViewScreen>();
  frames(300);
  // Bring the giraffe (the fifth) under x 250.
  picker->slidingLayer->setPosition(250 - picker->slidingLayer->convertToNodeSpace({0, 0}).x -
                                        (centreOf(picker->animalItems[4]).x - picker->slidingLayer->positionX()),
                                    0);
  frames(2);
  const stage::Vec2 giraffe = centreOf(picker->animalItems[4]);

  // A single move of 5 units is already enough to make this a drag, so the lift must not pick the
  // giraffe under it.
  drag(giraffe.x, giraffe.y, giraffe.x + 5, giraffe.y, 1);
  EXPECT_EQ(animal_global, AnimalNone);
  EXPECT_EQ(sceneName(), "ChooseViewScreen");

  frames(200);  // at rest again
  // The drag has shifted the row, so the centre is read anew once the row is still; the old point
  // could miss.
  const stage::Vec2 again = centreOf(picker->animalItems[4]);
  tapAt(again);
  EXPECT_EQ(animal_global, AnimalGiraffe);
  EXPECT_EQ(sceneName(), "Levelscreen");
  EXPECT_EQ(pictureOf(running<Levelscreen>()->bathButton), "level_bath_giraffe_normal.png");
}

// The row's tags run from 100, one per animal in AnimalId order; any other tag picks nothing.
TEST_F(ScenesTest, AnItemsTagNamesTheAnimalItPicks) {
  const struct {
    int tag;
    int animal;
  } cases[] = {{100, AnimalTiger}, {101, AnimalElephant}, {103, AnimalRhino}, {105, AnimalHippo},
               {99, AnimalNone},   {106, AnimalNone},     {0, AnimalNone}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.tag);
    // An earlier case leaves its animal behind. Without this reset the hippo picked by tag 105
    // would still be set when tag 99 is expected to pick nothing.
    animal_global = AnimalNone;
    auto* picker = start<ChooseViewScreen>();
    frames(300);  // at rest
    // The item is not part of the row and carries nothing but a tag, which shows that the handler
    // goes by the tag and not by the item's place or picture.
    auto* item = stage::MenuItem::create();
    item->setTag(c.tag);
    picker->AnimalSelection(item);
    frames(1);
    EXPECT_EQ(animal_global, c.animal);
    EXPECT_EQ(sceneName(), c.animal == AnimalNone ? "ChooseViewScreen" : "Levelscreen");
  }
}

TEST_F(ScenesTest, TapOnTheRowWhileItSlidesInActs) {
  auto* picker = start<ChooseViewScreen>();
  frames(45);  // the row is still moving
  // Looks for an animal whose centre lies between x 84 and 684, well inside the window; if several
  // do, the last one is taken.
  int under = -1;
  for (std::size_t i = 0; i < 6; ++i)
    if (std::abs(centreOf(picker->animalItems[i]).x - 384) < 300) under = static_cast<int>(i);
  // Must stop the test here, since -1 turned into an index would read far outside the row.
  ASSERT_GE(under, 0);
  tapAt({centreOf(picker->animalItems[static_cast<std::size_t>(under)]).x, 100});
  // Row indexes start at 0 and animal numbers at 1, so index 2, the duck, is animal 3.
  EXPECT_EQ(animal_global, under + 1);
  EXPECT_EQ(sceneName(), "Levelscreen");
}

// The lift picks the animal the finger went down on, whatever the row or the finger did between
// without a move: the row springing back under a still finger, or a lift far from the press.
TEST_F(ScenesTest, TheLiftPicksTheAnimalFirstPressed) {
  struct Case {
    const char* name;
    bool springBack;  // the row was pushed 200 right and springs home under the still finger
    bool liftAtPressPoint;
  };
  const Case cases[] = {
      {"the row springs back under the still finger", true, true},
      {"down on the tiger at (250, 200), up at (700, 200)", false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    animal_global = AnimalNone;
    auto* picker = start<ChooseViewScreen>();
    frames(300);  // at rest
    stage::Vec2 down{250, 200};
    if (c.springBack) {
      // A point that the elephant covers at rest and the tiger covers while the row stands 200 right.
      const stage::Node* elephant = picker->animalItems[1];
      // The gap between pictures is 100. If the elephant's left edge rests at e, the tiger ends at
      // e - 100; pushed 200 right, the tiger ends at e + 100 and covers e + 50, while the elephant
      // starts at e + 200.
      down = {elephant->convertToWorldSpace({0, 0}).x + 50, 200};
      picker->slidingLayer->setPosition(200, 0);
      frames(1);
    }
    ASSERT_TRUE(picker->animalItems[0]->containsWorldPoint(down));
    touchDown(0, down.x, down.y);
    // 120 frames let the spring bring the row home while the finger stays down and sends no move.
    frames(c.springBack ? 120 : 1);
    const stage::Vec2 up = c.liftAtPressPoint ? down : stage::Vec2{700, 200};
    // Makes sure the tiger is no longer under the lift point, so a choice made from that point
    // could not give the expected answer.
    ASSERT_FALSE(picker->animalItems[0]->containsWorldPoint(up));
    touchUp(0, up.x, up.y);
    frames(2);
    EXPECT_EQ(animal_global, AnimalTiger);
    ASSERT_EQ(sceneName(), "Levelscreen");
    EXPECT_EQ(pictureOf(running<Levelscreen>()->bathButton), "level_bath_tiger_normal.png");
  }
}

TEST_F(ScenesTest, ActivityPickerPagesPerAnimal) {
  const char* names[] = {"tiger", "elephant", "duck", "rhino", "giraffe", "hippo"};
  // A button or arrow that the current page does not use is moved to this far-off point, where no
  // finger can reach it.
  const stage::Vec2 parked{1000000, 100000};
  for (int animal = AnimalTiger; animal <= AnimalHippo; ++animal) {
    SCOPED_TRACE(names[animal - 1]);
    animal_global = animal;
    auto* level = start<Levelscreen>();
    const std::string a = names[animal - 1];
    EXPECT_EQ(pictureOf(level->bathButton), "level_bath_" + a + "_normal.png");
    EXPECT_EQ(pictureOf(level->hairButton), "level_hair_" + a + "_normal.png");
    EXPECT_EQ(pictureOf(level->dressupButton), "level_dressup_" + a + "_normal.png");
    struct Page {
      stage::Vec2 next, previous;
      stage::Sprite* shown;
      stage::Vec2 at;
    };
    // The ends of the table show the rule for the arrows: the first page has no previous arrow and
    // the last has no next one. The dress-up button also sits lower than the other two, at 442
    // instead of 475.
    const Page pages[] = {{{703, 220}, parked, level->bathButton, {384, 475}},
                          {{703, 220}, {70, 220}, level->hairButton, {384, 475}},
                          {parked, {70, 220}, level->dressupButton, {384, 442}}};
    for (int p = 0; p < 3; ++p) {
      EXPECT_EQ(level->page, p + 1);
      EXPECT_EQ(level->nextArrow->position(), pages[p].next);
      EXPECT_EQ(level->previousArrow->position(), pages[p].previous);
      EXPECT_EQ(pages[p].shown->position(), pages[p].at);
      for (stage::Sprite* other : {level->bathButton, level->hairButton, level->dressupButton})
        if (other != pages[p].shown) {
          EXPECT_EQ(other->position(), parked);
        }
      if (p < 2) tap(703, 220);  // the arrow turns the page at once, opening nothing
    }
    // The loop ends on page 3, so two taps on the previous arrow lead back to page 1.
    tap(70, 220);
    tap(70, 220);
    EXPECT_EQ(level->page, 1);
    EXPECT_EQ(sceneName(), "Levelscreen");
  }
  expectNoMissingPicture();
}

TEST_F(ScenesTest, ActivityButtonsOpenAllEighteenScenesOnFingerDown) {
  const char* animals[] = {"Tiger", "Elephant", "Duck", "Rhino", "Giraffe", "Hippo"};
  const char* activities[] = {"_Bath", "_HairSalon", "_Dressup"};
  const float buttonY[] = {475, 475, 442};
  for (int animal = AnimalTiger; animal <= AnimalHippo; ++animal) {
    for (int page = 0; page < 3; ++page) {
      const std::string expected = std::string(animals[animal - 1]) + activities[page];
      SCOPED_TRACE(expected);
      animal_global = animal;
      start<Levelscreen>();
      // The picker opens on page 1, so the number of taps on the next arrow equals the page index:
      // none for the bath, two for the dress-up.
      for (int i = 0; i < page; ++i) tap(703, 220);
      touchUp(0, 384, buttonY[page]);  // a lift alone opens nothing
      frames(1);
      EXPECT_EQ(sceneName(), "Levelscreen");
      touchDown(0, 384, buttonY[page]);
      frames(1);
      EXPECT_EQ(sceneName(), expected);
      // The activity is already open by now; this lift ends finger 0's touch before the next round
      // presses with it again.
      touchUp(0, 384, buttonY[page]);
      frames(1);
      expectNoMissingPicture();
    }
  }
  // No animal chosen yet: the set-up pictures and nowhere to go.
  animal_global = AnimalNone;
  auto* level = start<Levelscreen>();
  EXPECT_EQ(pictureOf(level->bathButton), "level_bath_normal.png");
  touchDown(0, 384, 475);
  frames(1);
  EXPECT_EQ(sceneName(), "Levelscreen");
}

TEST_F(ScenesTest, ABackKeyAfterAnActivityFingerInTheSameFrameStillWins) {
  // Only fingers of one landing give way to the first; any later request of the frame replaces it.
  animal_global = AnimalTiger;
  start<Levelscreen>();
  touchDown(0, 384, 475);
  // The key comes before any frame has run, so both requests wait in the same frame and the later
  // one decides.
  backKey();
  frames(1);
  EXPECT_EQ(sceneName(), "HelloWorld");
}

TEST_F(ScenesTest, DressupBackKeyReturnsToItsOwnAnimal) {
  animal_global = AnimalTiger;
  start<Levelscreen>();
  tap(703, 220);
  tap(703, 220);
  // The picker was built for the tiger, but the picker reached through the back key must show the
  // duck, the value in force when the button was pressed.
  animal_global = AnimalDuck;  // the dress-up scene stores its own animal anyway
  touchDown(0, 384, 442);
  frames(1);
  backKey();
  frames(1);
  EXPECT_EQ(sceneName(), "Levelscreen");
  EXPECT_EQ(pictureOf(running<Levelscreen>()->bathButton), "level_bath_duck_normal.png");
}

}  // namespace
