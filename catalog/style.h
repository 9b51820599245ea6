// One lettering style: its names, the line that describes it, the letters it admits and the
// drawing that turns a word into rows.
#pragma once

#include <memory>
#include <string>

#include "engine/admission.h"
#include "engine/style_drawing.h"

namespace inscriber {
inline namespace catalog {

// The two styles the window has always offered, which keep their own pictures in the style list,
// their own row counts and their own Copy rules; every other style is kNone.
enum class SeedStyle { kNone, kStandard, kOld };

struct Style {
  std::string name;         // the command line's name, "standard"
  std::string displayName;  // the name in the style list, "Стандартный"
  std::string description;  // one line for --help and --list-styles
  CharacterTest admits;
  std::shared_ptr<const StyleDrawing> drawing;
  SeedStyle seed = SeedStyle::kNone;
};

}  // namespace catalog
}  // namespace inscriber
