/*
 * Hands each symbol that belongs to a note to the reader for its kind, and at the end of a voice
 * reports what found no note. The readers share one cursor and one voice builder, so each goes on
 * from where the last one stopped. Whatever must wait is kept on the builder's next note, and that
 * is where end_voice looks for leftovers.
 */
#include "parse/attachments.h"

#include "common/text.h"
#include "input/symbols.h"
#include "parse/graces.h"
#include "parse/heads.h"

namespace tov::parse {

Attachments::Attachments(input::Cursor& cursor, VoiceBuilder& voice, const scan::Survey& survey,
                         tex::Document& document)
    : cursor_(cursor),
      voice_(voice),
      slurs_(cursor, voice, survey.postscript_slurs),
      ornaments_(cursor, voice),
      dynamics_(cursor, voice),
      figures_(cursor, voice, survey.has_figures),
      spaces_(cursor, voice, survey.notehead_points()),
      literals_(cursor, voice, document) {}

bool Attachments::read(bool in_tuplet) {
  const char symbol = cursor_.current();
  // Slurs and figures are tested first, so a character that either claims does not get to the
  // switch.
  if (input::starts_slur(symbol)) {
    slurs_.read(in_tuplet);
    return true;
  }
  if (input::starts_figure(symbol)) {
    figures_.read();
    return true;
  }
  switch (symbol) {
    case 'z':
      read_chord_note(cursor_, voice_);
      // The chord note must have been read by now, since its level is taken from the last head.
      slurs_.give_to_chord_note(voice_.last_head().level);
      return true;
    case '?': read_arpeggio(cursor_, voice_); return true;
    case 'G': read_grace_group(cursor_, voice_); return true;
    case 'o': ornaments_.read(); return true;
    case 'D': dynamics_.read(); return true;
    case 'X': spaces_.read(); return true;
    case 'C': voice_.next().clef_change = music::clef_named(cursor_.take()); return true;
    case '\\': literals_.read_tex(); return true;
    case '"': literals_.read_lyric(); return true;
    // No more input has been taken here, so the caller can still try the symbol as something else.
    default: return false;
  }
}

void Attachments::end_voice() {
  const auto warn_if = [&](bool waits, std::string_view what) {
    if (waits) cursor_.warn(concat("WARNING: Voice ended with no note after ", what, ", which is ignored!"));
  };
  const music::Note& next = voice_.next();
  // The checks are independent, so one voice can end with several warnings. Lyrics and TeX strings
  // wait in the same text and share one.
  warn_if(next.clef_change.has_value(), "clef change");
  warn_if(next.key_change.has_value(), "key change");
  warn_if(!next.graces.empty(), "grace group");
  warn_if(!next.literal_tex.empty(), "lyric or TeX string");
  warn_if(!next.slurs.empty(), "slur start");

  slurs_.end_voice();
  ornaments_.end_voice();
  spaces_.end_bar();
  spaces_.end_group();
  figures_.end_voice();
}

}  // namespace tov::parse
