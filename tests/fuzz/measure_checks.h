// Checks that a style's measure of a word's rows is what its render hands over.
#pragma once

#include "catalog/styles.h"
#include "engine/admission.h"

namespace inscriber::fuzz {

// The rows measured before the render are as many as the render gives, and their UTF-16 lengths,
// counted apart from the engine, sum to the measured page and clipboard lengths.
void CheckRowsMeasure(const Style& style, const AdmittedWord& word);

}  // namespace inscriber::fuzz
