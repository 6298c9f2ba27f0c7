#include <gtest/gtest.h>

#include "AlertView.h"
#include "StageTest.h"
#include "stage/scene/Label.h"

namespace {

using namespace stage;

// The opener: records each callback with its argument and whether the alert was still shown then.
class Opener : public Layer {
 public:
  bool init() override {
    if (!Layer::init()) return false;
    setTouchEnabled(true);
    return true;
  }
  void onYes(Ref* argument) { record("yes", argument); }
  void onLater(Ref* argument) { record("later", argument); }
  void touchesBegan(const TouchSet&) override { events.push_back("opener touched"); }
  void record(const std::string& which, Ref* argument) {
    events.push_back(which);
    argumentWasSelf = argument == this;
    alertShownDuringCallback = alert && alert->parent() == this;
  }

  AlertView* alert = nullptr;
  std::vector<std::string> events;
  bool argumentWasSelf = false, alertShownDuringCallback = false;
};

class AlertViewTest : public StageTest {
 protected:
  void open(const std::string& message = "Do you like Zumiko?") {
    opener = create<Opener>();
    runLayer(opener);
    opener->alert = AlertView::create("Rate us", message, "Yes", "Later", opener, &Opener::onYes, &Opener::onLater);
    ASSERT_NE(opener->alert, nullptr);
    opener->addChild(opener->alert);
    expectNoMissingPicture();
  }
  // The window point at the centre of button i (0 or 1) of the alert.
  Vec2 buttonCentre(int i) const {
    Node* menu = nullptr;
    for (Node* child : opener->alert->body()->children())
      if (dynamic_cast<Menu*>(child)) menu = child;
    Node* button = menu->children()[static_cast<size_t>(i)];
    return menu->convertToWorldSpace(button->position());
  }
  Opener* opener = nullptr;
};

TEST_F(AlertViewTest, ButtonCallsTheOpenerWithItselfThenTheAlertGoes) {
  struct Case {
    int button;
    const char* event;
  };
  for (const Case c : {Case{0, "yes"}, Case{1, "later"}}) {
    open();
    frames(30);  // the pulse is over
    const Vec2 p = buttonCentre(c.button);
    touchDown(0, p.x, p.y);
    frames(1);
    touchUp(0, p.x, p.y);
    EXPECT_TRUE(opener->events.empty());
    EXPECT_EQ(opener->alert->parent(), opener);
    frames(1);  // the lift, then both steps at this frame's action step
    EXPECT_EQ(opener->events, std::vector<std::string>{c.event});
    EXPECT_TRUE(opener->argumentWasSelf);
    EXPECT_TRUE(opener->alertShownDuringCallback);  // the callback comes before the removal
    EXPECT_EQ(opener->childrenCount(), 0u);         // then the alert is gone
    opener->alert = nullptr;
    frames(2);
    EXPECT_EQ(opener->events.size(), 1u);
  }
}

TEST_F(AlertViewTest, BothButtonsInOneFrameCloseOnceWithTheFirst) {
  open();
  frames(30);
  AlertView* alert = opener->alert;
  alert->button1Callback(nullptr);
  alert->button2Callback(nullptr);  // its close is queued behind the first
  frames(1);
  // The first close removes the alert, which stops the second before it calls anyone.
  EXPECT_EQ(opener->events, std::vector<std::string>{"yes"});
  EXPECT_EQ(opener->childrenCount(), 0u);
  opener->alert = nullptr;
  frames(3);
  EXPECT_EQ(opener->events, std::vector<std::string>{"yes"});
}

TEST_F(AlertViewTest, TouchesBesideTheButtonsReachWhatLiesBeneath) {
  open();
  frames(30);
  tap(384, 100);
  EXPECT_EQ(opener->events, std::vector<std::string>{"opener touched"});
}

TEST_F(AlertViewTest, LayoutOnTheBodyAndTheOpeningAnimation) {
  open();
  AlertView* alert = opener->alert;
  EXPECT_EQ(alert->position(), Vec2(384, 512));
  EXPECT_EQ(alert->backdrop()->zOrder(), 1000);
  EXPECT_EQ(alert->body()->zOrder(), 1001);
  EXPECT_EQ(alert->backdrop()->color(), (Color3B{255, 0, 0}));
  EXPECT_EQ(alert->backdrop()->opacity(), 0);

  const Size body = alert->body()->contentSize();
  EXPECT_EQ(alert->titleLabel()->position(), Vec2(body.width / 2, body.height - 40));
  EXPECT_FLOAT_EQ(alert->titleLabel()->fontSize(), 25);
  EXPECT_EQ(alert->messageLabel()->position(), Vec2(body.width / 2, body.height - 100));
  EXPECT_EQ(alert->messageLabel()->dimensions(), Size(body.width - 20, 0));

  // Two buttons 7 apart, centred on the body, their lower edge 16 above the body's.
  const Vec2 left = alert->body()->convertToNodeSpace(buttonCentre(0));
  const Vec2 right = alert->body()->convertToNodeSpace(buttonCentre(1));
  Node* menu = alert->body()->children()[0];
  const Size item = dynamic_cast<Node*>(menu->children()[0])->contentSize();
  EXPECT_NEAR(right.x - left.x, item.width + 7, 1e-3);
  EXPECT_NEAR((left.x + right.x) / 2, body.width / 2, 1e-3);
  EXPECT_NEAR(left.y - item.height / 2, 16, 1e-3);
  // Captions: black, centred on their button.
  for (Node* button : menu->children()) {
    ASSERT_FALSE(button->children().empty());
    auto* caption = dynamic_cast<Label*>(button->children().back());
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->color(), Color3B::black());
    EXPECT_EQ(caption->position(), Vec2(button->contentSize().width / 2, button->contentSize().height / 2));
  }

  frames(9);  // 0.15 s: the body has grown to 1.1
  EXPECT_NEAR(alert->body()->scaleX(), 1.1f, 0.02f);
  frames(21);
  EXPECT_FLOAT_EQ(alert->body()->scaleX(), 1.0f);
  EXPECT_EQ(alert->backdrop()->opacity(), 225);
  expectNoMissingPicture();
}

TEST_F(AlertViewTest, LongMessageWrapsAndGrowsAroundItsCentre) {
  open(
      "a long message that needs more than one line to fit in the body of the alert, and then some more words "
      "to be sure that it wraps at least twice");
  Label* message = opener->alert->messageLabel();
  const Size body = opener->alert->body()->contentSize();
  EXPECT_LE(message->contentSize().width, body.width - 20 + 0.5f);
  EXPECT_GT(message->contentSize().height, 2 * 20.0f);  // several lines
  EXPECT_EQ(message->position(), Vec2(body.width / 2, body.height - 100));
  EXPECT_EQ(message->anchorPoint(), Vec2(0.5f, 0.5f));
}

}  // namespace
