#pragma once

namespace orvu::test {

// Whether a Secret Service (such as gnome-keyring) owns its name on the
// session bus. Tests of the system keychain skip without one; scripts/test
// provides one in a private D-Bus session.
bool secretServiceReachable();

}  // namespace orvu::test
