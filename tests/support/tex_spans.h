// Follows the numbered things that span several notes (beams, slurs, hairpins) from their opening to their end.
// `where` is always the control word that is being read.
#pragma once

#include <array>
#include <bitset>
#include <cstddef>
#include <string_view>

#include "support/tex_faults.h"

namespace tov::test {

/// Beams and slurs are numbered from 0 to 23, hairpins from 1 to 24.
inline constexpr std::size_t span_numbers = 25;

/// Slurs, or hairpins. Leaving one open at the end of the piece is the user's business.
class OpenSpans {
 public:
  explicit OpenSpans(TexFaults& faults) : faults_(faults) {}

  void open(std::size_t number, std::string_view where);
  void end(std::size_t number, std::string_view where);

 private:
  TexFaults& faults_;
  std::bitset<span_numbers> open_;
};

/// Beams, with grace beams and tremolo strokes among them. A jump beam is opened by one voice and ended by another,
/// and a notes group gives the voices from the bottom up, so its two halves may come in either order.
class OpenBeams {
 public:
  explicit OpenBeams(TexFaults& faults) : faults_(faults) {}

  /// `voice` is any number that tells the voices of a notes group apart.
  void begin_voice(int voice) { voice_ = voice; }
  void end_notes_group();
  void end_piece();

  void open(std::size_t number, std::string_view where);
  void join(std::size_t number, std::string_view where);
  void change(std::size_t number, std::string_view where);
  void end(std::size_t number, std::string_view where);

 private:
  static constexpr int nobody = -1;

  struct Beam {
    std::string_view opening;  // empty unless the beam is open
    // The rest holds within one notes group.
    int ender = nobody;
    bool last_note_due = false;  // the end is written before the last note
    std::string_view early_use;  // sound only if another voice opens the beam later in the group
    int early_user = nobody;
  };

  void use(Beam& beam, std::string_view where);
  void report_unopened(std::string_view& use);

  TexFaults& faults_;
  std::array<Beam, span_numbers> beams_;
  int voice_ = nobody;
};

}  // namespace tov::test
