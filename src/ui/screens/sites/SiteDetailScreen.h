#pragma once

#include "ui/shell/ProjectScreen.h"

namespace brelmora {

class Card;
class MessageService;
class SiteDetailPage;

// "/site/{siteId}": the site's page, or "Không tìm thấy mặt bằng" when the project has no such
// site.
class SiteDetailScreen : public ProjectScreen {
  Q_OBJECT

 public:
  // `messages` answers the yes/no prompts; null uses the host's. Without either, sites cannot be
  // removed (nothing could confirm it).
  SiteDetailScreen(ScreenContext& context, const QString& siteId,
                   MessageService* messages = nullptr, QWidget* parent = nullptr);

  // Null until there is a project.
  SiteDetailPage* detailPage() const { return page_; }
  Card* notFoundCard() const { return notFound_; }

 protected:
  QWidget* createContent() override;
  QWidget* createNoProjectView() override;
  void refresh(const Project& project) override;

 private:
  QString siteId_;
  MessageService* messages_;
  Card* notFound_ = nullptr;
  SiteDetailPage* page_ = nullptr;
};

}  // namespace brelmora
