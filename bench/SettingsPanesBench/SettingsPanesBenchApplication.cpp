// The settings pane benchmarks build and paint widgets offscreen on a QApplication.
#include "bench/Support/WidgetBenchApplication.h"
