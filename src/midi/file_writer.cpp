/*
 * Assembles the file in one string and a readable dump in another, with the put functions adding
 * to both. A chunk states its length before its contents, so the add functions work out the size
 * first and must then write exactly that much. The constructor announces one track for each voice
 * and one for the conductor, so add_conductor has to be called once and then add_voice for each
 * voice.
 */
#include "midi/file_writer.h"

#include "common/numbers.h"
#include "common/text.h"

namespace tov::midi {
namespace {

constexpr int simultaneous_tracks = 1;  // the file's format
constexpr int pan_controller = 10;

constexpr int text_event = 0x01;
constexpr int name_event = 0x03;
constexpr int end_event = 0x2F;

// In bytes, with their delta times.
constexpr std::size_t file_header_size = 6;
constexpr std::size_t meta_header_size = 4;
// Three bytes for the program change and four for the pan. A change to these events in add_voice
// must be matched here, or the chunk's length is wrong.
constexpr std::size_t instrument_events_size = 7;

void append_hexadecimal(std::string& text, int byte, int width) {
  constexpr std::string_view digits = "0123456789ABCDEF";
  // The digits fill the last two places, so the width must be at least 2. A leading zero turns
  // into a blank: 10 in a width of 4 gives three blanks and "A".
  text.append(width - 2, ' ');
  append(text, byte < 16 ? ' ' : digits[byte / 16], digits[byte % 16]);
}

constexpr bool is_letter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

/// What an accidental's control word reads as in plain text; any other control word is left out.
std::string_view plain_control_word(std::string_view word) {
  if (word == "flat") return "b";
  if (word == "sharp") return "#";
  return "";
}

/// A track name is plain text, so an instrument's name loses its TeX: math shifts, braces and control words.
std::string plain_name(std::string_view tex) {
  // For example, "B$\flat$ Clarinet" becomes "Bb Clarinet": the dollars go, the control word turns
  // into "b", and the blank stays because it follows a dollar and not the word.
  std::string plain;
  for (std::size_t index = 0; index < tex.size(); ++index) {
    const char c = tex[index];
    if (c == '$' || c == '{' || c == '}') continue;
    if (c == '~') {
      plain += ' ';
    } else if (c != '\\' || index + 1 == tex.size()) {
      plain += c;
    } else if (!is_letter(tex[index + 1])) {
      plain += tex[++index];  // a control symbol such as "\&" stands for its character
    } else {
      const std::size_t start = index + 1;
      index = start;
      while (index < tex.size() && is_letter(tex[index])) ++index;
      plain += plain_control_word(tex.substr(start, index - start));
      // The loop's own increment comes next, so stepping back lets it read the character that
      // ended the word. Staying put skips the blank.
      if (index == tex.size() || tex[index] != ' ') --index;  // a blank after a control word only ends it
    }
  }
  return plain;
}

}  // namespace

FileWriter::FileWriter(int voices, bool with_dump) : with_dump_(with_dump) {
  start_chunk("MThd", file_header_size);
  put_line({0, simultaneous_tracks, 0, voices + 1, 0, ticks_per_quarter});
}

void FileWriter::add_conductor(const Track& track, std::string_view job, std::string_view version) {
  const std::string credit = concat(".mid, produced by TOV ", version);
  const int text_size = count_of(job) + count_of(credit);
  // The first four bytes head the text event. The last four are the end event, which has the same
  // size.
  start_chunk("MTrk", meta_header_size + text_size + track.bytes().size() + meta_header_size);
  put_line({0, meta_event, text_event, text_size});
  put_line(job);
  put_line(credit);
  end_track(track);
}

void FileWriter::add_voice(const Track& track, const InstrumentSettings& instrument, std::string_view tex_name) {
  const std::string name = plain_name(tex_name);
  dump_ += "icm=";
  append_hexadecimal(dump_, voices_added_++, 2);
  dump_ += ' ';
  // A nameless instrument gets no name event, so this test must agree with the one below.
  const std::size_t name_size = name.empty() ? 0 : meta_header_size + name.size();
  start_chunk("MTrk", instrument_events_size + name_size + track.bytes().size() + meta_header_size);
  put({0, program_change + track.channel(), instrument.program});
  put_line({0, control_change + track.channel(), pan_controller, instrument.balance});
  if (!name.empty()) {
    put_line({0, meta_event, name_event, count_of(name)});
    put_line(name);
  }
  end_track(track);
}

void FileWriter::start_chunk(std::string_view type, std::size_t length) {
  put(type);
  // High byte first, as the format wants it.
  for (const int shift : {24, 16, 8, 0}) put({static_cast<int>(length >> shift & 0xFF)});
}

void FileWriter::end_track(const Track& track) {
  if (with_dump_) {
    // Without the cast, a byte from 0x80 up could turn negative and index outside the hexadecimal
    // digits.
    for (const char byte : track.bytes()) put_line({static_cast<unsigned char>(byte)});
  } else {
    bytes_ += track.bytes();
  }
  put_line({0, meta_event, end_event, 0});
}

void FileWriter::put(std::initializer_list<int> bytes) {
  for (const int byte : bytes) {
    bytes_ += static_cast<char>(byte);
    append_hexadecimal(dump_, byte, 4);
  }
}

void FileWriter::put(std::string_view text) {
  bytes_ += text;
  append(dump_, '"', text, '"');
}

void FileWriter::put_line(std::initializer_list<int> bytes) {
  put(bytes);
  dump_ += '\n';
}

void FileWriter::put_line(std::string_view text) {
  put(text);
  dump_ += '\n';
}

}  // namespace tov::midi
