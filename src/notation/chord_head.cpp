#include "notation/chord_head.h"

#include <algorithm>
#include <optional>

#include "common/text.h"
#include "notation/beam_note.h"
#include "notation/tremolo.h"

namespace tov::notation {
namespace {

struct HeadLook {
  int duration = 0;  // that decides the form of the head
  int dots = 0;
};

HeadLook head_look(const Site& site) {
  const music::Note& note = site.note();
  if (!note.member) return {note.duration, !note.is_dotted() ? 0 : note.double_dotted ? 2 : 1};
  const std::optional<int> first = first_of_tremolo(site);
  if (!first) return {drawn_duration(site), dots_on(note)};
  // Both notes of a tremolo show the duration of the pair, but none is drawn longer than a half note.
  const int pair = site.voice.notes[*first + 1].duration;
  return {std::min(pair, music::half), music::dots_of(pair)};
}

}  // namespace

std::string chord_head_macro(const Site& site, music::HeadShift shift) {
  const HeadLook look = head_look(site);
  // Breves have no heads to either side of the stem.
  if (look.duration >= music::breve) return std::string("\\zbreve").append(look.dots, 'p');
  const char side = shift == music::HeadShift::left ? 'l' : shift == music::HeadShift::right ? 'r' : 'z';
  const char form = look.duration >= music::whole ? 'w' : look.duration >= music::half ? 'h' : 'q';
  return concat('\\', side, form).append(look.dots, 'p');
}

}  // namespace tov::notation
