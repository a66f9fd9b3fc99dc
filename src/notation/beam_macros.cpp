#include "notation/beam_macros.h"

#include <algorithm>
#include <array>

#include "common/text.h"
#include "notation/beam_numbers.h"
#include "notation/site.h"
#include "tex/numbers.h"

namespace tov::notation {
namespace {

constexpr int most_built_in_beams = 4;
constexpr int most_beams = 6;
constexpr std::ptrdiff_t room_for_number = 4;  // {23}, the highest, in braces
static_assert(BeamNumbers::count <= 100, "a beam number has at most two digits");
constexpr std::size_t room_for_macro = 3 + most_beams + room_for_number;  // \tbbbbbbu{23}
constexpr std::size_t room_for_pitch_and_slope = 32;  // a pitch, even with many octave marks, and a slope

/// A beam macro's name up to its number: a backslash, room for its kind, as many "b"s as it can have, and room for
/// its side. Fewer beams end it early.
constexpr auto beam_macro_name = [] {
  std::array<char, 3 + most_beams> name{};
  name.fill('b');
  name[0] = '\\';
  return name;
}();

}  // namespace

void BeamMacros::open(int beams, int extra_beams, tex::Pitch pitch) {
  const int lasting = std::clamp(beams, 1, most_beams);
  const int opened = std::clamp(lasting + extra_beams, lasting, most_beams);
  append_opening(opened, pitch);
  add_down_to(Kind::end, opened, lasting);
}

/// With its pitch and slope, put together in place and appended at once, unless the octave marks leave too little
/// room for that.
void BeamMacros::append_opening(int beams, tex::Pitch pitch) {
  std::array<char, room_for_macro + room_for_pitch_and_slope> opening;
  char* const last = opening.data() + opening.size();
  char* end = tex::to_chars(write(opening.data(), Kind::open, beams), last, pitch);
  if (end != nullptr) end = tex::to_chars(end, last, tex::arg(segment_.line.slope));
  if (end == nullptr) {
    add(Kind::open, beams);
    append(text_, pitch, tex::arg(segment_.line.slope));
    return;
  }
  text_.append(opening.data(), static_cast<std::size_t>(end - opening.data()));
}

void BeamMacros::adapt_to(int note) {
  if (segment_.first == segment_.last) return;
  if (note == segment_.last) return adapt_to_last(note);
  if (voice_.notes[note].rest) return;
  const int right = beams_to_right(note);
  // The first note hooks the beams that do not go on.
  if (note == segment_.first) return add_down_to(Kind::right_hook, beams_of(note), right);
  adapt_to_inner(note, right);
}

void BeamMacros::adapt_to_inner(int note, int right) {
  const music::Note& previous = voice_.notes[note - 1];
  if (previous.is_blank() && previous.beam.jumps_in) return;
  const int beams = beams_of(note);
  const int on_left = neighbour(note, -1);
  const int left = voice_.notes[on_left].beam.thins ? 1 : beams_of(on_left);
  if (right >= beams) {
    if (beams > left) return add(Kind::begin, beams);
    if (follows_dotted_member(voice_, note)) add(Kind::end, beams + 1);
    return;
  }
  if (left >= right) return add_down_to(Kind::end, beams, right);
  for (int hook = right + 1; hook <= beams; ++hook) add(Kind::right_hook, hook);
  add(Kind::begin, right);
}

/// Ending a beam that never began draws a hook to the left.
void BeamMacros::adapt_to_last(int note) {
  const int beams = beams_of(note);
  const int left = beams_of(neighbour(note, -1));
  if (left < beams) return add_down_to(Kind::end, beams, left);
  if (follows_dotted_member(voice_, note)) add(Kind::end, beams + 1);
}

/// Once there is a beam, it also runs over members of an x-tuplet that are too slow for one.
int BeamMacros::beams_of(int note) const { return std::clamp(voice_.places[note].beams, 1, most_beams); }

/// Looks past one rest.
int BeamMacros::neighbour(int note, int step) const {
  const int next = note + step;
  return voice_.notes[next].rest ? std::clamp(next + step, segment_.first, segment_.last) : next;
}

int BeamMacros::beams_to_right(int note) const {
  return voice_.notes[note].beam.thins ? 1 : beams_of(neighbour(note, 1));
}

/// The last beam ends with a macro of its own, which never needs more than the built-in beams: \tbu or \tbl and
/// the number.
ClosingMacro BeamMacros::closing() const {
  constexpr std::size_t name_length = 4;
  static_assert(name_length + room_for_number <= std::tuple_size_v<decltype(ClosingMacro::text)>);
  ClosingMacro macro{.text = {'\\', static_cast<char>(Kind::end), 'b', side()}};
  macro.size = static_cast<std::size_t>(write_number(macro.text.data() + name_length) - macro.text.data());
  return macro;
}

char* BeamMacros::write(char* first, Kind kind, int beams) {
  if (beams > most_built_in_beams) document_.need(tex::Extension::many_beams);
  // The name is the kind, a "b" for each beam and the side: \tbbu. Its number follows.
  const int beam_letters = std::clamp(beams, 0, most_beams);
  std::ranges::copy(beam_macro_name, first);
  first[1] = static_cast<char>(kind);
  first += 2 + beam_letters;
  *first++ = side();
  return write_number(first);
}

/// A beam that was taken over lies between the two voices, and keeps the side on which it was opened.
char BeamMacros::side() const {
  const bool turned = segment_.form == BeamSegment::Form::taken_over;
  return side_letter(turned ? music::opposite(segment_.stem) : segment_.stem);
}

char* BeamMacros::write_number(char* first) const {
  return tex::to_chars(first, first + room_for_number, tex::arg(segment_.number));
}

void BeamMacros::add(Kind kind, int beams) {
  std::array<char, room_for_macro> macro;
  const char* const end = write(macro.data(), kind, beams);
  text_.append(macro.data(), static_cast<std::size_t>(end - macro.data()));
}

void BeamMacros::add_down_to(Kind kind, int beams, int remaining) {
  for (; beams > remaining; --beams) add(kind, beams);
}

}  // namespace tov::notation
