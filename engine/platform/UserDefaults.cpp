#include "stage/platform/UserDefaults.h"

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>

#include "stage/base/Log.h"
#include "stage/base/ProcessReset.h"
#include "stage/platform/DurableFile.h"
#include "stage/platform/FileUtils.h"

namespace stage {

using nlohmann::json;

namespace {

std::string defaultPath() { return FileUtils::instance().writablePath() + UserDefaults::kFileName; }

// Reads the store's one flat object of keys to booleans, numbers and strings without building a tree:
// any other value (an array, an object, null) is skipped and its key noted, and the parse stops at a
// nesting deeper than a store can hold, so a hostile file costs neither stack nor memory.
class FlatStoreReader : public nlohmann::json_sax<json> {
 public:
  static constexpr std::size_t kMaxDepth = 64;

  bool null() override {
    if (depth_ == 1) drop();
    return depth_ > 0;
  }
  bool boolean(bool v) override { return keep(v); }
  bool number_integer(number_integer_t v) override { return keep(v); }
  bool number_unsigned(number_unsigned_t v) override { return keep(v); }
  bool number_float(number_float_t v, const string_t&) override { return keep(v); }
  bool string(string_t& v) override { return keep(v); }
  bool binary(binary_t&) override { return false; }  // never produced by the text parser
  bool start_object(std::size_t) override { return open(); }
  bool start_array(std::size_t) override { return depth_ > 0 && open(); }  // the top is an object
  bool key(string_t& k) override {
    if (depth_ == 1) key_ = k;
    return true;
  }
  bool end_object() override { return close(); }
  bool end_array() override { return close(); }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override { return false; }

  bool whole() const { return closedTop_; }
  const std::vector<std::string>& dropped() const { return dropped_; }
  json take() { return std::move(values_); }

 private:
  template <class T>
  bool keep(T&& v) {
    if (depth_ == 1) values_[key_] = std::forward<T>(v);
    return depth_ > 0;  // a bare value is no store
  }
  bool open() {
    if (depth_ == 1) drop();  // a nested value: skipped whole
    return ++depth_ <= kMaxDepth;
  }
  bool close() {
    if (--depth_ == 0) closedTop_ = true;
    return true;
  }
  void drop() {
    values_.erase(key_);  // a later duplicate of a kept key replaces it
    dropped_.push_back(key_);
  }

  std::size_t depth_ = 0;
  bool closedTop_ = false;
  std::string key_;
  json values_ = json::object();
  std::vector<std::string> dropped_;
};

// Earlier builds named the temporary file after the process, so each crash mid-write left one more.
void removeStaleTemporaries(const std::string& path) {
  const std::filesystem::path file(path);
  const std::string prefix = file.filename().string() + ".tmp";
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(file.parent_path(), ec)) {
    const std::string name = entry.path().filename().string();
    if (name.size() > prefix.size() && name.compare(0, prefix.size(), prefix) == 0 &&
        name.find_first_not_of("0123456789", prefix.size()) == std::string::npos)
      std::filesystem::remove(entry.path(), ec);
  }
}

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
  if (!path_.empty()) removeStaleTemporaries(path_);
  if (!std::filesystem::exists(path_, ec)) return;  // a fresh installation
  std::ifstream in(path_, std::ios::binary);
  if (!in) {
    log("UserDefaults: cannot read \"%s\", starting empty", path_.c_str());
    return;
  }
  std::stringstream text;
  text << in.rdbuf();
  FlatStoreReader reader;
  if (!json::sax_parse(text.str(), &reader) || !reader.whole()) {
    log("UserDefaults: \"%s\" is not a valid store, starting empty", path_.c_str());
    return;
  }
  for (const auto& key : reader.dropped())
    log("UserDefaults: dropping \"%s\" from \"%s\": not a bool, int, float or string", key.c_str(), path_.c_str());
  *values_ = reader.take();
}

bool UserDefaults::getBool(const std::string& key, bool fallback) const {
  std::lock_guard lock(mutex_);
  auto it = values_->find(key);
  return it != values_->end() && it->is_boolean() ? it->get<bool>() : fallback;
}

int UserDefaults::getInt(const std::string& key, int fallback) const {
  std::lock_guard lock(mutex_);
  auto it = values_->find(key);
  if (it == values_->end() || !it->is_number_integer()) return fallback;
  // A number the file holds past an int's range reads as the default, not as a wrapped value.
  if (it->is_number_unsigned()) {
    const auto v = it->get<std::uint64_t>();
    return v <= static_cast<std::uint64_t>(std::numeric_limits<int>::max()) ? static_cast<int>(v) : fallback;
  }
  const auto v = it->get<std::int64_t>();
  return v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max() ? static_cast<int>(v) : fallback;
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
  // One line, no indentation: the store is flat. Invalid UTF-8 in a string value is replaced rather
  // than thrown on.
  const std::string text = values_->dump(-1, ' ', false, json::error_handler_t::replace) + "\n";
  std::error_code ec;
  std::filesystem::create_directories(std::filesystem::path(path_).parent_path(), ec);
  std::string error;
  if (!DurableFile::replace(path_, text, &error)) {
    log("UserDefaults: cannot write \"%s\": %s", path_.c_str(), error.c_str());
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
