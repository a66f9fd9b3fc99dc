// A host that lives in memory, so that tests and the fuzzer run the whole program in their own process.
#pragma once

#include <deque>
#include <map>
#include <new>
#include <set>
#include <string>

#include "common/host.h"

namespace tov::test {

class MemoryHost final : public Host {
 public:
  std::map<std::string, std::string> files;
  std::map<std::string, std::string> variables;
  std::set<std::string> unreadable;
  std::set<std::string> exhausting;  // reading one of these runs out of memory
  std::set<std::string> full_disk;   // a write to a path that starts with one of these stops halfway
  std::deque<std::string> typed_lines;
  std::string console;

  bool exists(const std::string& path) override { return is_file_name(path) && files.contains(path); }

  std::optional<std::string> read_file(const std::string& path) override {
    if (!exists(path) || unreadable.contains(path)) return std::nullopt;
    if (exhausting.contains(path)) throw std::bad_alloc();
    return files.at(path).substr(0, max_read_bytes + 1);
  }

  bool write_file(const std::string& path, std::string_view contents) override {
    if (!is_file_name(path)) return false;
    bool fails = false;
    for (const std::string& start : full_disk) fails = fails || path.starts_with(start);
    files[path] = fails ? contents.substr(0, contents.size() / 2) : contents;
    return !fails;
  }

  bool create_file(const std::string& path, std::string_view contents) override {
    return !files.contains(path) && write_file(path, contents);
  }

  bool rename(const std::string& from, const std::string& to) override {
    if (!exists(from) || !is_file_name(to)) return false;
    files[to] = std::move(files.extract(from).mapped());
    return true;
  }

  void remove(const std::string& path) override {
    if (is_file_name(path)) files.erase(path);
  }

  std::optional<std::string> environment(const std::string& name) override { return look_up(variables, name); }

  void print(std::string_view text) override { console += text; }

  std::string read_line() override {
    if (typed_lines.empty()) return "";
    std::string line = std::move(typed_lines.front());
    typed_lines.pop_front();
    return line.substr(0, max_read_bytes);
  }

 private:
  static std::optional<std::string> look_up(const std::map<std::string, std::string>& table, const std::string& key) {
    const auto entry = table.find(key);
    return entry == table.end() ? std::nullopt : std::optional(entry->second);
  }
};

}  // namespace tov::test
