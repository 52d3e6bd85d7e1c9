#pragma once

#include "host/OpenerService.h"

namespace brelmora {

// Opens files and links through QDesktopServices.
class QtOpenerService : public OpenerService {
 public:
  bool openPath(const QString& path) override;
  bool revealPath(const QString& path) override;
  bool openLink(const QUrl& url) override;
};

}  // namespace brelmora
