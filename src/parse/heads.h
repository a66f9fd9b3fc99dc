// The suffixes that main notes, x-tuplet members and chord notes have in common, and the symbols that build chords.
#pragma once

#include "input/cursor.h"
#include "parse/voice_builder.h"

namespace tov::parse {

/// With the cursor on a suffix. Reads it if it is an accidental, an option or shift of one, a move by an octave or a
/// shift of the head, and returns whether it was.
bool read_head_suffix(input::Cursor& cursor, music::Head& head, TypedPitch& pitch);

/// With the cursor on a "d": how far the dot is moved, if it is.
std::optional<music::DotShift> read_dot_shift(input::Cursor& cursor);

/// "z": adds a note to the last one.
void read_chord_note(input::Cursor& cursor, VoiceBuilder& voice);

/// "?": makes the last head one end of an arpeggio.
void read_arpeggio(input::Cursor& cursor, VoiceBuilder& voice);

}  // namespace tov::parse
