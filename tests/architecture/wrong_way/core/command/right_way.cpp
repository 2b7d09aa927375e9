// A made-up command file that keeps to the layers.
#include "core/engine/angle_constants.h"
#include "core/ground/civil_date.h"
