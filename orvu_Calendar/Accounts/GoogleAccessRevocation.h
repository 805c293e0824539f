#pragma once

namespace orvu {

// What removing an account told Google of Orvu's access to it.
enum class GoogleAccessRevocation {
    // Google ended the access (or had been told already, or the account held
    // no refresh token).
    revoked,
    // Google could not be reached, or did not confirm: the refresh token was
    // dropped from the keyring all the same and may still be valid at Google.
    notTold,
};

}  // namespace orvu
