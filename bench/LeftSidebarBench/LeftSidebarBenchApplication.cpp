// The left sidebar benchmarks paint widgets offscreen on a QApplication.
#include "bench/Support/WidgetBenchApplication.h"
