#pragma once

#include <QtCore/QStringList>

namespace orvu {

// The arguments this process was started with, its program first. Readable
// before a QCoreApplication exists (and after it is gone): the launch
// decisions (demo mode, the large debug store) are taken that early, and the
// application object's own copy is used once it exists. Any thread.
QStringList launchArguments();

}  // namespace orvu
