// Groups of grace notes, and their slurs to and from the main note.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "bar/metrics.h"
#include "common/reporter.h"
#include "notation/beam_numbers.h"
#include "notation/site.h"
#include "notation/slur_numbers.h"
#include "tex/line.h"
#include "tex/speller.h"

namespace tov::notation {

class GraceWriter {
 public:
  /// `metrics` is kept up to date by its owner.
  GraceWriter(tex::Line& line, tex::Speller& speller, SlurNumbers& slur_numbers, const BeamNumbers& beam_numbers,
              const bar::Metrics& metrics, bool postscript_slurs);

  /// The note's own group, starting so many points before it, with the whole of its slur.
  void write_before(const Site& site, float points);
  /// Starts the slur to the group that follows the note, if that is slurred.
  void start_slur_to_group(const Site& site, const music::GraceGroup& group);
  /// The group that follows the note, right after it has been written.
  void write_close_after(const Site& site);
  /// Goes back by so many points, writes the group, and returns to the present place.
  void write_ahead(const music::GraceGroup& group, const Site& site, float points);

 private:
  void write_single_after(const music::GraceGroup& group, const Site& site);
  void write_beamed_after(const music::GraceGroup& group, const Site& site);
  void write_single(const music::GraceGroup& group, const Site& site);
  /// Returns the points from each note to the next.
  std::vector<float> write_beamed(const music::GraceGroup& group, const Site& site);
  std::string accidental(const music::GraceNote& note, const Site& site);

  int free_slur_number(const Site& site) const;
  void start_slur_to_note(const music::GraceGroup& group, const Site& site);
  void end_slur_to_note(const music::GraceGroup& group, const Site& site);
  void end_slur_to_group(const music::GraceGroup& group, const Site& site);

  tex::Pitch spell(int level, const Site& site) { return speller_.spell(level, site.middle_line()); }

  tex::Line& line_;
  tex::Speller& speller_;
  SlurNumbers& slur_numbers_;
  const BeamNumbers& beam_numbers_;
  const bar::Metrics& metrics_;
  bool postscript_slurs_;
  std::map<const music::GraceGroup*, int> awaited_;  // the numbers of the slurs that wait for their groups
};

}  // namespace tov::notation
