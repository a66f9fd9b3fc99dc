/*
 * Turns a Piece into an input text, runs the driver on it with an in-memory host, and holds the
 * result against what a test expects. expect_excerpts goes through typeset and run_soundly, which
 * want a sound run, while expect_rejections calls run_text directly because its runs must fail.
 * Both paths meet in run_program.
 */
#include "support/piece.h"

#include <gmock/gmock.h>

#include "common/numbers.h"
#include "common/text.h"
#include "driver/run.h"
#include "support/midi_reader.h"
#include "support/tex_reader.h"

namespace tov::test {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;

Piece with_music(Piece frame, const std::string& music) {
  frame.music += music;
  return frame;
}

// A "%" and the line end after it go together, so "ab%\ncd" becomes "abcd" and an excerpt can
// match across the wrap.
std::string unwrapped(std::string_view tex) {
  std::string joined;
  for (std::size_t end = tex.find("%\n"); end != std::string_view::npos; end = tex.find("%\n")) {
    joined += tex.substr(0, end);
    tex.remove_prefix(end + 2);
  }
  return concat(joined, tex);
}

}  // namespace

std::string Piece::text() const {
  // With the defaults the text starts with "1 1 4 4 4 4 0 0", and one empty line follows for each
  // instrument.
  const int count = instruments == 0 ? count_of(clefs) : instruments;
  return concat(count_of(clefs), ' ', count, ' ', meter, ' ', pickup, ' ', key, '\n', pages, ' ', systems, ' ',
                music_size, ' ', indentation, '\n', std::string(count, '\n'), clefs, "\n./\n", music, '\n');
}

Outcome run_program(const std::vector<std::string>& arguments, MemoryHost host) {
  const int status = driver::run(arguments, host);
  const auto file = [&](const std::string& path) { return host.read_file(path).value_or(""); };
  // A braced list is evaluated from left to right, so the files are read before the host is moved
  // from.
  return {status, host.console, file("piece.tvl"), file("./piece.tex"), file("piece.mid"), std::move(host)};
}

Outcome run_text(const std::string& text, MemoryHost host) {
  host.files["piece.tov"] = text;
  return run_program({"piece"}, std::move(host));
}

Outcome run_soundly(const Piece& piece) {
  SCOPED_TRACE(piece.music);
  Outcome outcome = run_text(piece.text());
  EXPECT_EQ(outcome.status, 0) << outcome.console;
  if (outcome.status == 0 && !piece.has_own_tex) {
    EXPECT_THAT(read_tex(outcome.tex).faults, IsEmpty()) << outcome.tex;
  }
  if (!outcome.midi.empty()) {
    EXPECT_THAT(read_midi(outcome.midi).faults, IsEmpty());
  }
  return outcome;
}

std::string typeset(const Piece& piece) { return unwrapped(run_soundly(piece).tex); }

void expect_excerpts(std::span<const Excerpt> excerpts, const Piece& frame) {
  for (const Excerpt& excerpt : excerpts) {
    const std::string tex = typeset(with_music(frame, excerpt.music));
    if (tex.find(excerpt.tex) != std::string::npos) continue;
    ADD_FAILURE() << excerpt.music << "\nshould give\n" << excerpt.tex << "\nbut gives\n" << tex;
  }
}

void expect_rejections(std::span<const Rejection> rejections, const Piece& frame) {
  for (const Rejection& rejection : rejections) {
    SCOPED_TRACE(rejection.music);
    expect_error(run_text(with_music(frame, rejection.music).text()), rejection.column, rejection.message);
  }
}

void expect_error(const Outcome& outcome, int column, const std::string& message) {
  // In a long line the mark moves left by 50: column 78 keeps 78 blanks before the "v", but column
  // 80 gets 30.
  const int marked = column > 78 ? column - 50 : column;
  const std::string report = concat(' ', message, '\n', std::string(marked, ' '), "v\n");
  EXPECT_EQ(outcome.status, 1);
  EXPECT_THAT(outcome.console, HasSubstr(report));
  EXPECT_THAT(outcome.log, HasSubstr(report));
  // The file must exist and name a line other than 0.
  const auto error_line = outcome.host.files.find("tovaerr.dat");
  EXPECT_TRUE(error_line != outcome.host.files.end() && error_line->second != "     0\n") << "no line for an editor";
}

}  // namespace tov::test
