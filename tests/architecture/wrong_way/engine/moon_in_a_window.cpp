// A made-up engine file that reaches up into the calculate command.
#include "engine/angle_constants.h"
#include "entry/command/calculate_command.h"
