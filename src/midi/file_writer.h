// Puts tracks together as a Standard MIDI File, and shows the same bytes in hexadecimal.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>

#include "common/text.h"
#include "midi/command.h"
#include "midi/track.h"

namespace tov::midi {

class FileWriter {
 public:
  /// The conductor's track comes first, and then those of the voices.
  FileWriter(int voices, bool with_dump);

  void add_conductor(const Track& track, std::string_view job, std::string_view version);
  /// The instrument's name is given as the score prints it, in TeX.
  void add_voice(const Track& track, const InstrumentSettings& instrument, std::string_view tex_name);

  const std::string& bytes() const { return bytes_; }
  const std::string& dump() const { return dump_; }

 private:
  void start_chunk(std::string_view type, std::size_t length);
  void end_track(const Track& track);

  // A line ends in the dump alone.
  void put(std::initializer_list<int> bytes);
  void put(std::string_view text);
  void put_line(std::initializer_list<int> bytes);
  void put_line(std::string_view text);

  bool with_dump_;
  int voices_added_ = 0;
  std::string bytes_ = roomy_text();
  std::string dump_;
};

}  // namespace tov::midi
