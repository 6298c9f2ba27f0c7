#pragma once
// The Java side of hosts without a VM (desktop, headless, tests). It answers the methods our java/
// classes have (same class paths, names and signatures; anything else fails its lookup and is logged
// like on a phone) and records the calls made, in order: the most recent kKeptCalls of them, so a long
// session does not grow. Tests can take a method or a whole class
// away, make a static method return null, or make a method throw.
//
//   auto host = std::make_shared<stage::HostJavaSide>();
//   host->lackMethod("com/quobrin/zumiko/Zumiko", "getInstance");
//   stage::setJavaSide(host);
//   ...
//   EXPECT_EQ(host->methodNames(), (std::vector<std::string>{"showMore", "mainScreenTrue"}));
#include <cstddef>
#include <deque>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "stage/platform/JavaSide.h"

namespace stage {

struct JavaMethod {
  std::string classPath, name, signature;
  bool isStatic = true;
  bool operator==(const JavaMethod&) const = default;
};

struct JavaCall {
  std::string classPath, method, signature;
  bool isStatic = true;
  std::string argument;  // the String argument, if the method takes one
  std::thread::id thread;
};

class HostJavaSide : public JavaSide {
 public:
  static constexpr std::size_t kKeptCalls = 1024;

  HostJavaSide();  // the methods of our java/ side
  explicit HostJavaSide(std::vector<JavaMethod> methods);
  static std::vector<JavaMethod> ourJavaSide();

  void lackClass(const std::string& classPath);
  void lackMethod(const std::string& classPath, const std::string& method);
  void returnNull(const std::string& classPath, const std::string& method);
  void throwFrom(const std::string& classPath, const std::string& method);

  std::vector<JavaCall> calls() const;           // the kept calls, oldest first
  std::vector<std::string> methodNames() const;  // the kept calls' method names, in order
  void clearCalls();

  bool callStaticVoid(const std::string& classPath, const std::string& method, const std::string& signature) override;
  bool callStaticVoidString(const std::string& classPath, const std::string& method, const std::string& signature,
                            const std::string& argument) override;
  bool callStaticObject(const std::string& classPath, const std::string& method, const std::string& signature) override;
  bool callStaticObjectThenVoid(const std::string& classPath, const std::string& staticMethod,
                                const std::string& staticSignature, const std::string& instanceMethod,
                                const std::string& instanceSignature) override;

 private:
  using Key = std::pair<std::string, std::string>;
  bool lookUp(const std::string& classPath, const std::string& method, const std::string& signature,
              bool isStatic) const;
  // A static method: looked up, then called (whatever its result); false when the lookup failed.
  bool callStatic(const std::string& classPath, const std::string& method, const std::string& signature,
                  const std::string& argument);
  // Records the call; false when the method throws (logged).
  bool call(const std::string& classPath, const std::string& method, const std::string& signature, bool isStatic,
            const std::string& argument);

  mutable std::mutex mutex_;
  std::vector<JavaMethod> methods_;
  std::set<std::string> lackingClasses_;
  std::set<Key> lackingMethods_, nullResults_, throwing_;
  std::deque<JavaCall> calls_;
};

}  // namespace stage
