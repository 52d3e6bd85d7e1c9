#pragma once

#include "ui/shell/Screen.h"

namespace brelmora {

// The download page of the desktop edition; here it says this already is that edition.
class WindowsScreen : public Screen {
  Q_OBJECT

 public:
  explicit WindowsScreen(ScreenContext& context, QWidget* parent = nullptr);
};

}  // namespace brelmora
