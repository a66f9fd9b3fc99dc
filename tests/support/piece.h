// Runs a few bars through the whole program, in memory.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "support/memory_host.h"

namespace tov::test {

/// An input file; the defaults suit one line of music in 4/4.
struct Piece {
  std::string music;
  std::string clefs = "t";  // one for each staff
  int instruments = 0;      // 0 for one to a staff
  std::string meter = "4 4 4 4";
  std::string pickup = "0";
  int key = 0;
  int pages = 1;
  int systems = 1;
  int music_size = 20;
  std::string indentation = "0";
  bool has_own_tex = false;  // which keeps the output from the TeX reader

  std::string text() const;
};

struct Outcome {
  int status = 0;
  std::string console;
  std::string log;
  std::string tex;
  std::string midi;
  MemoryHost host;
};

/// Runs the program on whatever files the host has. The outputs of the job "piece" are picked up.
Outcome run_program(const std::vector<std::string>& arguments, MemoryHost host);

/// Runs the text as "piece.tov".
Outcome run_text(const std::string& text, MemoryHost host = {});

/// Expects the run to succeed, and its TeX and MIDI files to be sound.
Outcome run_soundly(const Piece& piece);

/// The TeX file of a sound run, with the lines that end in "%" joined to the next and those "%" gone.
std::string typeset(const Piece& piece);

/// Music, and something that its TeX must hold.
struct Excerpt {
  std::string music;
  std::string tex;
};

/// Typesets each music within the frame, after whatever music that has.
void expect_excerpts(std::span<const Excerpt> excerpts, const Piece& frame = {});

/// Music, and the error that it must end in. The message is given as it is shown, so without its "!".
struct Rejection {
  std::string music;
  int column;
  std::string message;
};

void expect_rejections(std::span<const Rejection> rejections, const Piece& frame = {});
/// The error report, on the console and in the log, with its line left in "tovaerr.dat".
void expect_error(const Outcome& outcome, int column, const std::string& message);

}  // namespace tov::test
