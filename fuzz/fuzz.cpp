// A libFuzzer target: whatever the input, a run ends with complete output files, or with status 1 and a message.
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "common/text.h"
#include "driver/run.h"
#include "support/memory_host.h"
#include "support/midi_reader.h"

namespace tov::fuzz {
namespace {

/// Random changes seldom leave setup data intact, so an input may choose one of these by its first byte.
constexpr std::array<std::string_view, 6> setups = {
    "1 1 2 4 2 4 0 0 1 1 20 0\n\nt\n./\n",        "1 1 1 4 0 6 0 -2 0 1 16 .1\nBass\nb\n./\nI ",
    "1 1 3 8 3 8 1 3 1 2 24 0\n\n8\n./\nAplh I ", "2 1 1 4 1 4 0 0 0 1 20 0\nPiano\nbt\n./\nAKd ",
    "3 2 1 2 0 5 0 1 2 2 29 .2\nA\nB\nbat\n./\n", "1 1 1 0 4 4 0 0 0 2 20 0\n\na\n./\nAT ",
};

std::string input_from(std::string_view data) {
  if (data.empty() || is_digit(data.front()) || is_one_of(data.front(), "-%")) return std::string(data);
  return concat(setups[static_cast<unsigned char>(data.front()) % setups.size()], data.substr(1));
}

void require(bool condition, const test::MemoryHost& host, const char* fault) {
  if (condition) return;
  std::fprintf(stderr, "%s\n%s\n", host.console.c_str(), fault);
  std::abort();
}

/// The display of bar numbers leaves its line open, and a message ends it.
bool ends_with_message(std::string_view console) {
  if (!console.ends_with('\n')) return false;
  console.remove_suffix(1);
  const std::string_view line = console.substr(console.rfind('\n') + 1);
  return !line.empty() && !line.starts_with(" Multibar rest, bars") && !line.starts_with(" Starting ");
}

void check_outputs(const test::MemoryHost& host) {
  bool has_tex = false;
  for (const auto& [path, contents] : host.files) {
    if (path.ends_with("piece.tex")) has_tex = contents.ends_with("\\bye\n");
    if (path == "piece.mid") require(test::read_midi(contents).faults.empty(), host, "The MIDI file is not sound.");
  }
  require(has_tex, host, "There is no complete TeX file.");
}

void run(std::string_view data) {
  test::MemoryHost host;
  host.files["piece.tov"] = input_from(data);
  host.files["more"] = "% included\nc44 ze\n";
  host.typed_lines = {"y", "y"};
  const std::vector<std::string> arguments = {"piece"};
  const int status = driver::run(arguments, host);
  for (const auto& [path, contents] : host.files) require(!path.ends_with(".part"), host, "A temporary file is left.");
  if (status == 0) return check_outputs(host);
  require(status == 1 && ends_with_message(host.console), host, "The run failed without a message.");
}

}  // namespace
}  // namespace tov::fuzz

// NOLINTNEXTLINE(readability-identifier-naming)
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  tov::fuzz::run({reinterpret_cast<const char*>(data), size});
  return 0;
}
