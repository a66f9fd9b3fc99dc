#include "input/include_files.h"

#include <string>

#include "common/files.h"
#include "common/text.h"
#include "input/reading.h"

namespace tov::input {
namespace {

constexpr int max_name_length = 80;
/// Files that include one another would splice each other without end.
constexpr int max_include_depth = 20;

/// Stands directly before a file's name, so it must end with a separator. Empty when it is not set.
std::string include_folder(Reporter& reporter) {
  std::string folder(without_trailing_blanks(reporter.host().environment("TOVMODDIR").value_or("")));
  if (!is_file_name(folder)) reporter.fail("The directory defined by TOVMODDIR holds a control character, stopping");
  return folder;
}

int splice_file(LineStore& store, int index, const std::string& path, Reporter& reporter) {
  std::string text = read_file(reporter, path);
  reporter.message("Adding include data");
  const int lines = store.splice(index, std::move(text), reporter);
  reporter.message("Closing " + path);
  return lines;
}

/// A file that is found nowhere stops the run at the line that names it.
std::string find_named_file(const std::string& name, const Cursor& cursor) {
  Reporter& reporter = cursor.reporter();
  if (reporter.host().kind_of(name) != FileKind::none) return name;
  reporter.message("Could not find " + name + ", checking further.");
  const std::string folder = include_folder(reporter);
  if (folder.empty()) cursor.fail("No other directory defined by TOVMODDIR, stopping", 1);
  std::string path = folder + name;
  if (reporter.host().kind_of(path) == FileKind::none) cursor.fail("Could not find " + path + ", stopping.", 1);
  return path;
}

}  // namespace

int include_global_file(LineStore& store, int index, Reporter& reporter) {
  const std::string folder = include_folder(reporter);
  const std::string path = folder + "tov.mod";
  if (folder.empty() || reporter.host().kind_of(path) == FileKind::none) return 0;
  reporter.message("Opening global include file " + path);
  return splice_file(store, index, path, reporter);
}

void include_named_file(LineStore& store, Cursor& cursor) {
  if (cursor.macros().playing()) cursor.fail("Cannot include a file from inside a macro!");
  const std::string name(cut_to(cursor.rest_of_line(), max_name_length));
  check_file_name(cursor, name);
  const int index = cursor.next_line_index();
  const StoredLine& line = store[index - 1];
  if (!line.has_been_expanded) {
    if (line.include_depth == max_include_depth) cursor.fail("Include files include each other or nest too deeply!");
    store.mark_expanded(index - 1);
    Reporter& reporter = cursor.reporter();
    reporter.both();
    const std::string path = find_named_file(name, cursor);
    // Reading a named pipe or a device could wait for ever, and a folder has no lines.
    if (reporter.host().kind_of(path) == FileKind::other) cursor.fail("An include file must be a regular file!", 1);
    reporter.message("Opening normal include file " + path);
    splice_file(store, index, path, reporter);
  }
  cursor.skip_line();
}

}  // namespace tov::input
