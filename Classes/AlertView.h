#pragma once
// A ready pop-up alert: a red-tinted backdrop that fades in, a body that pulses in with a title, a
// wrapped message and two captioned buttons. A tap on a button calls the opener's callback for that
// button with the opener itself as the argument, then removes the alert, both on the next frame. The
// alert takes no touches of its own: beside its buttons, touches reach whatever lies beneath it.
// The opener keeps itself alive while the alert is shown; the alert holds no reference to it.
//
//   auto* alert = AlertView::create("Rate us", "Do you like Zumiko?", "Yes", "Later", this,
//                                   &MyLayer::onYes, &MyLayer::onLater);
//   addChild(alert);  // a node at the window's origin: the alert centres itself
#include <functional>
#include <string>

#include "stage/scene/Layer.h"

namespace stage {
class Label;
class Sprite;
}  // namespace stage

class AlertView : public stage::Layer {
 public:
  using Selector = std::function<void(stage::Ref* target, stage::Ref* argument)>;

  static constexpr const char* kFont = "alert_font.ttf";

  template <class T>
  static AlertView* create(const std::string& title, const std::string& message, const std::string& caption1,
                           const std::string& caption2, T* target, void (T::*selector1)(stage::Ref*),
                           void (T::*selector2)(stage::Ref*)) {
    return create(title, message, caption1, caption2, target, bind(selector1), bind(selector2));
  }
  static AlertView* create(const std::string& title, const std::string& message, const std::string& caption1,
                           const std::string& caption2, stage::Ref* target, Selector selector1, Selector selector2);
  ~AlertView() override;

  void button1Callback(stage::Ref* sender);
  void button2Callback(stage::Ref* sender);
  void cleanUpCallback();
  void blank() {}

  // What the set-up built (tests and openers that restyle it).
  stage::Sprite* backdrop() const { return backdrop_; }
  stage::Sprite* body() const { return body_; }
  stage::Label* titleLabel() const { return titleLabel_; }
  stage::Label* messageLabel() const { return messageLabel_; }

 private:
  bool initWithTexts(const std::string& title, const std::string& message, const std::string& caption1,
                     const std::string& caption2, stage::Ref* target, Selector selector1, Selector selector2);
  void close(const Selector& selector);
  template <class T>
  static Selector bind(void (T::*selector)(stage::Ref*)) {
    return [selector](stage::Ref* target, stage::Ref* argument) { (static_cast<T*>(target)->*selector)(argument); };
  }

  stage::Ref* target_ = nullptr;  // not owned
  Selector selector1_;
  Selector selector2_;
  stage::Sprite* backdrop_ = nullptr;
  stage::Sprite* body_ = nullptr;
  stage::Label* titleLabel_ = nullptr;
  stage::Label* messageLabel_ = nullptr;
};
