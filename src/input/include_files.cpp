#include "input/include_files.h"

#include <string>

#include "common/files.h"
#include "common/text.h"
#include "input/reading.h"

namespace tov::input {
namespace {

constexpr int max_name_length = 80;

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

std::string find_named_file(const std::string& name, Reporter& reporter) {
  if (reporter.host().exists(name)) return name;
  reporter.message("Could not find " + name + ", checking further.");
  const std::string folder = include_folder(reporter);
  if (folder.empty()) reporter.fail("No other directory defined by TOVMODDIR, stopping");
  std::string path = folder + name;
  if (!reporter.host().exists(path)) reporter.fail("Could not find " + path + ", stopping.");
  return path;
}

}  // namespace

int include_global_file(LineStore& store, int index, Reporter& reporter) {
  const std::string folder = include_folder(reporter);
  const std::string path = folder + "tov.mod";
  if (folder.empty() || !reporter.host().exists(path)) return 0;
  reporter.message("Opening global include file " + path);
  return splice_file(store, index, path, reporter);
}

void include_named_file(LineStore& store, Cursor& cursor) {
  if (cursor.macros().playing()) cursor.fail("Cannot include a file from inside a macro!");
  const std::string name(cut_to(cursor.rest_of_line(), max_name_length));
  check_file_name(cursor, name);
  cursor.skip_line();
  const int index = cursor.next_line_index();
  if (store[index - 1].has_been_expanded) return;
  store.mark_expanded(index - 1);

  Reporter& reporter = cursor.reporter();
  reporter.both();
  const std::string path = find_named_file(name, reporter);
  reporter.message("Opening normal include file " + path);
  splice_file(store, index, path, reporter);
}

}  // namespace tov::input
