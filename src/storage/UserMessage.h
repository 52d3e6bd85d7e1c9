#pragma once

#include <QString>

#include <exception>

namespace brelmora {

// The Vietnamese sentence a user sees for any failure. English diagnostics never reach the screen.
QString userMessage(const std::exception_ptr& error);
QString userMessage(const std::exception& error);

}  // namespace brelmora
