// SPDX-FileCopyrightText: 2026 The Paaszondag developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLabel>

// A picture, drawn unscaled from its top-left corner, that reports a click: a left-button
// press and release both on the picture.
class TImage : public QLabel
{
    Q_OBJECT

public:
    using QLabel::QLabel;

    // Whether anything listens for its clicks: only then is it more than a picture.
    bool AnswersClicks() const;

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    bool m_pressed = false;
};
