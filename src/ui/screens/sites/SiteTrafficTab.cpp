#include "ui/screens/sites/SiteTrafficTab.h"

namespace brelmora {

SiteTrafficTab::SiteTrafficTab(ScreenContext& context, QWidget* parent)
    : QWidget(parent), context_(context) {}

void SiteTrafficTab::showSite(const Project&, const Site&) {}

}  // namespace brelmora
