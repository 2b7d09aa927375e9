// A made-up engine file that reaches up into the calculate command.
#include "core/engine/angle_constants.h"
#include "core/command/calculate_command.h"
