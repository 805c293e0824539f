// The settings shell benchmarks paint widgets offscreen on a QApplication.
#include "bench/Support/WidgetBenchApplication.h"
