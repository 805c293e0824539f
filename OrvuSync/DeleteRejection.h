#pragma once

#include <exception>

namespace orvu {

// Google answered a deletion without carrying it out: a birthday occurrence
// stays in its series. A permanent failure of the delete.
class DeleteRejection : public std::exception {
public:
    enum class Case { birthdayOccurrenceKept };
    explicit DeleteRejection(Case kind = Case::birthdayOccurrenceKept) : m_case(kind) {}
    Case kind() const { return m_case; }
    const char* what() const noexcept override {
        return "Google Calendar keeps this birthday in the series. Delete the whole series to remove it.";
    }

private:
    Case m_case;
};

}  // namespace orvu
