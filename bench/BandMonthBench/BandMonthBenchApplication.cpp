// The band's and the month grid's benchmarks run real widgets offscreen.
#include "bench/Support/WidgetBenchApplication.h"
