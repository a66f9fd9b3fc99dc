// The room that an accidental takes in a group of grace notes, whose heads follow each other a notehead width apart.
#pragma once

namespace tov::notation {

inline constexpr float grace_accidental_noteheads = 0.4F;
inline constexpr float first_grace_accidental_noteheads = 0.5F;  // which stands in front of the group

}  // namespace tov::notation
