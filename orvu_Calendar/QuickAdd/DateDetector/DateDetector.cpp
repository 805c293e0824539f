#include "orvu_Calendar/QuickAdd/DateDetector/DateDetector.h"
