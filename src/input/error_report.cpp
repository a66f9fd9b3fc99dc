/*
 * Prints a fault in a fixed order: a notice if the line was included, the place and description,
 * the line between two markers, and last the line number to a file. The form that takes a spot
 * looks up the stored line and passes its whole text to the first form. `fail_at` throws `Fatal`
 * only after the report is complete.
 */
#include "input/error_report.h"

#include <algorithm>
#include <string>

#include "common/files.h"
#include "common/text.h"

namespace tov::input {
namespace {

constexpr int shown_columns = 78;
constexpr std::string_view ellipsis = "... ";
constexpr std::string_view warning_label = "WARNING: ";

void show_line(Reporter& reporter, std::string_view text, int column) {
  std::string shown(text);
  shown.resize(line_columns, ' ');
  // From column 79 on, the right end of the line is shown. "... " takes the place of the first 54
  // columns, which leaves exactly 78, so column 100 moves to 50 and column 128 to 78.
  if (column > shown_columns) {
    constexpr int hidden = line_columns - shown_columns;
    shown.replace(0, hidden + ellipsis.size(), ellipsis);
    column -= hidden;
  }
  shown.resize(shown_columns);
  // The markers stand over the character however wide what comes before it shows.
  const std::string indent(column > 0 ? visible_width(shown, column - 1) + 1 : 0, ' ');
  // The indent allows for the blank printed before the line; column 0 gets no indent and marks
  // that blank.
  reporter.both(indent + 'v');
  reporter.both(' ' + shown);
  reporter.both(indent + '^');
}

}  // namespace

void report_error(Reporter& reporter, const StoredLine& origin, std::string_view text, int column, int bar,
                  std::string_view message, Severity severity) {
  const std::string_view label = severity == Severity::error ? "ERROR" : "WARNING";
  // A warning's own label would only repeat the report's.
  if (severity == Severity::warning && message.starts_with(warning_label)) message.remove_prefix(warning_label.size());
  reporter.console();
  if (origin.included()) reporter.message(concat(label, " in include file named above, description given below"));
  // An included line is reported in bar 0, whatever bar the caller gives.
  const std::string place = concat(' ', label, " in line ", origin.file_line, ", bar ", origin.included() ? 0 : bar);
  // Without a "!", `find` gives `npos` and the whole message is kept.
  const std::string_view description = message.substr(0, message.find('!'));
  reporter.both();
  reporter.both(concat(place, ' ', description));
  show_line(reporter, text, column);
  // Warnings write their line number too.
  write_error_line(reporter, origin.file_line);
}

void report_error(Reporter& reporter, const LineStore& store, Spot spot, int bar, std::string_view message,
                  Severity severity) {
  report_error(reporter, store[spot.line], store[spot.line].text, spot.column, bar, message, severity);
}

void fail_at(Reporter& reporter, const LineStore& store, Spot spot, int bar, std::string_view message) {
  report_error(reporter, store, spot, bar, message);
  throw Fatal{};
}

void write_error_line(Reporter& reporter, int file_line) {
  replace_file(reporter, "tovaerr.dat", concat(Padded{file_line, 6}, '\n'));
}

}  // namespace tov::input
