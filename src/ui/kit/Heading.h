#pragma once

#include <QString>

class QBoxLayout;
class QLabel;
class QWidget;

namespace brelmora {

enum class HeadingLevel { Page, Section, Group };  // h1, h2, h3

// Adds a heading to `layout` and, when given, a muted intro line under it; returns the heading.
QLabel* addHeading(QBoxLayout* layout, QWidget* parent, const QString& text, HeadingLevel level,
                   const QString& intro = {});

}  // namespace brelmora
