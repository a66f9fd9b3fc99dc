/*
 * Reads the values at the head of the input into a Setup, in one fixed sequence, and notes the
 * line where the music begins. The values carry no labels, so the order of the calls in read() is
 * the format itself. One cursor moves forward through the line store and is shared by the reading
 * steps. Later steps lean on earlier ones: the ensemble tells how many names and clefs to expect,
 * and the meter gives the pickup its length. A bad value ends the run through a fail call that
 * does not return, so later steps can rely on the checks before them.
 */
#include "input/setup.h"

#include <algorithm>

#include "common/text.h"
#include "input/cursor.h"
#include "input/error_report.h"
#include "input/reading.h"
#include "music/duration.h"

namespace tov::input {
namespace {

constexpr int max_name_length = 79;
constexpr int max_beats = 255;  // what a MIDI time signature can hold
constexpr int highest_meter_sign = 7;
constexpr std::string_view tex_fence = "---";

class SetupReader {
 public:
  SetupReader(const LineStore& store, Reporter& reporter)
      : store_(store), reporter_(reporter), cursor_(store, reporter) {}

  Setup read() {
    read_leading_tex();
    read_ensemble();
    read_meter();
    setup_.key = integer();
    read_page_numbers();
    read_instrument_names();
    read_clefs();
    read_output_path();
    // Holds only because the path was the last thing read: the cursor's next line is then the
    // first after the setup data.
    setup_.first_music_line = cursor_.next_line_index();
    return setup_;
  }

 private:
  bool lines_left() const { return cursor_.next_line_index() < store_.size(); }

  [[noreturn]] void fail_at_end() const { reporter_.fail("Input ended inside the setup data"); }

  /// At a number that has been read before.
  [[noreturn]] void fail_at(Spot spot, std::string_view message) const {
    input::fail_at(reporter_, store_, spot, 0, message);
  }

  std::string_view text_line() {
    if (!lines_left()) fail_at_end();
    return cursor_.take_text_line();
  }

  float real() {
    // Stopping at column line_columns does not count as finding a number, so the search goes on
    // and the values may be spread over several lines.
    do {
      if (!cursor_.take_non_blank()) fail_at_end();
    } while (cursor_.column() == line_columns);
    const Number number = cursor_.number();
    // A minus right behind the digits, as in "4-2", is refused instead of quietly ending the 4.
    if (number.end == '-') cursor_.fail("This is not a valid number!");
    return number.value;
  }

  int integer() { return nearest(real()); }

  void read_leading_tex() {
    // Looks at the very first line, so this step must run before any number is read. Without a
    // fence there nothing is taken.
    if (!lines_left() || !store_[0].text.starts_with(tex_fence)) return;
    text_line();
    while (true) {
      const std::string_view line = lines_left() ? text_line() : "";
      // Tested before the look for the fence, because the setup numbers must still follow a
      // closing fence. Neither fence is kept in leading_tex.
      if (!lines_left()) reporter_.fail_on_console(R"(You did not terminate type 0 TeX input with "---")");
      if (line.starts_with(tex_fence)) return;
      setup_.leading_tex.emplace_back(line);
    }
  }

  void read_ensemble() {
    const int staves = integer();
    // Here and below, the -1 moves the report back from the character that ended the number to its
    // last digit.
    if (staves > music::max_voices) {
      cursor_.fail(concat("In setup data, number of voices cannot exceed ", music::max_voices), -1);
    }
    if (staves < 1) cursor_.fail("In setup data, there must be at least one staff!", -1);
    const int instruments = integer();
    if (instruments > staves) cursor_.fail("In setup data, cannot have more instruments than staves", -1);
    // A negative count announces a list of staves: 4, -2, 1, 3 means two instruments with 1 and 3
    // staves. A 0 reads no list and then fails the sum check, as there is at least one staff.
    if (instruments <= 0) return read_staves_per_instrument(staves, -instruments);
    // The first instrument gets the staves left over: 5 staves for 3 instruments become 3, 1 and
    // 1.
    setup_.ensemble.add_instrument(staves - instruments + 1);
    for (int more = 1; more < instruments; ++more) setup_.ensemble.add_instrument(1);
  }

