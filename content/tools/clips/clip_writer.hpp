#pragma once

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace lks::content {

// The content tools' own writer of animation clip records, kept apart from the client's reader so the
// two can be checked against each other.
//
// A clip description is one body, with blocks in braces; "# " starts a comment and `include "file"`
// inserts another description file (relative to the including one) in place:
//
//   image "@picture.png" [anchor X Y]               a picture; the anchor is a fraction when both ≤ 1
//   cached "code"                                   a copy of the clip cached under that code
//   animation [source "folder/"] { desc ... }       a timeline; the first description is the main one
//   creature [source "folder/"] { anim "name" BODY ... }
//
//   desc "name" frames N [once] {
//     label FRAME "text"
//     child "code" [anchor X Y] {                   a picture "@…", a slot "#…" or a description name
//       seq FIRST>END [curve X1 Y1 X2 Y2] { properties }   ">" moves towards the next sequence,
//       seq FIRST,END { properties }                       "," holds; END is exclusive
//     }
//   }
//
// Sequence properties: point X Y, x, y, rotation, skewx, skewy (degrees), turn +1 | -1, scalex, scaley,
// scale (both), alpha, tint #RRGGBB. Values equal to their defaults are left out of the record, as the
// client's writer does, so a record read and written back is unchanged.
class ClipDescriptionError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The record (marker 0xFFFF, then the body) of the description file `path`. Throws ClipDescriptionError
// naming the file and line of a mistake.
std::vector<std::uint8_t> writeClipRecord(const std::filesystem::path& path);

// The same from text; `folder` resolves includes.
std::vector<std::uint8_t> writeClipRecordFromText(const std::string& text, const std::filesystem::path& folder,
                                                  const std::string& name = "description");

}  // namespace lks::content
