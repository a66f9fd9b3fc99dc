#include "parse/attachments.h"

#include "common/text.h"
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
      figures_(cursor, voice),
      spaces_(cursor, voice, survey.notehead_points()),
      literals_(cursor, voice, document) {}

bool Attachments::read(bool in_tuplet) {
  switch (const char symbol = cursor_.current()) {
    case 'z':
      read_chord_note(cursor_, voice_);
      slurs_.give_to_chord_note(voice_.last_head().level);
      return true;
    case '?': read_arpeggio(cursor_, voice_); return true;
    case 'G': read_grace_group(cursor_, voice_); return true;
    case 'o': ornaments_.read(); return true;
    case 'D': dynamics_.read(); return true;
    case 'X': spaces_.read(); return true;
    case 'C': read_clef_change(); return true;
    case '\\': literals_.read_tex(); return true;
    case '"': literals_.read_lyric(); return true;
    default:
      if (is_one_of(symbol, "st(){}")) {
        slurs_.read(in_tuplet);
      } else if (is_digit(symbol) || is_one_of(symbol, "#-nx_")) {
        figures_.read();
      } else {
        return false;
      }
      return true;
  }
}

void Attachments::read_clef_change() { voice_.next().clef_change = music::clef_named(cursor_.take()); }

void Attachments::end_voice() {
  const auto warn_if = [&](bool waits, std::string_view what) {
    if (waits) cursor_.report(concat("WARNING: Voice ended with no note after ", what, ", which is ignored!"));
  };
  const music::Note& next = voice_.next();
  warn_if(next.clef_change.has_value(), "clef change");
  warn_if(next.key_change.has_value(), "key change");
  warn_if(!next.graces.empty(), "grace group");
  warn_if(!next.literal_tex.empty(), "lyric or TeX string");
  warn_if(!next.slurs.empty(), "slur start");

  slurs_.end_voice();
  spaces_.end_bar();
  spaces_.end_group();
  voice_.voice().figure_line = figures_.line_of(voice_.voice().number);
}

}  // namespace tov::parse
