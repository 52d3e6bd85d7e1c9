#pragma once

#include <QString>

namespace brelmora {

// New random version-4 UUID, lower-case "xxxxxxxx-xxxx-4xxx-[89ab]xxx-xxxxxxxxxxxx".
QString newId();

}  // namespace brelmora
