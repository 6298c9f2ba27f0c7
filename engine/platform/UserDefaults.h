#pragma once
// The user-default store: bool, int and string values by key, kept in one flat JSON object in the
// writable directory ("UserDefault.json"; floats found there are kept as they are). A missing key reads
// as the default the caller gives. Changes live in memory until flush, which writes the file through a
// synced temporary file renamed into place, so a crash or a power cut leaves the old or the new file.
// Every call is thread-safe: the Java side's notices write from their own thread. A file that cannot be
// read or parsed is logged and the store starts empty; a key whose value is anything else (an array,
// an object, null) is logged and dropped.
//
//   auto& store = stage::UserDefaults::shared();
//   store.setBool("isAdColonyAdAvailable", true);
//   store.flush();
#include <memory>
#include <mutex>
#include <nlohmann/json_fwd.hpp>
#include <string>

namespace stage {

class UserDefaults {
 public:
  static constexpr const char* kFileName = "UserDefault.json";

  // The process-wide store in the writable directory: loaded on first use, re-read when that directory
  // changes and at the first use after a test's reset.
  static UserDefaults& shared();

  explicit UserDefaults(std::string path);  // loads the file now
  ~UserDefaults();
  UserDefaults(const UserDefaults&) = delete;
  UserDefaults& operator=(const UserDefaults&) = delete;

  bool getBool(const std::string& key, bool fallback = false) const;
  int getInt(const std::string& key, int fallback = 0) const;
  std::string getString(const std::string& key, const std::string& fallback = "") const;
  void setBool(const std::string& key, bool value);
  void setInt(const std::string& key, int value);
  void setString(const std::string& key, const std::string& value);
  // Writes the store; false (and a log line) when the file cannot be written.
  bool flush();

  // Drops what is in memory and reads the file at path (the shared store follows a new writable dir).
  void reload(std::string path);
  std::string path() const;

 private:
  void loadLocked();

  mutable std::mutex mutex_;
  std::string path_;
  std::unique_ptr<nlohmann::json> values_;  // always an object
};

}  // namespace stage
