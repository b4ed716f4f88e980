// SPDX-FileCopyrightText: 2026 The Paaszondag developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "image.h"

#include <QMetaMethod>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

void TImage::paintEvent(QPaintEvent *event)
{
    // One exposed rectangle at a time. Through the many-rectangle clip that the controls on
    // top of the picture leave, Qt would draw it span by span and start helper threads to
    // share the spans out; inside a single rectangle it is a plain copy.
    const QPixmap picture = pixmap();
    const qreal scale = picture.devicePixelRatio();
    const QRect whole(QPoint(), picture.deviceIndependentSize().toSize());
    QPainter painter(this);
    for (const QRect &exposed : event->region()) {
        const QRect part = exposed & whole;
        if (part.isEmpty())
            continue;
        painter.setClipRect(part);
        painter.drawPixmap(QRectF(part), picture, QRectF(QPointF(part.topLeft()) * scale, QSizeF(part.size()) * scale));
    }
}

bool TImage::AnswersClicks() const
{
    return isSignalConnected(QMetaMethod::fromSignal(&TImage::clicked));
}

void TImage::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        m_pressed = true;
    event->accept();
}

void TImage::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const bool click = m_pressed && rect().contains(event->position().toPoint());
    m_pressed = false;
    event->accept();
    if (click)
        emit clicked();
}
