#pragma once

#include <QFont>
#include <QString>
#include <QTextLayout>

#include <optional>
#include <vector>

class QColor;
class QPainter;
class QRect;

// A caption laid out once and drawn many times, exactly as QPainter::drawText(rect, flags, caption)
// draws it for the flags the kit uses: left or centred, top or centred, clipped to the rectangle
// unless Qt::TextDontClip. Laying text out is most of the cost of drawing it, and a repaint of the
// preview draws some sixty captions.
class CaptionLayout {
public:
    CaptionLayout(const QString& caption, const QFont& font);
    CaptionLayout(const CaptionLayout&) = delete;
    CaptionLayout& operator=(const CaptionLayout&) = delete;

    const QString& Caption() const { return caption_; }
    const QFont& Font() const { return font_; }
    // The caption's width as QFontMetrics::horizontalAdvance gives it.
    int Advance() const;

    void Draw(QPainter& painter, const QRect& rect, int flags, const QColor& colour) const;

private:
    struct LineExtent {
        qreal bottom;  // from the top of the first line
        qreal width;
    };

    QString caption_;
    QFont font_;
    mutable std::optional<int> advance_;  // measured when first asked for
    QTextLayout layout_;
    std::vector<LineExtent> lines_;
};
