#pragma once

#include "domain/project/Project.h"

// The suppliers tab's sourcing by ingredient.
namespace brelmora {

// Ingredients whose primary supplier exists but whose backup does not (none, or an id that no
// longer names a supplier).
int ingredientsWithoutBackup(const Project& project);

}  // namespace brelmora
