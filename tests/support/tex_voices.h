// Follows the voices through the notes groups: whose turn it is, the octave in force, and how far the voice has moved.
// `where` is always the piece of the file that is being read.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "support/tex_faults.h"
#include "support/tex_reader.h"
#include "support/tex_spans.h"
#include "support/tex_tokens.h"

namespace tov::test {

class TexVoices {
 public:
  enum class Group : std::uint8_t { none, spaced, widthless };

  struct Place {
    Group group = Group::none;
    int staff = 0;
    int voice = 0;
    int transpose = 0;  // levels
    double steps = 0;
  };

  /// Note heads go to `reading`, and `beams` is told whose turn it is.
  TexVoices(TexReading& reading, OpenBeams& beams, TexFaults& faults)
      : reading_(reading), beams_(beams), faults_(faults) {}

  /// A TeX group, a box and a definition each put back some of this when they end.
  Place& place() { return place_; }
  bool in_notes() const { return place_.group != Group::none; }

  void open_notes(Group group, std::string_view where);
  void next_voice(std::string_view where);
  void next_staff(std::string_view where);
  void close_notes(std::string_view where);
  /// For the end of the file or of a definition.
  void expect_closed(std::string_view where);

  void move(double steps, std::string_view where);
  void begin_graces(std::string_view where);
  void end_graces(std::string_view where);
  void follow(const Pitch& pitch);
  void add_head(int level, bool grace, std::string_view where);

 private:
  bool expect_notes(std::string_view where);
  void begin_voice(int staff, int voice);
  void end_voice(std::string_view where);

  TexReading& reading_;
  OpenBeams& beams_;
  TexFaults& faults_;
  Place place_;
  std::optional<double> steps_before_graces_;
};

}  // namespace tov::test
