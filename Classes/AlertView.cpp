/*
 * Builds a modal-looking pop-up in one pass and tears it down after a button tap. Both buttons
 * lead to close, which queues the opener's callback and the removal as actions on the alert
 * itself, so the alert must be in a running scene for either to happen. The title, message and
 * buttons are children of the body and therefore scale with its opening pulse, while the backdrop
 * only fades.
 */
#include "AlertView.h"

#include "stage/Stage.h"
#include "stage/scene/Label.h"

using namespace stage;

AlertView* AlertView::create(const std::string& title, const std::string& message, const std::string& caption1,
                             const std::string& caption2, Ref* target, Selector selector1, Selector selector2) {
  auto* alert = new AlertView();
  if (!alert->initWithTexts(title, message, caption1, caption2, target, std::move(selector1), std::move(selector2))) {
    // A failed set-up gives up the reference taken by new, so the caller gets null and owns
    // nothing.
    alert->release();
    return nullptr;
  }
  alert->autorelease();
  return alert;
}

AlertView::~AlertView() = default;

bool AlertView::initWithTexts(const std::string& title, const std::string& message, const std::string& caption1,
                              const std::string& caption2, Ref* target, Selector selector1, Selector selector2) {
  if (!Layer::init()) return false;
  const Size win = Director::instance().winSize();
  target_ = target;
  selector1_ = std::move(selector1);
  selector2_ = std::move(selector2);
  setTouchEnabled(true);
  // The backdrop and body keep their default position inside the alert, so moving the alert to the
  // window's centre centres both.
  setPosition(win.width / 2, win.height / 2);

  backdrop_ = Sprite::create("alertbg.png");
  backdrop_->setColor(Color3B{255, 0, 0});
  backdrop_->setOpacity(0);
  addChild(backdrop_, 1000);

  body_ = Sprite::create("alert_body.png");
  addChild(body_, 1001);
  const Size bodySize = body_->contentSize();

  auto* button1 = MenuItemPicture::create("alert_button1.png", "alert_button1.png",
                                          [this](MenuItem* item) { button1Callback(item); });
  auto* button2 = MenuItemPicture::create("alert_button1.png", "alert_button1.png",
                                          [this](MenuItem* item) { button2Callback(item); });
  Menu* buttons = Menu::create({button1, button2});
  buttons->alignItemsHorizontallyWithPadding(7);
  // Half the button's height plus 16 leaves a 16-unit gap under the row: a button 60 high puts the
  // centre at 76 - 30 = 46.
  buttons->setPosition(bodySize.width / 2, button1->contentSize().height / 2 + 16);
  body_->addChild(buttons);

  titleLabel_ = Label::create(title, kFont, 25);
  titleLabel_->setPosition(bodySize.width / 2, bodySize.height - 40);
  body_->addChild(titleLabel_);

  messageLabel_ = Label::create(message, kFont, 20, Size(bodySize.width - 20, 0));
  messageLabel_->setPosition(bodySize.width / 2, bodySize.height - 100);
  body_->addChild(messageLabel_);

  // The pairs carry pointers to the captions, so no string is copied while the two labels are
  // built.
  for (auto [button, caption] : {std::pair{button1, &caption1}, std::pair{button2, &caption2}}) {
    Label* label = Label::create(*caption, kFont, 20);
    label->setColor(Color3B::black());
    label->setPosition(button->contentSize().width / 2, button->contentSize().height / 2);
    button->addChild(label);
  }

  backdrop_->runAction(FadeTo::create(0.1f, 225));
  // The pulse overshoots to 1.1, dips to 0.9 and must end on 1.0, the body's resting size, after
  // 0.3 seconds.
  body_->runAction(
      Sequence::create({ScaleTo::create(0.15f, 1.1f), ScaleTo::create(0.1f, 0.9f), ScaleTo::create(0.05f, 1.0f)}));
  return true;
}

void AlertView::button1Callback(Ref*) { close(selector1_); }
void AlertView::button2Callback(Ref*) { close(selector2_); }

void AlertView::close(const Selector& selector) {
  // Both steps run at the alert's next action step: the opener's callback, then the removal.
  Selector call = selector;
  // The lambda keeps its own copy of the callback, so it depends on neither the reference
  // parameter nor the alert's member when it runs later.
  Ref* target = target_;
  runAction(Sequence::create({CallFuncO::create(
                                  [call](Ref* t) {
                                    // An empty selector is skipped and the alert still closes.
                                    if (call) call(t, t);
                                  },
                                  target),
                              CallFunc::create(this, &AlertView::cleanUpCallback)}));
}

void AlertView::cleanUpCallback() { removeFromParent(true); }
