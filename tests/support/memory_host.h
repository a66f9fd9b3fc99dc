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
  std::set<std::string> others;      // named pipes and folders, which are not regular files
  std::deque<std::string> typed_lines;
  std::string console;

  FileKind kind_of(const std::string& path) override {
    if (!is_file_name(path)) return FileKind::none;
    if (others.contains(path)) return FileKind::other;
    return files.contains(path) ? FileKind::regular : FileKind::none;
  }

  std::optional<std::string> read_file(const std::string& path) override {
    if (kind_of(path) != FileKind::regular || unreadable.contains(path)) return std::nullopt;
    if (exhausting.contains(path)) throw std::bad_alloc();
    return files.at(path).substr(0, max_read_bytes + 1);
  }

  std::optional<std::string> write_temporary(const std::string& path, std::string_view contents) override {
    if (!is_file_name(path)) return std::nullopt;
    for (const std::string& start : full_disk) {
      if (path.starts_with(start)) return std::nullopt;
    }
    std::string name;
    do {
      name = path + '.' + std::to_string(++temporaries_made_) + ".part";
    } while (files.contains(name) || others.contains(name));
    files[name] = contents;
    return name;
  }

  bool rename(const std::string& from, const std::string& to) override {
    if (kind_of(from) != FileKind::regular || !is_file_name(to) || others.contains(to)) return false;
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

  int temporaries_made_ = 0;
};

}  // namespace tov::test
