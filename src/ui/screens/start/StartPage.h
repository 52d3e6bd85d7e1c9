#pragma once

class QWidget;

namespace brelmora {

class Navigator;

// The "where are you starting from" page: the two journeys and the Academy. Shown on "/start"
// and, without a project, in place of the dashboard and the project page.
QWidget* createStartPage(Navigator& navigator, QWidget* parent = nullptr);

}  // namespace brelmora
