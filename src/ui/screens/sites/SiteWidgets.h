#pragma once

#include <QList>
#include <QString>

class QLabel;
class QVBoxLayout;
class QWidget;

namespace brelmora {

class Card;

// A card added to `layout`, named for assistive technology and headed by its title (and a muted
// intro) when there is one.
Card* addSiteCard(QVBoxLayout* layout, QWidget* parent, const QString& title,
                  const QString& intro = {});

// Label and value rows (the labels muted) in a two-column grid added to `layout`; returns the
// value labels, in order.
QList<QLabel*> addFactRows(QVBoxLayout* layout, QWidget* parent, const QList<QString>& labels);

}  // namespace brelmora
