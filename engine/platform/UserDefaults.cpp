#include "platform/UserDefaults.h"

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "base/Log.h"
#include "base/ProcessReset.h"
#include "platform/FileUtils.h"

namespace stage {

using nlohmann::json;

namespace {

std::string defaultPath() { return FileUtils::instance().writablePath() + UserDefaults::kFileName; }

}  // namespace

UserDefaults& UserDefaults::shared() {
  static UserDefaults* store = [] {
    auto* made = new UserDefaults(defaultPath());
    // A reset forgets the values and the file; the next use reads the writable directory of that
    // time. Asking for the directory here would settle it, and create it, before a test sets its own.
    ProcessReset::add([made] { made->reload(""); });
    return made;
  }();
  // The store follows the writable directory when a host or a test moves it.
  if (const std::string path = defaultPath(); path != store->path()) store->reload(path);
  return *store;
}

UserDefaults::UserDefaults(std::string path) : path_(std::move(path)), values_(std::make_unique<json>(json::object())) {
  std::lock_guard lock(mutex_);
  loadLocked();
}

UserDefaults::~UserDefaults() = default;

void UserDefaults::loadLocked() {
  *values_ = json::object();
  std::error_code ec;
  if (!std::filesystem::exists(path_, ec)) return;  // a fresh installation
  std::ifstream in(path_, std::ios::binary);
  if (!in) {
    log("UserDefaults: cannot read \"%s\", starting empty", path_.c_str());
    return;
  }
  std::stringstream text;
  text << in.rdbuf();
  json parsed = json::parse(text.str(), nullptr, /*allow_exceptions=*/false);
  if (!parsed.is_object()) {
    log("UserDefaults: \"%s\" is not a valid store, starting empty", path_.c_str());
    return;
  }
  *values_ = std::move(parsed);
}

bool UserDefaults::getBool(const std::string& key, bool fallback) const {
  std::lock_guard lock(mutex_);
  auto it = values_->find(key);
  return it != values_->end() && it->is_boolean() ? it->get<bool>() : fallback;
}

int UserDefaults::getInt(const std::string& key, int fallback) const {
  std::lock_guard lock(mutex_);
  auto it = values_->find(key);
  return it != values_->end() && it->is_number_integer() ? it->get<int>() : fallback;
}

std::string UserDefaults::getString(const std::string& key, const std::string& fallback) const {
  std::lock_guard lock(mutex_);
  auto it = values_->find(key);
  return it != values_->end() && it->is_string() ? it->get<std::string>() : fallback;
}

void UserDefaults::setBool(const std::string& key, bool value) {
  std::lock_guard lock(mutex_);
  (*values_)[key] = value;
}

void UserDefaults::setInt(const std::string& key, int value) {
  std::lock_guard lock(mutex_);
  (*values_)[key] = value;
}

void UserDefaults::setString(const std::string& key, const std::string& value) {
  std::lock_guard lock(mutex_);
  (*values_)[key] = value;
}

bool UserDefaults::flush() {
  std::lock_guard lock(mutex_);
  // Invalid UTF-8 in a string value is replaced rather than thrown on.
  const std::string text = values_->dump(2, ' ', false, json::error_handler_t::replace);
  const std::string temp = path_ + ".tmp" + std::to_string(::getpid());
  std::error_code ec;
  std::filesystem::create_directories(std::filesystem::path(path_).parent_path(), ec);
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out << text << '\n';
    out.flush();
    if (!out) {
      log("UserDefaults: cannot write \"%s\"", temp.c_str());
      std::filesystem::remove(temp, ec);
      return false;
    }
  }
  if (std::rename(temp.c_str(), path_.c_str()) != 0) {
    log("UserDefaults: cannot replace \"%s\"", path_.c_str());
    std::filesystem::remove(temp, ec);
    return false;
  }
  return true;
}

void UserDefaults::reload(std::string path) {
  std::lock_guard lock(mutex_);
  path_ = std::move(path);
  loadLocked();
}

std::string UserDefaults::path() const {
  std::lock_guard lock(mutex_);
  return path_;
}

}  // namespace stage
