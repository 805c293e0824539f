#pragma once

// The header's status values are the controllers' own.
#include "orvu_Calendar/Inspector/Controller/InspectorSaveStatus.h"