  void read_staves_per_instrument(int staves, int instruments) {
    constexpr std::string_view mismatch = "In setup data, staves per instrument must add up to the number of staves!";
    for (int instrument = 0; instrument < instruments; ++instrument) {
      const int count = integer();
      // Checked before adding, so the ensemble never outgrows the staves. The test after the loop
      // then has only a shortage to find.
      if (count < 1 || setup_.ensemble.staves() + count > staves) cursor_.fail(mismatch, -1);
      setup_.ensemble.add_instrument(count);
    }
    if (setup_.ensemble.staves() != staves) cursor_.fail(mismatch, -1);
  }

  void read_meter() {
    music::Meter& meter = setup_.meter;
    meter.beats = integer();
    if (meter.beats < 1 || meter.beats > max_beats) cursor_.fail("In setup data, a bar must have 1-255 beats!", -1);
    meter.beat_code = integer();
    meter.beat_length = note_value(cursor_, meter.beat_code, -1);
    meter.printed_numerator = integer();
    meter.printed_denominator = integer();
    if (meter.printed_numerator == 0 && meter.printed_denominator > highest_meter_sign) {
      cursor_.fail("In setup data, with mtrnmp=0, mtrdnp must be <8", -1);
    }
    if (meter.printed_denominator < 0) cursor_.fail("In setup data, mtrdnp cannot be negative!", -1);
    setup_.pickup_beats = real();
    // Needs the beat length read above. With beats of 16 64ths, a pickup of 0.02 beats rounds to 0
    // and is refused; a negative one fails the same test.
    if (setup_.pickup_beats != 0 && (setup_.pickup_length() < 1 || setup_.pickup_beats > max_beats)) {
      cursor_.fail("In setup data, a pickup must last from a 64th note to 255 beats!", -1);
    }
  }

  void read_page_numbers() {
    setup_.pages = integer();
    if (setup_.pages < 0) cursor_.fail("In setup data, npages cannot be negative!", -1);
    setup_.systems = integer();
    // Must be taken before the next number moves the cursor. The layout uses this spot too, for
    // faults that show only once the bars are counted.
    setup_.systems_spot = cursor_.spot(-1);
    setup_.music_size = integer();
    const Spot music_size_spot = cursor_.spot(-1);
    setup_.indentation = real();
    if (setup_.indentation >= 1) cursor_.fail("In setup data, fracindent must be <1", -1);
    // As pages is at least 0 here, this also refuses a negative number of systems.
    if (setup_.pages > setup_.systems) fail_at(setup_.systems_spot, "Error in input file: npages > nsyst");
    if (!is_music_size(setup_.music_size)) fail_at(music_size_spot, "Musicsize must be 16, 20, 24, or 29");
  }

  void read_instrument_names() {
    for (int instrument = 0; instrument < setup_.ensemble.instruments(); ++instrument) {
      setup_.instrument_names.emplace_back(cut_to(text_line(), max_name_length));
    }
  }

  void read_clefs() {
    text_line();
    // Column 0 lies just before the first character, so the first take() gives the first clef.
    cursor_.move_to(0);
    for (int staff = 0; staff < setup_.ensemble.staves(); ++staff) {
      const char name = cursor_.take();
      if (!music::clef_named(name)) cursor_.fail("There should be a clef symbol here!");
      setup_.clef_names += name;
    }
    // Refuses more clefs than there are staves.
    cursor_.expect(" ", "There should be a blank here!");
  }

  void read_output_path() {
    const std::string_view line = text_line();
    setup_.output_path = line.substr(0, line.find(' '));
    // An empty path still needs a column to look at. Column 1 then holds no separator, so the path
    // is refused.
    cursor_.move_to(std::max(1, count_of(setup_.output_path)));
    if (!is_one_of(cursor_.current(), "/:\\")) cursor_.fail(R"(Last character of pathname is not "/",":", or "\"!)");
    cursor_.move_to(0);
    check_file_name(cursor_, setup_.output_path);
  }

  const LineStore& store_;
  Reporter& reporter_;
  Cursor cursor_;
  Setup setup_;
};

}  // namespace

Setup read_setup(const LineStore& store, Reporter& reporter) { return SetupReader(store, reporter).read(); }

// Works on a copy: output_path stays as typed, so announce_output_folder can still find its
// backslashes.
std::string Setup::output_folder() const {
  std::string folder = output_path;
  std::ranges::replace(folder, '\\', '/');
  return folder;
}

void announce_output_folder(const Setup& setup, Reporter& reporter) {
  std::string path = setup.output_path;
  for (char& c : path) {
    if (c != '\\') continue;
    c = '/';
    reporter.remark("Changed pathname to " + path);
  }
}

}  // namespace tov::input
