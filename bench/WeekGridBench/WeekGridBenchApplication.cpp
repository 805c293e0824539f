// The timed grid's benchmarks run real widgets offscreen.
#include "bench/Support/WidgetBenchApplication.h"
