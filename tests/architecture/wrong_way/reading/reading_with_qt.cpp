// A made-up reading file that uses Qt.
#include <QString>
#include "entry/ground/civil_date.h"
