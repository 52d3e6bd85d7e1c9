#pragma once

#include "domain/Clock.h"
#include "domain/project/Project.h"

#include <QString>

#include <optional>

namespace brelmora {

// Marks a gate item by hand (status DONE or NOT_APPLICABLE), replacing any earlier mark in place.
// The note is trimmed; an empty note is stored as none. The store validates the result.
Project markChecklistItem(const Project& project, const QString& itemId, const QString& status,
                          const std::optional<QString>& provenance,
                          const std::optional<QString>& note, const Clock& clock);

// Removes the hand mark of a gate item; a project without one is returned unchanged.
Project unmarkChecklistItem(const Project& project, QStringView itemId);

}  // namespace brelmora
