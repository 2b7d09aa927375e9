// A made-up reading file that uses Qt.
#include <QString>
#include "core/ground/civil_date.h"
