// A made-up command file that keeps to the layers.
#include "engine/angle_constants.h"
#include "entry/ground/civil_date.h"
