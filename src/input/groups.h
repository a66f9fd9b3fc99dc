// The options with which a group of notes opens: those of an x-tuplet, and those of grace notes.
#pragma once

#include "input/cursor.h"
#include "music/marks.h"
#include "music/note.h"

namespace tov::input {

/// With the cursor on the character after an x-tuplet's count. Reads to the end of the first member's symbol.
void read_tuplet_options(Cursor& cursor, music::Tuplet& tuplet, music::Member& first);

/// With the cursor on the "G". Stops on the first other character, and returns the number of notes.
int read_grace_options(Cursor& cursor, music::GraceGroup& group);

}  // namespace tov::input
