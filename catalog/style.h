// One lettering style: its names, the line that describes it, the letters it admits and the
// drawing that turns a word into rows.
#pragma once

#include <memory>
#include <string>

#include "engine/admission.h"
#include "engine/style_drawing.h"

namespace inscriber {

struct Style {
  std::string name;         // the command line's name, "standard"
  std::string displayName;  // the name in the style list, "Стандартный"
  std::string description;  // one line for --help and --list-styles
  CharacterTest admits;
  std::shared_ptr<const StyleDrawing> drawing;
};

}  // namespace inscriber
