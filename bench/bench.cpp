// Times whole runs, in memory, on a generated piece for four staves, up to the largest that the line store holds.
#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "common/numbers.h"
#include "common/text.h"
#include "driver/run.h"
#include "support/memory_host.h"

namespace tov::bench {
namespace {

constexpr int bars_per_system = 4;
constexpr std::array middle_levels = {23, 26, 33, 36};
// Draws are even over seven entries, so listing "88" and "1111" twice gives each of them 2/7 of
// the beats, and the other three 1/7 each.
constexpr std::array<std::string_view, 7> beats = {"4", "88", "88", "1111", "1111", "811", "118"};

struct Piece {
  std::string text;
  int notes = 0;
};

/// Each voice wanders about the middle of its staff, with a sharp now and then.
class Composer {
 public:
  Piece compose(int bars) {
    const int systems = bars / bars_per_system;
    // The quotient rounds up: 100 bars make 25 systems, and 27 / 3 gives 9.
    piece_.text = concat("4 4 4 4 4 4 0 0\n", (systems + 2) / 3, ' ', systems, " 16 0.1\n\n\n\n\nbbtt\n./\nIt96\n");
    for (int block = 0; block < systems; ++block) {
      for (const int middle : middle_levels) {
        for (int bar = 1; bar <= bars_per_system; ++bar) add_bar(middle, bar < bars_per_system ? "|\n" : "/\n");
      }
    }
    return piece_;
  }

 private:
  // Gives 0 to limit - 1, so the limit must be above zero. The dice keep their default seed, so a
  // given number of bars makes the same piece in every run of the program.
  int below(int limit) { return static_cast<int>(dice_() % limit); }

  void add_bar(int middle, std::string_view ending) {
    int level = middle;
    for (int beat = 0; beat < 4; ++beat) {
      for (const char value : beats[below(count_of(beats))]) {
        // A step goes from -2 to 2, and the clamp holds the level within 5 of the middle, here
        // between 18 and 41. So level - 1 stays positive and its remainder is a valid index: level
        // 23 gives 22 % 7 = 1, a "d", and 22 / 7 = 3.
        level = std::clamp(level + below(5) - 2, middle - 5, middle + 5);
        append(piece_.text, "cdefgab"[(level - 1) % 7], value, (level - 1) / 7, below(16) == 0 ? "s " : " ");
        ++piece_.notes;
      }
    }
    piece_.text += ending;
  }

  std::mt19937 dice_;
  Piece piece_;
};

// Each run gets a fresh host, so it finds no output of the run before, and filling the host stays
// outside the timed span.
double milliseconds_of_run(const std::vector<std::string>& arguments, const Piece& piece) {
  test::MemoryHost host;
  host.files["piece.tov"] = piece.text;
  const auto start = std::chrono::steady_clock::now();
  if (driver::run(arguments, host) != 0) {
    std::fputs(host.console.c_str(), stderr);
    std::exit(1);
  }
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

void time_plain_run(int bars) {
  const Piece piece = Composer().compose(bars);
  std::array<double, 31> times{};
  for (double& time : times) time = milliseconds_of_run({"piece"}, piece);
  std::ranges::sort(times);
  // Of 31 sorted times this is times[15], which a few slow runs hardly move.
  const double median = times[times.size() / 2];
  std::printf("%4d bars, %5d notes: %6.2f ms, %4.0f ns a note\n", bars, piece.notes, median,
              1e6 * median / piece.notes);
}

void time_optimiser(int systems) {
  const Piece piece = Composer().compose(systems * bars_per_system);
  std::printf("-o on %d systems: %.0f ms\n", systems, milliseconds_of_run({"-o", "piece"}, piece));
}

}  // namespace
}  // namespace tov::bench

int main() {
  // Multiples of bars_per_system, since compose drops bars that do not fill a system.
  for (const int bars : {24, 100, 400, 700}) tov::bench::time_plain_run(bars);
  tov::bench::time_optimiser(40);
}
