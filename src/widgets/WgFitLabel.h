#pragma once

#include <QLabel>
#include <QString>
#include <QStringList>

// A label whose text fits the room its layout gives it, never the other way round: its text
// asks for no width and for one line's height, so a long value neither widens nor lengthens
// what holds it. A plain text too long for the room is drawn over as many lines as fit (word
// wrapped when the label wraps) and ends in an ellipsis; its tooltip then shows it whole. Its
// text is plain, as the values it shows come from outside: set to rich text, it is drawn as
// QLabel draws it.
class WgFitLabel : public QLabel
{
    Q_OBJECT

public:
    explicit WgFitLabel(QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override;

    // The text does not show whole in the label's present room.
    [[nodiscard]] bool isCut() const;
    // What the tooltip shows while the text is cut: the whole text, as plain text. Empty while
    // it shows whole, or while the label has a tooltip of its own.
    [[nodiscard]] QString cutTip() const;
    // The lines drawn, the last one with its ellipsis where the text goes on.
    [[nodiscard]] QStringList shownLines() const;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    struct SFit
    {
        QStringList lines;
        bool cut = false;
    };
    // Where the text is drawn: the contents less the margin and the indent.
    QRect textRoom() const;
    bool isPlain() const;
    SFit fit() const;
};
