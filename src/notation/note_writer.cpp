#include "notation/note_writer.h"

#include <algorithm>
#include <array>
#include <cstdlib>

#include "common/numbers.h"
#include "common/text.h"
#include "music/stem.h"
#include "notation/ornaments.h"
#include "tex/numbers.h"

namespace tov::notation {
namespace {

using music::dots_of;
using music::Stem;

/// A note's macro with each side of its stem, and the rest's name. The whole note and the breve have no stem.
struct Macros {
  std::string_view note_up;
  std::string_view note_down;
  std::string_view rest;
};

/// From the 64th to the breve.
constexpr std::array<Macros, 8> macros_by_value = {{{"\\ccccu", "\\ccccl", "qqs"},
                                                    {"\\cccu", "\\cccl", "hs"},
                                                    {"\\ccu", "\\ccl", "qs"},
                                                    {"\\cu", "\\cl", "ds"},
                                                    {"\\qu", "\\ql", "qp"},
                                                    {"\\hu", "\\hl", "hpause"},
                                                    {"\\wh", "\\wh", "pause"},
                                                    {"\\breve", "\\breve", "PAuse"}}};

const Macros& macros_for(int duration) { return macros_by_value[floor_log2(std::min(duration, music::breve))]; }

/// Centres a mark that MusiXTeX centres on a notehead over a rest that \CenterBar centres in its bar.
constexpr std::string_view over_centred_rest = "\\loffset{.33}{";

/// The longest value that, with one dot, is no longer. So a dotted note that a pair lengthens again keeps its head.
int undotted(int duration) { return is_power_of_two(duration) ? duration : duration * 2 / 3; }

/// Outside the staff a dot on an odd level would be moved into a space by MusiXTeX, so it is raised by hand.
std::string short_rest_dots(int dots, int raise) {
  if (dots == 0) return "";
  const int height = raise + music::middle_line_height;
  const std::string text = concat(dots == 2 ? "\\ppt" : "\\pt", tex::arg(height));
  const bool outside_staff = height < 0 || height > music::top_line_height;
  return is_odd(height) && outside_staff ? concat("\\raise\\internote\\hbox{", text, '}') : text;
}

std::string short_rest(int duration, int raise) {
  return concat(short_rest_dots(dots_of(duration), raise), raise_by(raise), '\\', macros_for(duration).rest);
}

/// Long rests hang from a line or sit on one, so they move by whole spaces.
std::string long_rest(std::string_view name, int dots, int raise) {
  const std::string suffix(dots, 'p');
  return raise == 0 ? concat('\\', name, suffix) : concat("\\lift", name, suffix, tex::arg(raise / 2));
}

/// The other marks of a rest that fills its bar stand where its fermata does, as they would over a note. TeX forgets
/// the octave in the notes group that holds them.
std::string marks_over_centred_rest(const Site& site, std::optional<music::OrnamentKind> fermata, Reach& reach) {
  const music::Note& rest = site.note();
  if (rest.ornaments.empty() || (fermata && rest.ornaments.size() == 1)) return "";
  std::string marks(over_centred_rest);
  tex::Speller speller;
  append_ornaments(marks, site, {rest, site.head_level(), rest.duration, std::nullopt, fermata}, speller, reach);
  marks += '}';
  return marks;
}

std::string rest_text(const Site& site, int duration) {
  const music::Rest& rest = *site.note().rest;
  const int raise = site.place().rest_raise;
  if (rest.blank) return "\\sk";
  if (rest.whole_bar) return long_rest(raise == 0 && !rest.off_centre ? "pausc" : "pause", 0, raise);
  if (duration < music::half) return short_rest(duration, raise);
  const int dots = dots_of(duration);
  return long_rest(macros_for(duration).rest, duration > music::breve && raise != 0 ? 1 : dots, raise);
}

}  // namespace

void NoteWriter::append_text(std::string& text, const Site& site, int duration) {
  const music::Note& note = site.note();
  if (note.rest) {
    text += rest_text(site, duration);
    return;
  }

  const int level = site.written_level();
  const Stem stem =
      note.forced_stem.value_or(automatic_stem(static_cast<float>(level), site.voice.staff_position(site.index)));
  if (note.figured) lower_figures(site, stem, duration);
  const bool dotted = !is_power_of_two(duration);
  if (dotted && duration < music::with_dots(music::eighth, 1)) document_.need(tex::Extension::dotted_flags);

  const std::string_view macro = note_macro(duration, stem);
  const std::string_view dots = dotted ? dot_suffix(note) : "";
  const tex::Pitch pitch = speller_.spell(level, site.middle_line()).padded();
  if (dots != "m") {
    // Most notes are put together in place and appended at once.
    std::array<char, 16> head{};
    char* const after_macro = std::ranges::copy(macro, head.data()).out;
    char* const after_dots = std::ranges::copy(dots, after_macro).out;
    if (const char* end = tex::to_chars(after_dots, head.data() + head.size(), pitch)) {
      text.append(head.data(), static_cast<std::size_t>(end - head.data()));
      return;
    }
  }
  append(text, macro, dots);
  append_pitch(text, pitch, dots);
}

std::string NoteWriter::tremolo(const Site& site) {
  constexpr std::array<std::string_view, 5> strokes = {"", "r", "rr", "rrr", "r"};
  const music::Note& note = site.note();
  return concat(note.duration >= music::half ? "\\T" : "\\t", strokes[note.tremolo_strokes], 'm',
                side_letter(site.voice.own_stem(site.index)), tex::arg(note.level - site.bottom_line()));
}

std::string NoteWriter::centred_rest(const Site& site, std::optional<music::OrnamentKind> fermata, Reach& reach) {
  std::string text = rest_text(site, site.note().duration);
  const std::string marks = marks_over_centred_rest(site, fermata, reach);
  // Where any rest has its fermatas, counted in internotes from the bottom line.
  if (fermata == music::OrnamentKind::fermata) return concat(over_centred_rest, "\\fermataup7}", marks, text);
  if (fermata == music::OrnamentKind::fermata_below) return concat(over_centred_rest, "\\fermatadown1}", marks, text);
  // A lifted whole or breve rest without a dot has a form of its own for this.
  constexpr std::string_view lifted = "\\liftpause";
  if ((text.starts_with(lifted) || text.starts_with("\\liftPAuse")) && text[lifted.size()] != 'p') {
    text[lifted.size() - 1] = 'c';
  }
  return marks + text;
}

void NoteWriter::lower_figures(const Site& site, Stem stem, int duration) {
  const std::optional<int> line = site.voice.voice->figure_line;
  if (!line) return;
  // Figures under a stem go by the stem as it is drawn.
  const int reach = stem == Stem::down && duration < music::whole ? music::drawn_stem_levels : 0;
  drops_.reach(*line, site.middle_line() - site.written_level() + reach);
}

std::string_view note_macro(int duration, Stem stem) {
  const Macros& macros = macros_for(undotted(duration));
  return stem == Stem::up ? macros.note_up : macros.note_down;
}

std::string raise_by(int levels) {
  return levels == 0 ? "" : concat(levels > 0 ? "\\raise" : "\\lower", std::abs(levels), "\\internote");
}

std::string_view dot_suffix(const music::Note& note) {
  if (note.has(music::OrnamentKind::right_parenthesis)) return "m";
  return note.double_dotted ? "pp" : "p";
}

}  // namespace tov::notation
