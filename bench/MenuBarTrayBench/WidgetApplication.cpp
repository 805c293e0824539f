// The tray benchmarks paint widgets (the panel, its rows, the quick-add
// preview): the program runs a QApplication on the offscreen platform.
#include "bench/Support/WidgetBenchApplication.h"
