// The pomodoro benchmarks paint widgets: the program runs a QApplication.
#include "bench/Support/WidgetBenchApplication.h"
