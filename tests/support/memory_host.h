// A host that lives in memory, so that tests and the fuzzer run the whole program in their own process.
#pragma once

#include <deque>
#include <map>
#include <set>
#include <string>

#include "common/host.h"

namespace tov::test {

class MemoryHost final : public Host {
 public:
  std::map<std::string, std::string> files;
  std::map<std::string, std::string> variables;
  std::set<std::string> unreadable;
  std::set<std::string> full_disk;  // a write to a path that starts with one of these stops halfway
  std::deque<std::string> typed_lines;
  std::string console;

  bool exists(const std::string& path) override { return files.contains(path); }

  std::optional<std::string> read_file(const std::string& path) override {
    return unreadable.contains(path) ? std::nullopt : look_up(files, path);
  }

  bool write_file(const std::string& path, std::string_view contents) override {
    bool fails = false;
    for (const std::string& start : full_disk) fails = fails || path.starts_with(start);
    files[path] = fails ? contents.substr(0, contents.size() / 2) : contents;
    return !fails;
  }

  bool rename(const std::string& from, const std::string& to) override {
    files[to] = std::move(files.extract(from).mapped());
    return true;
  }

  void remove(const std::string& path) override { files.erase(path); }

  std::optional<std::string> environment(const std::string& name) override { return look_up(variables, name); }

  void print(std::string_view text) override { console += text; }

  std::string read_line() override {
    if (typed_lines.empty()) return "";
    std::string line = std::move(typed_lines.front());
    typed_lines.pop_front();
    return line;
  }

 private:
  static std::optional<std::string> look_up(const std::map<std::string, std::string>& table, const std::string& key) {
    const auto entry = table.find(key);
    return entry == table.end() ? std::nullopt : std::optional(entry->second);
  }
};

}  // namespace tov::test
