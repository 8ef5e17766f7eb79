#include "resources/embedded.h"

namespace horlo::embedded {

const char* const kChime = ":/chime.wav";
const char* const kIcon16 = ":/horlo-16.png";
const char* const kIcon32 = ":/horlo-32.png";
const char* const kIcon64 = ":/horlo-64.png";

}  // namespace horlo::embedded
