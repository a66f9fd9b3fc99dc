/*
 * Reads one group of grace notes and adds it to a main note. The options come first, since they
 * settle both how many notes to read and whether the group belongs to the next note or to the last
 * one. Each grace note then runs up to a blank, and the voice resolves its pitch before the next
 * is read.
 */
#include "parse/graces.h"

#include <utility>

#include "common/text.h"
#include "input/groups.h"
#include "parse/reading.h"

namespace tov::parse {
namespace {

using music::GraceGroup;
using Placement = music::GraceGroup::Placement;

music::GraceNote read_note(input::Cursor& cursor, VoiceBuilder& voice) {
  TypedPitch pitch{cursor.current()};
  music::Alteration alteration = music::Alteration::none;
  for (char c = cursor.take(); c != ' '; c = cursor.take()) {
    if (is_sign(c)) {
      pitch.octaves_moved += sign_value(c);
    } else if (is_accidental_letter(c)) {
      alteration = altered(alteration, cursor);
    } else {
      pitch.octave = digit_value(c);
    }
  }
  return {voice.resolve(pitch.digit_overruling()), alteration};
}

}  // namespace

void read_grace_group(input::Cursor& cursor, VoiceBuilder& voice) {
  GraceGroup group;
  const int count = input::read_grace_options(cursor, group);
  const bool before = group.placement == Placement::before;
  music::Note& main = before ? voice.next() : voice.last();
  if ((before ? main.graces_before() : main.graces_after()) != nullptr) {
    cursor.fail("Only one grace group allowed on each side of a note!");
  }
  if (before) voice.expect_graces_before_next();
  // The count is tested before another character is taken, so after a full group the cursor still
  // stands on the blank that ended the last note.
  do {
    group.notes.push_back(read_note(cursor, voice));
  } while (count_of(group.notes) < count && cursor.take_non_blank());
  main.graces.push_back(std::move(group));
}

}  // namespace tov::parse
