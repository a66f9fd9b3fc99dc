// The TeX of clefs, keys and meters, wherever they occur.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "music/block.h"
#include "tex/document.h"

namespace tov::score {

/// Prints the new key or meter where TeX stands, without a bar line.
inline constexpr std::string_view change_in_place = "\\zchangecontext\\addspace{-.5\\afterruleskip}%";

/// The small clef that announces a change.
std::string clef_symbol(const music::Clef& clef);

/// "\generalsignature{-3}%"
std::string key_signature(int key);

/// Follows a new key, to keep TeX from cancelling the old one.
void write_naturals_option(tex::Document& document, bool omit_naturals);

void write_instrument_keys(tex::Document& document, std::span<const music::InstrumentKey> keys,
                           tex::Section section = tex::Section::body);

/// Writes nothing for a meter that has no printed form.
void write_meter(tex::Document& document, const music::Meter& meter, tex::Section section = tex::Section::body);

/// The clef in force on each staff.
class Clefs {
 public:
  explicit Clefs(tex::Document& document) : document_(document) {}

  void start_block(const music::Block& block);
  /// Writes the lines that tell TeX of the change. "\tovnewclefs" must follow the last change.
  void change(int staff, const music::Clef& clef);

  std::span<const music::Clef> in_force() const { return clefs_; }

 private:
  tex::Document& document_;
  music::Ensemble ensemble_;
  std::vector<music::Clef> clefs_;
};

}  // namespace tov::score
