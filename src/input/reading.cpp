/*
 * Reports a refused note-length code at the given offset and stops the run.
 */
#include "input/reading.h"

namespace tov::input {

void refuse_note_value(const Cursor& cursor, int code, int offset) {
  cursor.fail(concat("You entered an invalid note-length value: ", code), offset);
}

}  // namespace tov::input
