#pragma once
// Named notifications with an optional object. Observers register by name with a key (usually
// `this`) and are called in registration order, on the thread that posts (the frame loop).
//
//   NotificationCenter::instance().addObserver(this, "event_come_to_foreground", [this](Ref*) { ... });
//   NotificationCenter::instance().post("event_come_to_foreground");
//   NotificationCenter::instance().removeAllObservers(this);   // e.g. in the destructor
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace stage {

class Ref;

class NotificationCenter {
 public:
  using Observer = std::function<void(Ref* object)>;
  static NotificationCenter& instance();

  void addObserver(const void* key, const std::string& name, Observer fn);
  void removeObserver(const void* key, const std::string& name);
  void removeAllObservers(const void* key);
  void removeEverything();
  std::size_t observerCount(const std::string& name) const;
  // Observers added while posting are first called at the next post; one removed while posting (by
  // an earlier observer) is not called any more, not even by the post that is running.
  void post(const std::string& name, Ref* object = nullptr);
  // How many times `name` was posted since the last reset (tests).
  std::size_t postCount(const std::string& name) const;

 private:
  struct Entry {
    const void* key;
    std::string name;
    Observer fn;
    bool removed = false;
  };
  void removeWhere(const std::function<bool(const Entry&)>& which);
  std::vector<std::shared_ptr<Entry>> entries_;
  std::vector<std::string> posted_;
};

}  // namespace stage
