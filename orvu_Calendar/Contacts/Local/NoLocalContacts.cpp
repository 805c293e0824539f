/*
 * Finishes without asking anyone, since the status is fixed at restricted.
 */
#include "orvu_Calendar/Contacts/Local/NoLocalContacts.h"

namespace orvu {

QCoro::Task<LocalContactsStatus> NoLocalContacts::requestAccess() {
    co_return LocalContactsStatus::restricted;
}

}  // namespace orvu
