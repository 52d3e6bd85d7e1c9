#pragma once

#include "ui/shell/Screen.h"

namespace brelmora {

// "Không tìm thấy trang": shown for any address that names no screen.
class NotFoundScreen : public Screen {
  Q_OBJECT

 public:
  explicit NotFoundScreen(ScreenContext& context, QWidget* parent = nullptr);
};

}  // namespace brelmora
