// The TeX file, held in memory until the run is complete, with slots for what is known only later.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/text.h"

namespace tov::tex {

/// In the order of the file. The inputs of the needed extensions follow the opening.
enum class Section : std::uint8_t { opening, figure_drops, settings, user_preamble, body };

enum class Extension : std::uint8_t { dotted_flags, many_beams };

/// Extra room before a note, known when its system is complete.
struct SpaceSlot {
  int index;
};

/// Extra room before a bar line, known when its system is complete.
struct HardSpaceSlot {
  int index;
};

/// The level of a hairpin's start, known at its end.
struct LevelSlot {
  int index;
};

/// Text that may be needed, as is known only later.
struct TextSlot {
  int index;
};

class Document {
 public:
  Document() { text_of(Section::body) = roomy_text(); }

  /// A whole line of the body. It stands before whatever a `Line` still holds.
  template <typename... Parts>
  void line(const Parts&... parts) {
    line_in(Section::body, parts...);
  }

  template <typename... Parts>
  void line_in(Section section, const Parts&... parts) {
    append(text_of(section), parts...);
    end_line(text_of(section));
  }

  void need(Extension extension) { needed_[static_cast<int>(extension)] = true; }

  /// A line of the body that holds only the slot.
  HardSpaceSlot hard_space_line();

  // A slot may be filled again; the last value counts.
  void fill(SpaceSlot slot, float elemskips);
  void fill(HardSpaceSlot slot, float points);
  void fill(LevelSlot slot, int level);
  void fill(TextSlot slot, std::string_view text);

  std::string text() const;

 private:
  friend class Line;

  /// Where a slot's text goes.
  struct Gap {
    std::size_t offset;
    int slot;
  };

  static void end_line(std::string& text);
  std::string& text_of(Section section) { return sections_[static_cast<int>(section)]; }
  const std::string& text_of(Section section) const { return sections_[static_cast<int>(section)]; }
  int new_slot();

  std::array<std::string, 5> sections_;
  std::array<bool, 2> needed_{};
  std::vector<std::string> slots_;
  std::vector<Gap> gaps_;  // in the body, in order
};

}  // namespace tov::tex
