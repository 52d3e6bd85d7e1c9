#pragma once

#include <QString>
#include <QUrl>

namespace brelmora {

// Hands files and links to the operating system. Each call returns whether it was handed over.
class OpenerService {
 public:
  virtual ~OpenerService() = default;
  // Opens a file with its default application.
  virtual bool openPath(const QString& path) = 0;
  // Shows the file selected in the file manager (or its folder where selection is unsupported).
  virtual bool revealPath(const QString& path) = 0;
  // Opens an http, https, mailto or tel link in the system's handler; refuses anything else.
  virtual bool openLink(const QUrl& url) = 0;
};

// Whether a link may be handed to the system's default handler.
bool isExternalLink(const QUrl& url);

}  // namespace brelmora
