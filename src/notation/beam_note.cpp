/*
 * Spells the notes within a beam's range: heads that hang on the beam, and notes with flags of
 * their own. Both share the rule for dots, by which an x-tuplet's member looks to itself and other
 * notes to their duration. Text is only appended, so the order of calls is the order in the
 * output.
 */
#include "notation/beam_note.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "common/numbers.h"
#include "common/text.h"
#include "notation/beam_segment.h"
#include "notation/note_writer.h"
#include "tex/numbers.h"

namespace tov::notation {
namespace {

constexpr int beams_of_breve = -3;
constexpr int beams_of_64th = 4;

std::string_view suffix_for_dots(const music::Note& note) {
  if (dots_on(note) == 0) return "";
  return note.member ? "p" : dot_suffix(note);
}

}  // namespace

int drawn_duration(const Site& site) {
  const int dots = dots_on(site.note());
  const bool halved = dots == 0 && follows_dotted_member(site.voice, site.index);
  // The clamp keeps the shift below between 0 and 7: four beams give 1, one beam 8, none 16. After
  // a dotted member one beam counts as two, which gives 4.
  const int beams = std::clamp(site.place().beams + (halved ? 1 : 0), beams_of_breve, beams_of_64th);
  return music::with_dots(1 << (beams_of_64th - beams), dots);
}

void append_beamed_note(std::string& text, const Site& site, int beam_number, tex::Speller& speller,
                        const std::optional<ClosingMacro>& closing) {
  const std::string_view dots = suffix_for_dots(site.note());
  const tex::Argument number = tex::arg(beam_number);
  const tex::Pitch pitch = speller.spell(site.written_level(), site.middle_line());
  if (dots.empty() && number.is_digit()) {
    // Most heads are put together in place, after the closing, and appended at once.
    std::array<char, std::tuple_size_v<decltype(ClosingMacro::text)> + 16> head;
    char* macro = head.data();
    if (closing) {
      // All eight characters are copied, but only the used ones count. At most three are left
      // over, and the four of the head's macro overwrite them.
      std::ranges::copy(closing->text, macro);
      macro += closing->size;
    }
    std::ranges::copy(std::array{'\\', 'q', 'b', number.digit()}, macro);
    constexpr std::size_t macro_length = 4;
    // A null end means that the pitch did not fit. Nothing has reached the text yet, so the
    // general way below can start afresh.
    if (const char* end = tex::to_chars(macro + macro_length, head.data() + head.size(), pitch)) {
      text.append(head.data(), static_cast<std::size_t>(end - head.data()));
      return;
    }
  }
  if (closing) text += closing->view();
  append(text, "\\qb", dots, number);
  append_pitch(text, pitch, dots);
}

void append_flagged_note(std::string& text, const Site& site, tex::Speller& speller, tex::Document& document) {
  const int duration = drawn_duration(site);
  const std::string_view dots = is_power_of_two(duration) ? "" : suffix_for_dots(site.note());
  // Of the dotted notes below an eighth, MusiXTeX itself has only the sixteenth with one dot.
  if (!dots.empty() && duration < music::eighth && duration != music::with_dots(music::eighth / 2, 1)) {
    document.need(tex::Extension::dotted_flags);
  }
  append(text, note_macro(duration, site.stem()), dots);
  append_pitch(text, speller.spell(site.written_level(), site.middle_line()).padded(), dots);
}

}  // namespace tov::notation
